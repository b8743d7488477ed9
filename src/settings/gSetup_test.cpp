#include "settings/gSetup.h"

#include <gtest/gtest.h>

#include "common/file_places.h"
#include "common/modCommon.h"
#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

// The program's one settings object is made at its first use from the settings file of the
// program folder, and every use after that reaches the same object.
TEST(gSetup, IsMadeAtFirstUseFromTheSettingsFile) {
  testing::TempDir dir;
  SetProgramDir(dir.path());
  testing::WriteBytes(SettingsFilePath(), "[Mirelda]\r\nZanTime=45\r\n");
  gSetup.Reset();
  EXPECT_EQ(gSetup->ZanTime(), 45);
  EXPECT_EQ(gSetup->Path(), SettingsFilePath());
  gSetup->ZanTime(90);
  EXPECT_EQ(&*gSetup, &gSetup.Get());
  EXPECT_EQ(clsSetup(SettingsFilePath()).ZanTime(), 90);
  gSetup.Reset();
  SetProgramDir("");
}

}  // namespace
}  // namespace orvanta
