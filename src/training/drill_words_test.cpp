#include "training/drill_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"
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

class DrillWordListTest : public ::testing::Test {
 protected:
  std::string Level(const std::string& text) {
    const std::string path = dir.File("Words1.txt");
    testing::WriteBytes(path, text);
    return path;
  }
  testing::TempDir dir;
  float draw = 0.0f;
  clsWord::Random random = [this] { return draw = draw >= 0.9f ? 0.05f : draw + 0.3f; };
};

TEST_F(DrillWordListTest, EveryWordDrawnTakesTheKey) {
  const std::string path =
      Level("海\r\numi\r\n柿\r\nkaki\r\n空気\r\nkuuki\r\n木\r\nki\r\n雲\r\nkumo\r\n");
  const auto list = MakeDrillWordList(path, KeyIndex("u"), random);
  ASSERT_EQ(list->Count(), 3);
  std::set<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    seen.insert(list->GetYomi());
    for (const char c : list->GetYomi()) ASSERT_TRUE(list->IsOkey(std::string(1, c)));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"umi", "kuuki", "kumo"}));
}

TEST_F(DrillWordListTest, ASingleWordComesAgainAndAgain) {
  const auto list = MakeDrillWordList(Level("海\r\numi\r\n柿\r\nkaki\r\n"), KeyIndex("u"), random);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(list->GetYomi(), "umi");
    for (const char c : std::string("umi")) ASSERT_TRUE(list->IsOkey(std::string(1, c)));
  }
}

TEST_F(DrillWordListTest, NoWordTakingTheKeyIsTold) {
  const std::string path = Level("海\r\numi\r\n柿\r\nkaki\r\n");
  try {
    MakeDrillWordList(path, KeyIndex("q"), random);
    FAIL() << "no word takes Q";
  } catch (const WordsFileError& e) {
    EXPECT_STREQ(e.what(), "このレベルの単語には Q のキーを使うものがありません。");
  }
  EXPECT_THROW(MakeDrillWordList(dir.File("Words9.txt"), KeyIndex("u"), random), WordsFileError);
}

}  // namespace
}  // namespace orvanta
