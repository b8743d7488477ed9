#include "training/word_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

// In kana input a word typed on the kana keys holds the keys of its kana's strokes (が is
// か's key then ゛'s, っ is Shift+Z and counts as Z), each once; any other word, and every word
// in romaji, holds the keys of its reading's letters; digits in a word typed in kana hold their
// own keys.
TEST(WordUnitsTest, KeysAndKanaOfAWordInEitherInput) {
  const struct {
    WordPair pair;
    bool kanaInput;
    std::string keys;  // the unshifted characters of the keys, in order
    std::vector<std::string_view> kana;
  } cases[] = {
      {{"学校", "gakkou"}, true, "t@zb4", {"が", "っ", "こ", "う"}},
      {{"茶々", "chacha"}, true, "a7", {"ちゃ"}},
      {{"pen", "pen"}, true, "pen", {}},
      {{"約1万", "yaku1mann"}, true, "7h1jy", {"や", "く", "ま", "ん"}},  // 1 as it stands
      {{"学校", "gakkou"}, false, "gakou", {"が", "っ", "こ", "う"}},
  };
  for (const auto& c : cases) {
    std::vector<int16_t> keys;
    for (const char k : c.keys) keys.push_back(KeyIndex(std::string(1, k)));
    const WordUnits units = UnitsOfWord(c.pair, c.kanaInput);
    EXPECT_EQ(units.Keys, keys) << c.pair.Yomi << " kana input " << c.kanaInput;
    EXPECT_EQ(units.Kana, c.kana) << c.pair.Yomi << " kana input " << c.kanaInput;
    EXPECT_EQ(UnitsOfWord(c.pair, c.kanaInput, false).Keys, keys) << c.pair.Yomi;
  }
}

}  // namespace
}  // namespace orvanta
