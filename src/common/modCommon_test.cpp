/*
 * Checks the text and path helpers with fixed inputs and with the real program folder. The two
 * tests of paths share one process-wide setting, the folder given to SetProgramDir, so both set it
 * before they ask for a path.
 */
#include "common/modCommon.h"

#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

TEST(CsvField, SplitsAtEveryCommaWithoutTrimming) {
  struct Case {
    int n;
    const char* text;
    const char* field;
  } cases[] = {
      {1, "si,shi", "si"},
      {2, "si,shi", "shi"},
      {3, "si,shi", ""},
      {1, "cha,cya,tya", "cha"},
      {3, "cha,cya,tya", "tya"},
      {4, "cha,cya,tya", ""},
      {2, "a,,b", ""},
      {3, "a,,b", "b"},
      {1, ",a", ""},
      {2, ",a", "a"},
      {2, "a,", ""},
      {1, "", ""},
      {2, "", ""},
      {1, " a , b", " a "},
      {1, "solo", "solo"},
      {99, "a,b", ""},
  };
  // Fields count from 1: "a,,b" has "a", "" and "b". An empty field and a number past the last one
  // both give "".
  for (const Case& c : cases) {
    EXPECT_EQ(CsvField(c.n, c.text), c.field) << c.n << " of '" << c.text << "'";
  }
}

TEST(CutAtNul, KeepsTheTextBeforeTheFirstNul) {
  // The explicit length keeps the bytes after the NUL in the view; built from the literal alone,
  // the view would already end at "abc".
  EXPECT_EQ(CutAtNul(std::string_view("abc\0def", 7)), "abc");
  EXPECT_EQ(CutAtNul(std::string_view("\0x", 2)), "");
  EXPECT_EQ(CutAtNul("whole"), "whole");
  EXPECT_EQ(CutAtNul(""), "");
}

TEST(AppFilePath, JoinsTheProgramFolderAndTheName) {
  testing::TempDir dir;
  SetProgramDir(dir.path());
  EXPECT_EQ(AppFilePath("Mirelda.ini"), dir.path() + "/Mirelda.ini");
  EXPECT_EQ(WordsFilePath(1), dir.path() + "/Words1.txt");
  EXPECT_EQ(WordsFilePath(12), dir.path() + "/Words12.txt");
  SetProgramDir("");
}

TEST(ProgramDir, DefaultsToTheFolderOfTheRunningExecutable) {
  SetProgramDir("");
  EXPECT_TRUE(std::filesystem::exists(
      ProgramDir() + "/" + std::filesystem::read_symlink("/proc/self/exe").filename().string()));
}

}  // namespace
}  // namespace orvanta
