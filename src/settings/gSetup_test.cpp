#include "settings/gSetup.h"

#include <gtest/gtest.h>

#include "common/modCommon.h"
#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

TEST(WordsFilePath, NamesTheWordsFileOfTheLevelInTheSettings) {
  testing::TempDir dir;
  SetProgramDir(dir.path());
  gSetup.Reset();
  EXPECT_EQ(WordsFilePath(), dir.path() + "/Words1.txt");
  gSetup->Difficulty(12);
  EXPECT_EQ(WordsFilePath(), dir.path() + "/Words12.txt");
  gSetup.Reset();
  SetProgramDir("");
}

}  // namespace
}  // namespace orvanta
