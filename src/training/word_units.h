// The keys and the kana a word makes the player type.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "words/word_chooser.h"

namespace orvanta {

struct WordUnits {
  std::vector<int16_t> Keys;           // the keys pressed, each once
  std::vector<std::string_view> Kana;  // the kana typed, each once
};

// What typing the word takes: the keys and kana of the plan it is typed by (PlanOfWord), each
// once. In romaji the keys are those of the reading's letters, and a word whose display text
// holds no kana or kanji, or whose reading does not compose into kana, has no kana, as the game
// counts none for it. In kana input (kanaInput) a word typed on the kana keys takes the keys of
// its kana's strokes, ゛ and ゜ included but never Shift (a miss is charged to the key, not to
// Shift), and the keys of the digits and Latin letters it holds; any other word is typed in
// romaji. withKana false leaves the kana out, which saves parsing the reading of a romaji word.
// A drill's words are those whose keys hold the key drilled (DrillWords).
WordUnits UnitsOfWord(const WordPair& pair, bool kanaInput, bool withKana = true);

}  // namespace orvanta
