#include "training/drill_words.h"

#include <algorithm>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

std::vector<WordPair> DrillWords(std::span<const WordPair> words, int16_t key) {
  std::vector<WordPair> drill;
  for (const WordPair& pair : words) {
    const auto takesKey = [key](char c) {
      const KeyStroke stroke = StrokeOf(c);
      return stroke.key != nullptr && stroke.key->index == key;
    };
    if (std::any_of(pair.Yomi.begin(), pair.Yomi.end(), takesKey)) drill.push_back(pair);
  }
  return drill;
}

std::unique_ptr<clsWord> MakeDrillWordList(const std::string& path, int16_t key,
                                           clsWord::Random random) {
  const clsWord level(path, random);
  std::vector<WordPair> drill = DrillWords(level.Pairs(), key);
  if (drill.empty()) {
    const KeyCap* cap = FindKey(key);
    const std::string name = cap != nullptr ? std::string(cap->name) : std::string("?");
    throw WordsFileError("このレベルの単語には " + name + " のキーを使うものがありません。");
  }
  if (drill.size() == 1) drill.push_back(drill.front());
  return std::make_unique<clsWord>(std::move(drill), std::move(random));
}

}  // namespace orvanta
