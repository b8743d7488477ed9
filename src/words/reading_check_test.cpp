/*
 * Compares ReadingFault's whole phrase for each bad reading, and expects an empty string for
 * typeable ones.
 */
#include "words/reading_check.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ReadingFault, EveryKeyOfTheKeyboardAndNothingElse) {
  std::string everyKey;
  // These 95 characters stay under the length limit, so only typeability is tested.
  for (char c = 0x20; c <= 0x7E; ++c) everyKey += c;
  EXPECT_EQ(ReadingFault(everyKey), "");
  EXPECT_EQ(ReadingFault("t'i"), "");

  struct Case {
    std::string yomi;
    // Positions start at 1; control characters show only their code point, broken UTF-8 its first
    // byte.
    const char* fault;
  } cases[] = {
      {"", "読みが空です"},
      {"ａｂｃ", "読みの 1 文字目にキーで打てない文字 「ａ」(U+FF41) があります"},
      {"ab😀", "読みの 3 文字目にキーで打てない文字 「😀」(U+1F600) があります"},
      {"a\tb", "読みの 2 文字目にキーで打てない文字 (U+0009) があります"},
      {"neko ねこ", "読みの 6 文字目にキーで打てない文字 「ね」(U+306D) があります"},
      {"a\x7F", "読みの 2 文字目にキーで打てない文字 (U+007F) があります"},
      {"a\xE3\x81", "読みの 2 文字目にキーで打てない文字 (0xE3) があります"},  // cut short
      {std::string(kMaxReadingChars + 1, 'a'), "読みが長すぎます (257 文字、上限 256 文字)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingFault(c.yomi), c.fault) << c.yomi;
  // With the 257 row above, this proves the limit itself is allowed.
  EXPECT_EQ(ReadingFault(std::string(kMaxReadingChars, 'a')), "");
}

}  // namespace
}  // namespace orvanta
