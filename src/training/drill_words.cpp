/*
 * Keeps the words whose keys, as UnitsOfWord lists them, include the drilled one.
 */
#include "training/drill_words.h"

#include <algorithm>

#include "keyboard/keyboard_layout.h"
#include "training/word_units.h"

namespace orvanta {

std::vector<WordPair> DrillWords(std::span<const WordPair> words, int16_t key, bool kanaInput) {
  std::vector<WordPair> drill;
  for (const WordPair& pair : words) {
    // False leaves the kana out, since only keys are compared here.
    const std::vector<int16_t> keys = UnitsOfWord(pair, kanaInput, false).Keys;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) drill.push_back(pair);
  }
  return drill;
}

}  // namespace orvanta
