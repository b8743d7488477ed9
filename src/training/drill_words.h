// Drilling one key: the words of a level that make the player type it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "words/clsWord.h"

namespace orvanta {

// The words that take the key (a key index) to type, in the order of the list: all there are,
// however few. A word takes the keys UnitsOfWord gives it: those of its reading's characters,
// or in kana input (kanaInput), where it is typed on the kana keys, those of its kana's strokes
// and of its digits and Latin letters.
std::vector<WordPair> DrillWords(std::span<const WordPair> words, int16_t key,
                                 bool kanaInput = false);

}  // namespace orvanta
