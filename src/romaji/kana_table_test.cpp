/*
 * Tests the kana table, the checker of its rules, the lookups by spelling and by kana, and the
 * predicates that decide how ん and っ are typed. FirstTableProblem judges both the shipped table
 * and small tables built here: each of those starts as a copy of one valid table, is changed in
 * one entry and must be refused with a given message. The lookups and predicates are called
 * directly and compared with literal answers.
 */
#include "romaji/kana_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "romaji/kana_table_check.h"

namespace orvanta {
namespace {

TEST(KanaTable, KeepsEveryRule) {
  const TableProblem problem = FirstTableProblem(KanaTable(), kVariantCount);
  EXPECT_TRUE(problem.ok()) << problem.what << " " << problem.kana;
}

TEST(KanaTable, RejectsBrokenEntries) {
  // A table that keeps every rule with one variant slot; each case breaks one thing.
  const std::vector<KanaEntry> valid = {
      {"し", {"si", "shi", "ci"}, 0, 0, 2},
      {"す", {"su"}},
      {"ん", {"nn", "xn"}, 0, -1, 0, KanaKind::kSyllabicN},
      {"っ", {"xtu"}, 0, -1, 0, KanaKind::kSmallTsu},
  };
  // The baseline has to pass first: a fault of its own could be reported in place of the one a
  // case introduces.
  ASSERT_TRUE(FirstTableProblem(valid, 1).ok());
  // The checker returns the first fault it meets, so the expected text depends on its order: an
  // entry's own rules come before comparisons with earlier entries. す given slot 0 and one choice
  // also clashes with し, yet the text is about too few choices.
  struct Case {
    std::function<void(std::vector<KanaEntry>&)> breakIt;
    std::string_view what;
  } cases[] = {
      {[](auto& t) { t[1].kana = ""; }, "a kana is empty"},
      {[](auto& t) { t[1].kana = "し"; }, "a kana appears twice"},
      {[](auto& t) { t[1].spelled = {}; }, "a kana has no spelling"},
      {[](auto& t) {
         t[1].spelled = {"su", "", "zu"};
       },
       "a spelling follows an empty place"},
      {[](auto& t) { t[1].spelled = {"Su"}; },
       "a spelling holds a character other than a-z, - or '"},
      {[](auto& t) { t[1].spelled = {"su "}; },
       "a spelling holds a character other than a-z, - or '"},
      {[](auto& t) { t[1].spelled = {"sssss"}; }, "a spelling is longer than allowed"},
      {[](auto& t) { t[1].preferred = 1; }, "the preferred spelling is none of the spellings"},
      {[](auto& t) { t[1].preferred = -1; }, "the preferred spelling is none of the spellings"},
      {[](auto& t) {
         t[1].spelled = {"su", "su"};
       },
       "a spelling appears twice"},
      {[](auto& t) {
         // し offers only its first two spellings as choices, and "ci" is its third; a spelling
         // must still be unique over all spellings, or FindSpelling could not tell which kana is
         // meant.
         t[1].spelled = {"su", "ci"};
       },
       "a spelling belongs to two kana"},
      {[](auto& t) { t[1].choices = 1; }, "a kana offers choices without a variant slot"},
      {[](auto& t) { t[0].slot = 1; }, "a variant slot is out of range"},
      {[](auto& t) { t[0].slot = -2; }, "a variant slot is out of range"},
      {[](auto& t) { t[1].slot = 0, t[1].choices = 1; }, "a variant offers fewer than two choices"},
      {[](auto& t) { t[0].choices = 1; }, "a variant offers fewer than two choices"},
      {[](auto& t) { t[0].choices = 4; }, "a variant offers more choices than spellings"},
      {[](auto& t) { t[0].preferred = 2; }, "the preferred spelling is not among the choices"},
      {[](auto& t) {
         // し keeps its two choices, so both spellings are offered; a rewrite that searches a
         // reading for "si" would also find it inside "sii".
         t[0].spelled = {"si", "sii"};
       },
       "a choice contains another choice of its kana"},
      {[](auto& t) {
         // す needs two spellings and two choices to pass its own checks, which leaves slot 0,
         // already held by し, as the fault.
         t[1].spelled = {"su", "sw"}, t[1].slot = 0, t[1].choices = 2;
       },
       "two kana share a variant slot"},
      {[](auto& t) { t[0].slot = -1, t[0].choices = 0; }, "a variant slot has no kana"},
      {[](auto& t) { t[3].kind = KanaKind::kSyllable; },
       "the table needs exactly one ん and one っ"},
      {[](auto& t) { t[1].kind = KanaKind::kSyllabicN; },
       "the table needs exactly one ん and one っ"},
  };
  for (const Case& c : cases) {
    std::vector<KanaEntry> table = valid;
    c.breakIt(table);
    EXPECT_EQ(FirstTableProblem(table, 1).what, c.what);
  }
}

TEST(KanaTable, FindsKanaBySpellingAndSpellingsByKana) {
  struct Case {
    std::string_view spelling, kana, preferred;
  } cases[] = {
      {"shi", "し", "si"},   {"ci", "し", "si"},     {"chi", "ち", "ti"},    {"tsu", "つ", "tu"},
      {"hu", "ふ", "fu"},    {"zi", "じ", "ji"},     {"sha", "しゃ", "sya"}, {"cya", "ちゃ", "cha"},
      {"jya", "じゃ", "ja"}, {"cyi", "ちぃ", "tyi"}, {"lya", "ゃ", "xya"},   {"ltsu", "っ", "xtu"},
      {"n'", "ん", "nn"},    {"-", "ー", "-"},       {"thi", "てぃ", "thi"}, {"dhu", "でゅ", "dhu"},
  };
  for (const Case& c : cases) {
    const KanaEntry* entry = FindSpelling(c.spelling);
    ASSERT_NE(entry, nullptr) << c.spelling;
    EXPECT_EQ(entry->kana, c.kana) << c.spelling;
    EXPECT_EQ(entry->Preferred(), c.preferred) << c.spelling;
    // Both lookups must lead to the same entry, not just an equal one, since other code compares
    // entries by address.
    EXPECT_EQ(FindKana(c.kana), entry) << c.spelling;
  }
  EXPECT_EQ(FindSpelling("n"), nullptr);  // a single n is ん only by its context
  EXPECT_EQ(FindSpelling("k"), nullptr);
  EXPECT_EQ(FindKana("ア"), nullptr);
  EXPECT_EQ(SyllabicN().kana, "ん");
  EXPECT_EQ(SmallTsu().kana, "っ");
}

TEST(KanaTable, RulesOfSyllabicNAndSmallTsu) {
  EXPECT_TRUE(SingleNBefore("bu"));
  EXPECT_TRUE(SingleNBefore("-"));
  EXPECT_FALSE(SingleNBefore("a"));   // "na"
  EXPECT_FALSE(SingleNBefore("ya"));  // "nya"
  EXPECT_FALSE(SingleNBefore("no"));  // "nno" is ん の only as "nn" + "no"
  // ParseReading therefore accepts a last n by its own test, and SpellPreferred relies on this
  // answer to write a final ん as "nn".
  EXPECT_FALSE(SingleNBefore(""));    // the end of a reading

  EXPECT_TRUE(SmallTsuLetterBefore('k', "ka"));
  EXPECT_TRUE(SmallTsuLetterBefore('c', "cha"));
  EXPECT_TRUE(SmallTsuLetterBefore('t', "chi"));  // "tchi"
  EXPECT_TRUE(SmallTsuLetterBefore('x', "xya"));
  EXPECT_FALSE(SmallTsuLetterBefore('t', "ka"));
  EXPECT_FALSE(SmallTsuLetterBefore('n', "na"));  // "nn" is ん
  EXPECT_FALSE(SmallTsuLetterBefore('a', "a"));
  EXPECT_FALSE(SmallTsuLetterBefore('k', ""));
}

}  // namespace
}  // namespace orvanta
