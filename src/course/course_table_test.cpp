// The course's stages and units: each kana in one place, every stage typeable and practised in
// its input mode, and every kana of the shipped words reached by both courses.
#include "course/course_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/modCommon.h"
#include "common/program_files.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "course/course_words.h"
#include "keyboard/keyboard_layout.h"
#include "romaji/reading_parser.h"
#include "words/clsWord.h"
#include "words/typing_plan.h"

namespace orvanta {
namespace {

std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> parts;
  for (size_t blank; (blank = list.find(' ')) != std::string_view::npos;
       list.remove_prefix(blank + 1))
    parts.push_back(list.substr(0, blank));
  parts.push_back(list);
  return parts;
}

TEST(CourseTable, NoKanaIsInTwoUnits) {
  for (const bool kanaInput : {false, true}) {
    std::map<std::string_view, std::string_view> unitOf;
    for (const CourseStage& stage : CourseLayout::Of(kanaInput).Stages()) {
      EXPECT_FALSE(stage.units.empty()) << stage.name;
      for (const CourseUnit& unit : stage.units) {
        for (const std::string_view kana : Split(unit.kana)) {
          const auto [it, added] = unitOf.emplace(kana, unit.name);
          EXPECT_TRUE(added) << kana << " in " << it->second << " and " << unit.name;
        }
      }
    }
  }
}

// Each unit is typed in its mode and measured by the records, and at each stage a game with any
// of its units as the focus has practice strings of the units open by then.
TEST(CourseTable, EveryStageIsTypeableAndCanBePractised) {
  const std::vector<std::string> variants;  // the table's spellings
  for (const bool kanaInput : {false, true}) {
    const CourseLayout& layout = CourseLayout::Of(kanaInput);
    for (int stage = 0; stage < layout.StageCount(); ++stage) {
      const UnitSet unlocked = layout.UnitsOfStages(stage + 1);
      for (int u = layout.FirstUnit(stage); u < layout.FirstUnit(stage + 1); ++u) {
        const UnitInfo& unit = layout.Unit(u);
        EXPECT_EQ(unit.stage, stage);
        EXPECT_FALSE(unit.keys.empty() && unit.kana.empty())
            << unit.name << " is measured by nothing";
        const std::vector<WordPair> strings =
            PracticeStrings(kanaInput, unlocked, u, 3, variants, 7);
        ASSERT_FALSE(strings.empty()) << unit.name << (kanaInput ? " (kana)" : " (romaji)");
        for (const WordPair& s : strings) {
          if (kanaInput) {
            const std::optional<TypingPlan> plan = KanaInputPlan(s);
            ASSERT_TRUE(plan) << s.Word << " " << s.Yomi;
            EXPECT_EQ(plan->shown, s.Word);
          } else {
            // A punctuation mark ends a string and is typed by its key; the kana compose.
            std::string word = s.Word, yomi = s.Yomi;
            for (const auto& [mark, key] : {std::pair{"、", ','}, {"。", '.'}}) {
              if (word.ends_with(mark)) {
                word.resize(word.size() - std::string_view(mark).size());
                ASSERT_EQ(yomi.back(), key) << s.Word << " " << s.Yomi;
                yomi.pop_back();
              }
            }
            const auto units = ParseReading(yomi);
            ASSERT_TRUE(units) << s.Word << " " << s.Yomi;
            EXPECT_EQ(KanaOf(*units), word);
          }
        }
      }
    }
  }
}

TEST(CourseTable, EveryKanaOfTheShippedWordsIsReached) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string path = std::string(ORVANTA_WORDS_DATA_DIR) + "/" + WordsFileName(level);
    for (const WordPair& pair : ParseWords(ReadTextFile(path).text, path)) {
      if (!HoldsKanaOrKanji(pair.Word)) continue;
      const auto units = ParseReading(pair.Yomi);
      ASSERT_TRUE(units) << pair.Yomi;
      for (const KanaUnit& unit : *units) {
        EXPECT_TRUE(CourseLayout::Of(false).UnitsOf(*unit.entry))
            << unit.kana() << " of " << pair.Word;
        EXPECT_TRUE(CourseLayout::Of(true).UnitsOf(*unit.entry))
            << unit.kana() << " of " << pair.Word;
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
