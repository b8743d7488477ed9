#include "training/drill_words.h"

#include <algorithm>

#include "keyboard/keyboard_layout.h"
#include "training/word_units.h"

namespace orvanta {

std::vector<WordPair> DrillWords(std::span<const WordPair> words, int16_t key, bool kanaInput) {
  std::vector<WordPair> drill;
  for (const WordPair& pair : words) {
    const std::vector<int16_t> keys = UnitsOfWord(pair, kanaInput, false).Keys;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) drill.push_back(pair);
  }
  return drill;
}

std::unique_ptr<clsWord> MakeDrillWordList(const std::string& path, int16_t key,
                                           clsWord::Random random, bool kanaInput) {
  const clsWord level(path, random);
  std::vector<WordPair> drill = DrillWords(level.Pairs(), key, kanaInput);
  if (drill.empty()) {
    const KeyCap* cap = FindKey(key);
    const std::string name = cap != nullptr ? std::string(cap->name) : std::string("?");
    throw WordsFileError("このレベルの単語には " + name + " のキーを使うものがありません。");
  }
  if (drill.size() == 1) drill.push_back(drill.front());
  return std::make_unique<clsWord>(std::move(drill), std::move(random));
}

}  // namespace orvanta
