// How a word is typed on the kana keys: its reading in hiragana and the key strokes of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/keyboard_layout.h"
#include "words/word_chooser.h"

namespace orvanta {

// One key stroke of a word typed in kana, with the number of kana typed in full once it is
// pressed (a voiced kana is typed in full with its mark), and the kana of the reading's unit
// it belongs to ("し", "きゃ").
struct KanaStep {
  KeyStroke stroke;
  int32_t kanaDone = 0;
  std::string_view unit;
};

struct KanaTyping {
  std::string shown;  // the reading in hiragana
  std::vector<KanaStep> steps;
};

// Fills typing with the kana and strokes of the word, and tells whether the word is typed in
// kana at all: only a word whose display text holds kana or kanji (a Latin word's letters may
// happen to spell kana) and whose reading composes into kana that all have keys. typing is
// left empty when it is not.
bool KanaTypingOf(const WordPair& pair, KanaTyping& typing);

}  // namespace orvanta
