#include "training/drill_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

std::vector<std::string> Yomi(const std::vector<WordPair>& words) {
  std::vector<std::string> yomi;
  for (const WordPair& w : words) yomi.push_back(w.Yomi);
  return yomi;
}

// A key is taken by a reading wherever it types there: in any case, and a Shift character by
// its key. In kana input a word typed on the kana keys takes the keys of its kana (う is on 4,
// か on T, と on S), and a Latin word still takes its letters' keys.
TEST(DrillWordsTest, TheWordsThatTakeTheKey) {
  const std::vector<WordPair> level = {
      {"海", "umi"}, {"柿", "kaki"}, {"Ueno", "Ueno"}, {"空気", "kuuki"}, {"えーと", "e-to"}};
  const struct {
    const char* key;
    bool kanaInput;
    std::vector<std::string> yomi;
  } cases[] = {
      {"u", false, {"umi", "Ueno", "kuuki"}},
      {"k", false, {"kaki", "kuuki"}},
      {"-", false, {"e-to"}},
      {"q", false, {}},
      {"t", false, {"e-to"}},
      {"u", true, {"Ueno"}},
      {"4", true, {"umi", "kuuki"}},
      {"t", true, {"kaki"}},
      {"s", true, {"e-to"}},
      {"k", true, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Yomi(DrillWords(level, KeyIndex(c.key), c.kanaInput)), c.yomi)
        << c.key << " kana input " << c.kanaInput;
  }
}

}  // namespace
}  // namespace orvanta
