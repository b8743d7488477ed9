// The keys and the kana a word makes the player type.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "words/word_chooser.h"

namespace orvanta {

struct WordUnits {
  std::vector<int16_t> Keys;           // the keys of the reading's characters, each once
  std::vector<std::string_view> Kana;  // the kana its letters compose into, each once
};

// What typing the word takes. A word whose display text holds no kana or kanji, or whose
// reading does not compose into kana, has no kana, as the game counts none for it. withKana
// false leaves the kana out, which saves parsing the reading.
WordUnits UnitsOfWord(const WordPair& pair, bool withKana = true);

}  // namespace orvanta
