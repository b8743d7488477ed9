/*
 * Table-driven tests for the path from the raw command line to a decision to play. Text is joined
 * from argv, split at blanks and tabs, and the resulting list is checked for a usable play time.
 * Throughout, element 0 of a list is an empty string in the program name's place, so the sound
 * file is element 1 and the play time element 2.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sonello {
namespace {

using Args = std::vector<std::string>;

struct ScanCase {
  const char* name;
  std::string text;
  // Counts the arguments after the empty first element, so a limit of 2 allows a list of three and
  // a limit of 0 still leaves {""}.
  int maxArgs;
  Args expected;
};

class GetCommandLineTest : public testing::TestWithParam<ScanCase> {};

TEST_P(GetCommandLineTest, ScansTheText) {
  const ScanCase& c = GetParam();
  EXPECT_EQ(GetCommandLine(c.text, c.maxArgs), c.expected);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetCommandLineTest,
    testing::Values(
        ScanCase{"PlainPair", "OK.wav 700", 10, {"", "OK.wav", "700"}},
        ScanCase{"RunsOfBlanksAndTabs", "OK.wav \t  \t700", 10, {"", "OK.wav", "700"}},
        ScanCase{"TabAlone", "OK.wav\t700", 10, {"", "OK.wav", "700"}},
        ScanCase{"LeadingAndTrailingBlanks", " \t OK.wav 700 \t ", 10, {"", "OK.wav", "700"}},
        ScanCase{"QuotesAreCopiedLiterally",
                 "\"my sound.wav\" 700",
                 10,
                 {"", "\"my", "sound.wav\"", "700"}},
        ScanCase{"OnlyBlankAndTabSeparate", "a\nb,c;d", 10, {"", "a\nb,c;d"}},
        ScanCase{"EmptyLine", "", 10, {""}}, ScanCase{"OnlyBlanks", "  \t  ", 10, {""}},
        ScanCase{"MoreThanMaxArgs",
                 "1 2 3 4 5 6 7 8 9 10 11 12",
                 10,
                 {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        ScanCase{"ExactlyMaxArgs", "a b", 2, {"", "a", "b"}},
        ScanCase{"CutAtSmallMaxArgs", "a  b c", 2, {"", "a", "b"}},
        ScanCase{"ZeroMaxArgs", "a b", 0, {""}}),
    [](const testing::TestParamInfo<ScanCase>& p) { return std::string(p.param.name); });

// Eleven words go in; the empty first element plus ten of them make 11, and "k" is dropped.
TEST(GetCommandLineDefaults, HoldsAtMostTenArguments) {
  EXPECT_EQ(GetCommandLine("a b c d e f g h i j k").size(), 11u);
}

// Joining loses the argument boundaries: "x y" was one argument, but a later scan splits it in
// two.
TEST(CommandLineText, JoinsTheArgumentsAfterTheProgramName) {
  const char* const argv[] = {"/bin/Sonello", "OK.wav", "700", "x y"};
  EXPECT_EQ(CommandLineText(4, argv), "OK.wav 700 x y");
  EXPECT_EQ(CommandLineText(1, argv), "");
}

TEST(ParsePlayTime, ReadsWholeMillisecondsFromOneTo65535) {
  // Both limits are tested from either side. "0700" is read as decimal 700, not octal, and the
  // twenty-digit row is too large even for 64 bits, so overflow must give nothing rather than a
  // wrapped number.
  const struct {
    const char* text;
    std::optional<int> expected;
  } cases[] = {{"700", 700},
               {"1", 1},
               {"65535", 65535},
               {"0700", 700},
               {"0", std::nullopt},
               {"65536", std::nullopt},
               {"99999999999999999999", std::nullopt},
               {"", std::nullopt},
               {"-5", std::nullopt},
               {"+5", std::nullopt},
               {"7e2", std::nullopt},
               {"700ms", std::nullopt},
               {"7.5", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePlayTime(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ArgumentsError, NamesTheArgumentAtFault) {
  // Which argument is blamed depends on what follows. With "my", "sound.wav", "700", element 2 is
  // no play time but a later one is, so the name was split; with "0", "x" no valid time follows,
  // so the play time is at fault.
  const struct {
    Args args;
    const char* expected;  // empty: the arguments can be played
  } cases[] = {
      {{"", "OK.wav", "700"}, ""},
      {{"", "OK.wav", "700", "ignored", "12"}, ""},
      {{""}, "usage: Sonello SOUNDFILE MILLISECONDS"},
      {{"", "OK.wav"}, "usage: Sonello SOUNDFILE MILLISECONDS"},
      {{"", "OK.wav", "7e2"},
       "the play time (argument 2) is \"7e2\"; it must be a whole number of milliseconds from 1 "
       "to 65535"},
      {{"", "OK.wav", "0", "x"},
       "the play time (argument 2) is \"0\"; it must be a whole number of milliseconds from 1 to "
       "65535"},
      // "my sound.wav 700": the name fell apart, the play time is fine.
      {{"", "my", "sound.wav", "700"},
       "the sound file name (argument 1) cannot contain spaces or tabs: it was read as \"my\" "
       "and \"sound.wav\""},
      {{"", "a", "b", "c.wav", "700"},
       "the sound file name (argument 1) cannot contain spaces or tabs: it was read as \"a\" and "
       "\"b\" and \"c.wav\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArgumentsError(c.args), c.expected) << c.args.size() << " arguments";
  }
}

}  // namespace
}  // namespace sonello
