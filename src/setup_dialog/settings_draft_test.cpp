#include "setup_dialog/settings_draft.h"

#include <gtest/gtest.h>

#include "common/modCommon.h"
#include "common/program_files.h"
#include "common/testing/file_replacements.h"
#include "common/testing/temp_dir.h"
#include "settings/clsSetup.h"
#include "settings/profile.h"
#include "setup_dialog/words_rewrite.h"
#include "words/clsWord.h"

namespace orvanta {
namespace {

using testing::FileReplacements;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class SettingsDraftTest : public ::testing::Test {
 protected:
  // Only names the path: a test that writes nothing there loads its draft from absent settings.
  std::string Ini() const { return dir.File("Mirelda.ini"); }

  TempDir dir;
};

TEST_F(SettingsDraftTest, LoadsWhatTheSettingsFileHolds) {
  const SettingsDraft fresh;  // what the dialog shows before it is loaded
  EXPECT_EQ(fresh.variants[0], "si");
  EXPECT_EQ(fresh.variants[15], "tyi");
  EXPECT_EQ(fresh.zanTime, 30);
  EXPECT_EQ(fresh.foreColor, 0x000000);
  EXPECT_EQ(fresh.backColor, 0x00FFFF);

  WriteBytes(Ini(),
             "[Mirelda]\r\nForeColor=255\r\nBackColor=-2147483633\r\nZanTime=-5\r\n"
             "SoundOn=True\r\nDifficulty=5\r\nAnySpelling=True\r\nWeakKeys=True\r\n"
             "KanaInput=True\r\nTextOrder=True\r\nPaceMarker=True\r\nDailyGoal=25\r\n"
             "[KeySetup]\r\nKey1=shi\r\nKey15=tya\r\n"
             "Key16=chi\r\n");
  const SettingsDraft draft = SettingsDraft::Load(clsSetup(Ini()));
  EXPECT_EQ(draft.variants[0], "shi");
  EXPECT_EQ(draft.variants[14], "tya");
  EXPECT_EQ(draft.variants[15], "tyi");  // none of its alternatives: the initial variant
  EXPECT_EQ(draft.variants[1], "ti");    // missing ("Err"): the initial variant
  EXPECT_EQ(draft.zanTime, -5);
  EXPECT_TRUE(draft.soundOn);
  EXPECT_EQ(draft.level, 5);
  EXPECT_EQ(draft.foreColor, 255);
  EXPECT_EQ(draft.backColor, int32_t(0x8000000F));
  EXPECT_TRUE(draft.anySpelling);
  EXPECT_FALSE(fresh.anySpelling);
  EXPECT_TRUE(draft.weakKeys);
  EXPECT_FALSE(fresh.weakKeys);
  EXPECT_TRUE(draft.kanaInput);
  EXPECT_FALSE(fresh.kanaInput);
  EXPECT_TRUE(draft.textOrder);
  EXPECT_FALSE(fresh.textOrder);
  EXPECT_TRUE(draft.paceMarker);
  EXPECT_FALSE(fresh.paceMarker);
  EXPECT_EQ(draft.dailyGoal, 25);
  EXPECT_EQ(fresh.dailyGoal, 10);

  for (const char* level : {"0", "8", "-1"}) {
    WriteBytes(Ini(), std::string("[Mirelda]\r\nDifficulty=") + level + "\r\n");
    EXPECT_EQ(SettingsDraft::Load(clsSetup(Ini())).level, 1) << level;  // level 1 is offered
  }
  // The player's own text and the course are levels like the shipped ones.
  WriteBytes(Ini(), "[Mirelda]\r\nDifficulty=6\r\n");
  EXPECT_EQ(SettingsDraft::Load(clsSetup(Ini())).level, kOwnTextLevel);
  WriteBytes(Ini(), "[Mirelda]\r\nDifficulty=7\r\n");
  EXPECT_EQ(SettingsDraft::Load(clsSetup(Ini())).level, kCourseLevel);
}

TEST_F(SettingsDraftTest, AVariantMovesToTheNextAlternativeAndWraps) {
  SettingsDraft draft;
  std::vector<std::string> seen;
  // Each value is recorded before the move, so with three alternatives the fourth entry is the one
  // that shows the wrap.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(draft.variants[14]);
    draft.NextVariant(14);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"cha", "cya", "tya", "cha"}));
  draft.NextVariant(15);  // starts on its second alternative
  EXPECT_EQ(draft.variants[15], "cyi");
  // One index below the range and one just past its end: both calls must return without touching
  // the array.
  draft.NextVariant(-1);
  draft.NextVariant(kVariantCount);
  EXPECT_EQ(draft.variants[16], "chu");
}

// Everything reaches the settings file before the words file is rewritten, and the file
// rewritten is that of the level just stored.
TEST_F(SettingsDraftTest, StoresEverythingThenRewritesTheNewLevelsFile) {
  clsSetup setup(Ini());
  SettingsDraft draft = SettingsDraft::Load(setup);
  draft.NextVariant(0);
  draft.zanTime = 45;
  draft.soundOn = true;
  draft.level = 3;
  draft.foreColor = 0x0000FF;
  draft.backColor = 0x00FF00;
  draft.anySpelling = true;
  draft.weakKeys = true;
  draft.kanaInput = true;
  draft.textOrder = true;
  draft.paceMarker = true;
  draft.dailyGoal = 0;

  // Another window on the same file enters a score and sets a switch of its own meanwhile.
  clsSetup other(Ini());
  const int16_t rank = other.SetHiScore(300);
  other.SetHiScoreHolder(rank, "other");
  other.WeakKeys(false);
  WritePrivateProfileString("Mirelda", "SomeOtherKey", "kept", Ini());

  FileReplacements replacements(dir.path(), "Mirelda.ini");
  int rewrites = 0;
  const auto failure = draft.Store(setup, [&](const std::vector<std::string>& chosen) {
    ++rewrites;
    // One replacement of the file for all of it: a kill leaves the old settings or the new.
    EXPECT_EQ(replacements.Count(), 1);
    const clsSetup onFile(Ini());
    EXPECT_EQ(onFile.HiScoreHolder(1).substr(11), "other");
    EXPECT_EQ(GetPrivateProfileString("Mirelda", "SomeOtherKey", "", Ini()), "kept");
    EXPECT_EQ(onFile.GetKeySetup(), chosen);
    EXPECT_EQ(chosen[0], "shi");
    EXPECT_EQ(onFile.ZanTime(), 45);
    EXPECT_TRUE(onFile.SoundOnOff());
    EXPECT_EQ(onFile.Difficulty(), 3);
    EXPECT_EQ(onFile.ForeColor(), 0x0000FF);
    EXPECT_EQ(onFile.BackColor(), 0x00FF00);
    EXPECT_TRUE(onFile.AnySpelling());
    EXPECT_TRUE(onFile.WeakKeys());
    EXPECT_TRUE(onFile.KanaInput());
    EXPECT_TRUE(onFile.TextOrder());
    EXPECT_TRUE(onFile.PaceMarker());
    EXPECT_EQ(onFile.DailyGoal(), 0);
  });
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(rewrites, 1);

  draft.level = 0;  // none chosen: the level stays, and the rewrite still runs
  EXPECT_EQ(draft.Store(setup, [&](const std::vector<std::string>&) { ++rewrites; }), std::nullopt);
  EXPECT_EQ(clsSetup(Ini()).Difficulty(), 3);
  EXPECT_EQ(rewrites, 2);
}

// The course target is stored after the rest, and only when it changed: a value in the file
// that cannot be read stays there while the player keeps the default.
TEST_F(SettingsDraftTest, TheCourseTargetIsStoredWhenItChanges) {
  WriteBytes(Ini(), "[Mirelda]\r\nCourseTarget=fast\r\n");
  clsSetup setup(Ini());
  SettingsDraft draft = SettingsDraft::Load(setup);
  EXPECT_EQ(draft.courseTarget, kCourseTargetDefault);
  const auto rewrite = [](const std::vector<std::string>&) {};
  EXPECT_EQ(draft.Store(setup, rewrite), std::nullopt);
  EXPECT_EQ(GetPrivateProfileString("Mirelda", "CourseTarget", "", Ini()), "fast");
  draft.courseTarget = 200;
  EXPECT_EQ(draft.Store(setup, rewrite), std::nullopt);
  EXPECT_EQ(clsSetup(Ini()).CourseTarget(), 200);
}

TEST_F(SettingsDraftTest, AFailedRewriteIsReportedAndTheStoredValuesStay) {
  clsSetup setup(Ini());
  SettingsDraft draft = SettingsDraft::Load(setup);
  draft.zanTime = 80;
  // Store catches std::exception and returns its what() text, so the message must come back
  // unchanged.
  const auto failure = draft.Store(setup, [](const std::vector<std::string>&) {
    throw WordsFileError("Words1.txt: 読めません");
  });
  EXPECT_EQ(failure, "Words1.txt: 読めません");
  // A newly opened settings object sees 80, so the time was on disk before the rewrite threw.
  EXPECT_EQ(clsSetup(Ini()).ZanTime(), 80);
}

TEST_F(SettingsDraftTest, ASettingsFileThatCannotBeWrittenStillRewritesTheWordsFile) {
  // A folder occupying the INI path makes writes fail even for root, whom permission bits would
  // not stop.
  std::filesystem::create_directory(Ini());
  clsSetup setup(Ini());
  int writeErrors = 0;
  // Must be installed before Store, because failed settings writes are reported here and not in
  // Store's return value, which covers the rewrite alone.
  setup.SetWriteErrorHandler([&](const std::string&, const std::string&) { ++writeErrors; });
  SettingsDraft draft = SettingsDraft::Load(setup);
  draft.zanTime = 75;
  int rewrites = 0;
  EXPECT_EQ(draft.Store(setup, [&](const std::vector<std::string>&) { ++rewrites; }), std::nullopt);
  EXPECT_GT(writeErrors, 0);
  EXPECT_EQ(rewrites, 1);
  EXPECT_EQ(setup.ZanTime(), 75);  // kept in memory for the rest of the run
}

// Through the real rewrite, as the dialog stores it: the file of the level just stored.
TEST_F(SettingsDraftTest, ANewLevelAndVariantRewriteOnlyThatLevelsFile) {
  // This setting lives outside the fixture, so it is made before any words path is resolved and
  // replaced at the end of the test.
  SetProgramDir(dir.path());
  clsSetup setup(Ini());
  WriteBytes(dir.File("Words1.txt"), "下\r\nsita\r\n");
  // Bare LF endings here show the rewrite turning them into CR LF, while "tukue" shows that a
  // reading of an entry left unchanged stays the same.
  WriteBytes(dir.File("Words3.txt"), "下\nsita\n机\ntukue\n");
  SettingsDraft draft = SettingsDraft::Load(setup);
  draft.NextVariant(0);  // si -> shi
  draft.level = 3;
  // The level is read when the callback runs, not when it is created; Store has set it to 3 by
  // then, so the path is that of Words3.txt.
  const auto failure = draft.Store(setup, [&setup](const std::vector<std::string>& chosen) {
    RewriteWordsFile(WordsFilePath(setup.Difficulty()), chosen);
  });
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(ReadBytes(dir.File("Words3.txt")), "下\r\nshita\r\n机\r\ntukue\r\n");
  EXPECT_EQ(ReadBytes(dir.File("Words1.txt")), "下\r\nsita\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("Words3.txt.temp")));
  SetProgramDir("");
}

}  // namespace
}  // namespace orvanta
