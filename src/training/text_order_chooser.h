// Chooses the words of a level in the order of its file: a text of the player's own is typed
// piece after piece, a dialogue or a song in its order, and after the last piece the first
// comes again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "words/word_chooser.h"

namespace orvanta {

// Where the player stands in a text between games: the next game goes on with the piece the
// last one ended in, as long as the words are those of that game.
struct TextPlace {
  size_t words = 0;  // a digest of the words the place is in
  int32_t index = 0;
};

class TextOrderChooser final : public WordChooser {
 public:
  // `place` is kept up to date as the words come; it must outlive the chooser.
  explicit TextOrderChooser(TextPlace& place) : m_Place(place) {}

  int32_t Next(std::span<const WordPair> words, int32_t previous) override;

 private:
  TextPlace& m_Place;
};

}  // namespace orvanta
