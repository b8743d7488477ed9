// What chooses the next word of a game's word list when it is not the uniform draw.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvanta {

struct WordPair {
  std::string Word;  // display text
  std::string Yomi;  // reading: the keys to type
};

class WordChooser {
 public:
  virtual ~WordChooser() = default;

  // The index in words (at least two) of the next word, never previous: the index of the word
  // just finished, or -1 for the first word of a game.
  virtual int32_t Next(std::span<const WordPair> words, int32_t previous) = 0;
};

}  // namespace orvanta
