// Drilling one key: the words of a level that make the player type it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "words/clsWord.h"

namespace orvanta {

// The words that take the key (a key index) to type, in the order of the list: all there are,
// however few. A word takes the keys UnitsOfWord gives it: those of its reading's characters,
// or in kana input (kanaInput), where it is typed on the kana keys, those of its kana's strokes
// and of its digits and Latin letters.
std::vector<WordPair> DrillWords(std::span<const WordPair> words, int16_t key,
                                 bool kanaInput = false);

// The word list of a drill of the key on the words file at path: those of its words that take
// the key (in kana input, on the kana keys where they are typed so), drawn as in any game. A single
// such word makes a list of that word twice, so that it comes again and again. Throws
// WordsFileError when the file cannot be used or none of its words takes the key.
std::unique_ptr<clsWord> MakeDrillWordList(const std::string& path, int16_t key,
                                           clsWord::Random random, bool kanaInput = false);

}  // namespace orvanta
