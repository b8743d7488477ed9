// The words of a course game and of a drill, and the practice strings that fill in for them.
#include "course/course_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "course/testing/unit_named.h"
#include "keyboard/key_map.h"
#include "romaji/reading_parser.h"
#include "words/typing_plan.h"

namespace orvanta {
namespace {

using testing::UnitNamed;

// The units a pair takes in a course, from its reading as the game types it.
UnitSet UnitsOfPair(const WordPair& pair, bool kanaInput) {
  UnitSet units;
  const auto parsed = ParseReading(pair.Yomi);
  EXPECT_TRUE(parsed) << pair.Word << " " << pair.Yomi;
  if (!parsed) return units;
  for (const KanaUnit& u : *parsed) {
    const auto& of = CourseLayout::Of(kanaInput).UnitsOf(*u.entry);
    EXPECT_TRUE(of) << u.kana();
    if (of) units |= *of;
  }
  return units;
}

// Words of the first three stages of the romaji course and beyond them.
CourseWordPool SmallPool() {
  CourseWordPool pool;
  const char* const words[][2] = {
      {"青", "あお"},       {"上", "うえ"},       {"家", "いえ"},    {"愛", "あい"},
      {"池", "いけ"},       {"秋", "あき"},       {"駅", "えき"},    {"顔", "かお"},
      {"声", "こえ"},       {"菊", "きく"},       {"傘", "かさ"},    {"鹿", "しか"},
      {"寿司", "すし"},     {"汗", "あせ"},       {"好き", "すき"},  {"机", "つくえ"},
      {"学校", "がっこう"}, {"ゴルフ", "ごるふ"}, {"電気", "でんき"}};
  for (const auto& [written, kana] : words) EXPECT_TRUE(pool.Add(written, kana, 0)) << written;
  return pool;
}

TEST(CourseWords, EveryWordTakesOnlyUnlockedUnitsAndTheFocus) {
  const CourseWordPool pool = SmallPool();
  const CourseWordPool* pools[] = {&pool};
  const UnitSet unlocked = CourseLayout::Of(false).UnitsOfStages(2);  // あいうえお, か行
  const int ki = UnitNamed(false, "き");
  const CourseWordList list = CourseGameWords(pools, false, unlocked, ki, {}, 3);
  // 秋 駅 菊 hold き within the vowels and か行 (池 and 顔 do not); practice strings fill up.
  EXPECT_EQ(list.RealWords, 3u);
  EXPECT_EQ(list.Pairs.size(), kPracticeFill);
  std::set<std::string> real;
  for (size_t i = 0; i < list.Pairs.size(); ++i) {
    const WordPair& pair = list.Pairs[i];
    const UnitSet units = UnitsOfPair(pair, false);
    EXPECT_TRUE((units & ~unlocked).none()) << pair.Word;
    EXPECT_TRUE(units.test(static_cast<size_t>(ki))) << pair.Word;
    if (i < list.RealWords) real.insert(pair.Word);
  }
  EXPECT_EQ(real, (std::set<std::string>{"秋", "駅", "菊"}));
}

// Fifteen real words are enough; with fourteen, made-up strings of the units fill up the game,
// shown as their kana, each holding the focus, none twice.
TEST(CourseWords, PracticeStringsComeOnlyWhenRealWordsRunOut) {
  const int i = UnitNamed(false, "い");
  for (const size_t real : {kMinRealWords, kMinRealWords - 1}) {
    CourseWordPool pool;
    for (size_t n = 0; n < real; ++n) pool.Add("語" + std::to_string(n), "あい", 0);
    const CourseWordPool* pools[] = {&pool};
    const CourseWordList list =
        CourseGameWords(pools, false, CourseLayout::Of(false).UnitsOfStages(1), i, {}, 1);
    EXPECT_EQ(list.RealWords, real);
    if (real == kMinRealWords) {
      EXPECT_EQ(list.Pairs.size(), real);
      continue;
    }
    ASSERT_EQ(list.Pairs.size(), kPracticeFill);
    std::set<std::string> made;
    for (size_t n = list.RealWords; n < list.Pairs.size(); ++n) {
      const WordPair& pair = list.Pairs[n];
      const auto units = ParseReading(pair.Yomi);
      ASSERT_TRUE(units) << pair.Yomi;
      EXPECT_EQ(KanaOf(*units), pair.Word);
      EXPECT_NE(pair.Word.find("い"), std::string::npos) << pair.Word;
      EXPECT_TRUE(made.insert(pair.Word).second) << pair.Word << " twice";
    }
  }
}

TEST(CourseWords, ReadingsAreSpelledInTheChosenVariants) {
  const CourseWordPool pool = SmallPool();
  const CourseWordPool* pools[] = {&pool};
  std::vector<std::string> variants(kVariantCount, "Err");
  variants[0] = "shi";
  const CourseWordList list = CourseGameWords(
      pools, false, CourseLayout::Of(false).UnitsOfStages(3), UnitNamed(false, "し"), variants, 1);
  std::set<std::string> readings;
  for (size_t n = 0; n < list.RealWords; ++n) readings.insert(list.Pairs[n].Yomi);
  EXPECT_EQ(readings, (std::set<std::string>{"shika", "sushi"}));
}

// In kana input a word takes the units of its strokes: がっこう the key of か and ゛, っ with
// Shift, こ and う.
TEST(CourseWords, KanaInputWordsTakeTheUnitsOfTheirStrokes) {
  const CourseWordPool pool = SmallPool();
  const CourseWord& gakkou = pool.Words()[16];
  ASSERT_EQ(pool.Written(gakkou), "学校");
  ASSERT_TRUE(gakkou.InKana);
  std::set<std::string_view> names;
  for (int u = 0; u < CourseLayout::Of(true).UnitCount(); ++u) {
    if (gakkou.KanaInput.test(static_cast<size_t>(u)))
      names.insert(CourseLayout::Of(true).Unit(u).name);
  }
  EXPECT_EQ(names, (std::set<std::string_view>{"か", "゛", "っ", "こ", "う"}));

  const CourseWordPool* pools[] = {&pool};
  const UnitSet home = CourseLayout::Of(true).UnitsOfStages(1);
  const CourseWordList list = CourseGameWords(pools, true, home, UnitNamed(true, "き"), {}, 2);
  EXPECT_EQ(list.Pairs.front().Word, "菊");  // the one word of the home row's kana holding き
  for (const WordPair& pair : list.Pairs) {
    const std::optional<TypingPlan> plan = KanaInputPlan(pair);
    ASSERT_TRUE(plan) << pair.Word;
    for (const PlannedKey& key : plan->keys) {
      EXPECT_EQ(key.stroke.key->row, 3) << pair.Word;
      EXPECT_EQ(key.stroke.shift, kNoShift) << pair.Word;
    }
  }
}

// A drill takes the words whose typing presses the key, in romaji by their spelling: し
// spelled "shi" takes H.
TEST(CourseWords, DrillWordsPressTheKey) {
  const CourseWordPool pool = SmallPool();
  const CourseWordPool* pools[] = {&pool};
  std::vector<std::string> variants(kVariantCount, "Err");
  variants[0] = "shi";
  const std::vector<WordPair> avoid{{"鹿", "shika"}};
  std::set<std::string> words;
  for (const WordPair& p : DrillPoolWords(pools, KeyIndex("h"), false, variants, 1, 10, avoid))
    words.insert(p.Word);
  EXPECT_EQ(words, (std::set<std::string>{"寿司"}));
  words.clear();
  // In kana input the key of く (H) types 菊 and 机.
  for (const WordPair& p : DrillPoolWords(pools, KeyIndex("h"), true, {}, 1, 10, {}))
    words.insert(p.Word);
  EXPECT_EQ(words, (std::set<std::string>{"菊", "机"}));
}

}  // namespace
}  // namespace orvanta
