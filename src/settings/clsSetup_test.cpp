#include "settings/clsSetup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "common/testing/file_replacements.h"
#include "common/testing/temp_dir.h"
#include "settings/profile.h"

namespace orvanta {
namespace {

using testing::FileReplacements;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// A game's end as the game does it: the score, then the name when it entered.
void Enter(clsSetup& setup, int32_t score, const std::string& name) {
  // A score that did not rank returns -1, and passing that on to SetHiScoreHolder would throw.
  const int16_t rank = setup.SetHiScore(score);
  if (rank > 0) setup.SetHiScoreHolder(rank, name);
}

class SetupTest : public ::testing::Test {
 protected:
  std::string Ini() const { return dir.File("Mirelda.ini"); }
  clsSetup Open() const {
    // The lambda captures the fixture and reads now at each call, so a test can move the time for
    // objects that are already open.
    return clsSetup(Ini(), [this] { return now; });
  }
  std::string Key(const char* section, const std::string& key) const {
    // The default "<absent>" separates a key that is missing from one stored with an empty value.
    return GetPrivateProfileString(section, key, "<absent>", Ini());
  }

  TempDir dir;
  DateTime now{2003, 2, 23, 15, 34};
};

TEST_F(SetupTest, DefaultsWithoutAFileAndNothingWritten) {
  const clsSetup s = Open();
  EXPECT_EQ(s.ZanTime(), 60);
  EXPECT_FALSE(s.SoundOnOff());
  EXPECT_EQ(s.Difficulty(), 1);
  EXPECT_EQ(s.ForeColor(), 1);
  EXPECT_EQ(s.BackColor(), 1);
  EXPECT_FALSE(s.AnySpelling());
  EXPECT_FALSE(s.KanaInput());
  EXPECT_FALSE(s.WeakKeys());
  EXPECT_FALSE(s.TextOrder());
  EXPECT_FALSE(s.PaceMarker());
  EXPECT_EQ(s.DailyGoal(), 10);
  EXPECT_FALSE(s.AnySpellingTold());
  EXPECT_EQ(s.GetKeySetup(), std::vector<std::string>(21, "Err"));
  for (int16_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(s.HiScore(r), 0);
    EXPECT_EQ(s.HiScoreHolder(r), "1970/01/01 Err");
  }
  EXPECT_EQ(EmptyHiScoreHolder(), "1970/01/01 Err");
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

TEST_F(SetupTest, PropertiesWriteThroughAtOnce) {
  clsSetup s = Open();
  s.ZanTime(90);
  EXPECT_EQ(Key("Mirelda", "ZanTime"), "90");
  s.SoundOnOff(true);
  EXPECT_EQ(Key("Mirelda", "SoundOn"), "True");
  s.SoundOnOff(false);
  EXPECT_EQ(Key("Mirelda", "SoundOn"), "False");
  s.ForeColor(16711680);  // pure blue
  EXPECT_EQ(Key("Mirelda", "ForeColor"), "16711680");
  s.BackColor(static_cast<int32_t>(0x8000000F));
  EXPECT_EQ(Key("Mirelda", "BackColor"), "-2147483633");
  s.Difficulty(7);
  EXPECT_EQ(Key("Mirelda", "Difficulty"), "7");
  s.AnySpelling(true);
  EXPECT_EQ(Key("Mirelda", "AnySpelling"), "True");
  s.KanaInput(true);
  EXPECT_EQ(Key("Mirelda", "KanaInput"), "True");
  s.WeakKeys(true);
  EXPECT_EQ(Key("Mirelda", "WeakKeys"), "True");
  s.TextOrder(true);
  EXPECT_EQ(Key("Mirelda", "TextOrder"), "True");
  s.PaceMarker(true);
  EXPECT_EQ(Key("Mirelda", "PaceMarker"), "True");
  s.DailyGoal(0);
  EXPECT_EQ(Key("Mirelda", "DailyGoal"), "0");
  s.AnySpellingTold(true);
  EXPECT_EQ(Key("Mirelda", "AnySpellingTold"), "True");

  const clsSetup again = Open();
  EXPECT_TRUE(again.PaceMarker());
  EXPECT_EQ(again.DailyGoal(), 0);
  EXPECT_TRUE(again.AnySpellingTold());
  EXPECT_TRUE(again.AnySpelling());
  EXPECT_TRUE(again.KanaInput());
  EXPECT_TRUE(again.WeakKeys());
  EXPECT_TRUE(again.TextOrder());
  EXPECT_EQ(again.ZanTime(), 90);
  EXPECT_EQ(again.ForeColor(), 16711680);
  EXPECT_EQ(again.BackColor(), static_cast<int32_t>(0x8000000F));
  EXPECT_EQ(again.Difficulty(), 7);
}

TEST_F(SetupTest, SwitchesAreOnOnlyForExactlyTrue) {
  for (const auto& [text, on] :
       {std::pair{"True", true}, {"true", false}, {"TRUE", false}, {"1", false}}) {
    WriteBytes(Ini(), std::string("[Mirelda]\nSoundOn=") + text + "\nAnySpelling=" + text +
                          "\nKanaInput=" + text + "\nWeakKeys=" + text + "\nTextOrder=" + text +
                          "\nPaceMarker=" + text + "\n");
    EXPECT_EQ(Open().SoundOnOff(), on) << text;
    EXPECT_EQ(Open().PaceMarker(), on) << text;
    EXPECT_EQ(Open().AnySpelling(), on) << text;
    EXPECT_EQ(Open().KanaInput(), on) << text;
    EXPECT_EQ(Open().WeakKeys(), on) << text;
    EXPECT_EQ(Open().TextOrder(), on) << text;
  }
}

// "FingerGuide": off for an ordinary game unless the file says "True"; the course shows the
// guide unless the file says "False". A value that is neither counts as none, and reading it
// writes nothing.
TEST_F(SetupTest, TheFingerGuideIsOnWhereTheFileSaysOrTheGameKindDefaults) {
  using Game = clsSetup::GuideGame;
  const struct {
    const char* file;
    std::optional<bool> setting;
    bool ordinary, course;
  } cases[] = {
      {"", std::nullopt, false, true},
      {"[Mirelda]\nFingerGuide=True\n", true, true, true},
      {"[Mirelda]\nFingerGuide=False\n", false, false, false},
      {"[Mirelda]\nfingerguide = True \n", true, true, true},
      {"[Mirelda]\nFingerGuide=true\n", std::nullopt, false, true},
      {"[Mirelda]\nFingerGuide=1\n", std::nullopt, false, true},
      {"[Mirelda]\nFingerGuide=\n", std::nullopt, false, true},
      {"[KeySetup]\nFingerGuide=True\n", std::nullopt, false, true},
  };
  for (const auto& c : cases) {
    WriteBytes(Ini(), c.file);
    const clsSetup s = Open();
    EXPECT_EQ(s.FingerGuideSetting(), c.setting) << c.file;
    EXPECT_EQ(s.FingerGuide(), c.ordinary) << c.file;
    EXPECT_EQ(s.FingerGuideShown(Game::Ordinary), c.ordinary) << c.file;
    EXPECT_EQ(s.FingerGuideShown(Game::Course), c.course) << c.file;
    EXPECT_EQ(ReadBytes(Ini()), c.file);
  }

  // Set by the player, it holds for both kinds and is in the file.
  WriteBytes(Ini(), "[Mirelda]\nFingerGuide=yes\n");
  clsSetup s = Open();
  s.FingerGuide(false);
  EXPECT_EQ(Key("Mirelda", "FingerGuide"), "False");
  EXPECT_FALSE(s.FingerGuideShown(Game::Course));
  s.FingerGuide(true);
  EXPECT_EQ(Key("Mirelda", "FingerGuide"), "True");
  EXPECT_EQ(Open().FingerGuideSetting(), true);
}

// A course target that is no whole number from 60 to 600 reads as 150, and the file keeps it
// until a new target is stored.
TEST_F(SetupTest, ACourseTargetOutOfRangeOrNoNumberIsTheDefaultAndStaysInTheFile) {
  const std::pair<const char*, int16_t> cases[] = {
      {"", 150},    {"60", 60},   {"600", 600},  {" 200 ", 200}, {"59", 150},
      {"601", 150}, {"abc", 150}, {"120x", 150}, {"-150", 150},  {"99999999999", 150}};
  for (const auto& [text, target] : cases) {
    const std::string file = std::string("[Mirelda]\nCourseTarget=") + text + "\n";
    WriteBytes(Ini(), file);
    EXPECT_EQ(Open().CourseTarget(), target) << text;
    EXPECT_EQ(ReadBytes(Ini()), file);
  }
  clsSetup s = Open();
  s.CourseTarget(240);
  EXPECT_EQ(Key("Mirelda", "CourseTarget"), "240");
  EXPECT_EQ(Open().CourseTarget(), 240);
}

TEST_F(SetupTest, KeySetupWritesEveryKeyInOrderAndReadsBackFromMemory) {
  clsSetup s = Open();
  std::vector<std::string> keys(21);
  for (int i = 0; i < 21; ++i) keys[i] = std::string("v").append(std::to_string(i));
  s.SetKeySetup(keys);
  // The whole file is compared, which fixes the order and the numbering: keys count from 1 and
  // values from 0, so Key1 holds v0 and Key21 holds v20.
  std::string expected = "[KeySetup]\n";
  for (int i = 0; i < 21; ++i)
    expected += "Key" + std::to_string(i + 1) + "=v" + std::to_string(i) + "\n";
  EXPECT_EQ(ReadBytes(Ini()), expected);
  // With the file gone, the getter can only be answering from memory. The file is then put back to
  // test reading it.
  std::filesystem::remove(Ini());
  EXPECT_EQ(s.GetKeySetup(), keys);
  WriteBytes(Ini(), expected);
  EXPECT_EQ(Open().GetKeySetup(), keys);
}

TEST_F(SetupTest, HiScoreTableShiftsRowsWholeAndKeepsOlderTiesAbove) {
  WriteBytes(Ini(),
             "[HiScore]\nScore1=500\nHolder1=a\nDate1=2001/01/01 01:01\n"
             "Score2=400\nHolder2=b\nDate2=2002/02/02 02:02\n"
             "Score3=300\nHolder3=c\nDate3=2003/03/03 03:03\n"
             "Score4=200\nHolder4=d\nDate4=2004/04/04 04:04\n"
             "Score5=100\nHolder5=e\nDate5=2005/05/05 05:05\n");
  clsSetup s = Open();
  // The new 300 goes below the older 300 at rank 3. The 200 moves from rank 4 to 5 with its holder
  // and date, and the 100 leaves the table.
  EXPECT_EQ(s.SetHiScore(300), 4);
  EXPECT_EQ(s.HiScore(3), 300);
  EXPECT_EQ(s.HiScoreHolder(3), "2003/03/03 c");
  EXPECT_EQ(s.HiScore(4), 300);
  EXPECT_EQ(s.HiScoreHolder(4), "2003/02/23 d");  // holder stays until it is set
  EXPECT_EQ(s.HiScore(5), 200);
  EXPECT_EQ(s.HiScoreHolder(5), "2004/04/04 d");
  // HiScoreHolder shows no time of day, so the minute is checked in the file itself.
  EXPECT_EQ(Key("HiScore", "Date4"), "2003/02/23 15:34");
  EXPECT_EQ(Key("HiScore", "Score5"), "200");

  // Comparing the bytes before and after shows that a refused score causes no change in the file
  // at all.
  const std::string before = ReadBytes(Ini());
  EXPECT_EQ(s.SetHiScore(50), -1);
  EXPECT_EQ(s.SetHiScore(200), -1);  // equal to the lowest does not enter
  EXPECT_EQ(ReadBytes(Ini()), before);
}

TEST_F(SetupTest, EmptyTableTakesAnyPositiveScoreAndNoZero) {
  clsSetup s = Open();
  // Missing rows read as score 0, and a score must be higher than a row to take its place. So 0 is
  // refused and 1 goes straight to rank 1.
  EXPECT_EQ(s.SetHiScore(0), -1);
  EXPECT_FALSE(std::filesystem::exists(Ini()));
  EXPECT_EQ(s.SetHiScore(1), 1);
}

TEST_F(SetupTest, HolderNamesSurviveARestartWholeEvenWhenEmptyOrLong) {
  clsSetup s = Open();
  ASSERT_EQ(s.SetHiScore(10), 1);
  // The 20 pushes the 10 down to rank 2, and only the 20 is still remembered as unnamed. The first
  // name below therefore goes through that record, the second directly to rank 2.
  ASSERT_EQ(s.SetHiScore(20), 1);
  const std::string longName = "とても長い名前のプレイヤーさん";  // far beyond 16 bytes
  s.SetHiScoreHolder(1, longName);
  s.SetHiScoreHolder(2, "");
  EXPECT_EQ(Key("HiScore", "Holder2"), "");

  clsSetup again = Open();
  EXPECT_EQ(again.HiScoreHolder(1), "2003/02/23 " + longName);
  EXPECT_EQ(again.HiScoreHolder(2), "2003/02/23 ");
  // The minute of a stored date survives a restart and a further entry.
  now = {2004, 1, 1, 9, 0};
  // The 15 lands between 20 and 10, so the 10 moves to rank 3. Date3 must then carry the old
  // minute, which a shift or rewrite could have lost.
  ASSERT_EQ(again.SetHiScore(15), 2);
  EXPECT_EQ(Key("HiScore", "Date1"), "2003/02/23 15:34");
  EXPECT_EQ(Key("HiScore", "Date3"), "2003/02/23 15:34");
}

TEST_F(SetupTest, RankOutsideOneToFiveThrowsAndChangesNothing) {
  clsSetup s = Open();
  // These are the two values just outside the range and a negative one, which is also what
  // SetHiScore returns for a score that did not rank.
  for (const int16_t bad : {int16_t{0}, int16_t{6}, int16_t{-1}}) {
    EXPECT_THROW(s.HiScore(bad), std::out_of_range);
    EXPECT_THROW(s.HiScoreHolder(bad), std::out_of_range);
    EXPECT_THROW(s.SetHiScoreHolder(bad, "x"), std::out_of_range);
  }
  EXPECT_FALSE(std::filesystem::exists(Ini()));
}

TEST_F(SetupTest, HandEditedValuesFallBackWithoutSpoilingTheRest) {
  // 40000 and -40000 do not fit in 16 bits, so both fall back. 30 February does not exist, but
  // 2020 is a leap year and its 29th is kept. A bad date costs neither the score nor the holder of
  // its row.
  WriteBytes(Ini(),
             "[Mirelda]\nZanTime=40000\nDifficulty=-40000\nForeColor=255\n"
             "[HiScore]\nScore1=77\nHolder1=x\nDate1=yesterday\n"
             "Score2=66\nHolder2=y\nDate2=2020/2/30 10:00\nScore3=55\nDate3=2020/2/29 9:05\n");
  const clsSetup s = Open();
  EXPECT_EQ(s.ZanTime(), 60);
  EXPECT_EQ(s.Difficulty(), 1);
  EXPECT_EQ(s.ForeColor(), 255);
  EXPECT_EQ(s.HiScore(1), 77);
  EXPECT_EQ(s.HiScoreHolder(1), "1970/01/01 x");
  EXPECT_EQ(s.HiScoreHolder(2), "1970/01/01 y");
  EXPECT_EQ(s.HiScoreHolder(3), "2020/02/29 Err");
}

// A daily goal that is no whole number of minutes in a day reads as 10; the file stays as the
// player wrote it.
TEST_F(SetupTest, ADailyGoalThatCannotBeReadIsTheDefault) {
  for (const auto& [text, goal] : {std::pair{"25", 25},
                                   {" 0 ", 0},
                                   {"1440", 1440},
                                   {"1441", 10},
                                   {"-5", 10},
                                   {"12abc", 10},
                                   {"ten", 10},
                                   {"", 10},
                                   {"99999999999", 10},
                                   {"+5", 10}}) {
    const std::string file = std::string("[Mirelda]\nDailyGoal=") + text + "\n";
    WriteBytes(Ini(), file);
    EXPECT_EQ(Open().DailyGoal(), goal) << text;
    EXPECT_EQ(ReadBytes(Ini()), file);
  }
}

TEST_F(SetupTest, AFailedWriteKeepsTheValueInMemoryAndTellsTheHandler) {
  // The folder "gone" is never created, so every write of this object fails.
  clsSetup s(dir.File("gone/Mirelda.ini"));
  int calls = 0;
  std::string reportedPath;
  s.SetWriteErrorHandler([&](const std::string& path, const std::string&) {
    ++calls;
    reportedPath = path;
  });
  s.ZanTime(45);
  EXPECT_EQ(s.ZanTime(), 45);
  EXPECT_EQ(s.SetHiScore(10), 1);
  EXPECT_EQ(s.HiScore(1), 10);
  // One call comes from ZanTime and one from SetHiScore, which still ranks the score in memory.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reportedPath, dir.File("gone/Mirelda.ini"));
}

TEST_F(SetupTest, ALineBreakInANameBecomesABlankAndSetsNothingElse) {
  clsSetup s = Open();
  ASSERT_EQ(s.SetHiScore(10), 1);
  // Each line-break character becomes one blank, so "\r\n" leaves two. Written unchanged, the text
  // would have started a new section and set Difficulty to 9, which the reopened object rules out.
  s.SetHiScoreHolder(1, "Bob\n[Mirelda]\r\nDifficulty=9");
  EXPECT_EQ(s.HiScoreHolder(1), "2003/02/23 Bob [Mirelda]  Difficulty=9");
  const clsSetup again = Open();
  EXPECT_EQ(again.Difficulty(), 1);
  EXPECT_EQ(again.HiScoreHolder(1), "2003/02/23 Bob [Mirelda]  Difficulty=9");
}

// Each score of the table is stored with its own holder, or with none while it has none yet:
// whatever the file's encoding can hold, and whichever write fails.
TEST_F(SetupTest, AScoreIsNeverStoredWithAnotherHolder) {
  WriteBytes(Ini(), "[HiScore]\r\nScore1=5\r\nHolder1=\x8e\x52\x93\x63\r\n");  // 山田 in Shift-JIS
  {
    clsSetup s = Open();
    // The 5 moves to rank 2 together with its holder. It has no date in the file, hence the 1970
    // date expected further down.
    ASSERT_EQ(s.SetHiScore(10), 1);
    EXPECT_EQ(Key("HiScore", "Holder1"), "");  // not 山田's, whose row moved down
    EXPECT_EQ(Key("HiScore", "Holder2"), "山田");
    s.SetHiScoreHolder(1, "Jürgen");  // no Shift-JIS form
    // This entry reads the table back from the file, so the 10 moves to rank 2 under the name as
    // the file could store it, "J?rgen".
    ASSERT_EQ(s.SetHiScore(16), 1);
    s.SetHiScoreHolder(1, "Taro");
  }
  clsSetup s = Open();
  EXPECT_EQ(s.HiScore(1), 16);
  EXPECT_EQ(s.HiScoreHolder(1), "2003/02/23 Taro");
  EXPECT_EQ(s.HiScore(2), 10);
  EXPECT_EQ(s.HiScoreHolder(2), "2003/02/23 J?rgen");
  EXPECT_EQ(s.HiScore(3), 5);
  EXPECT_EQ(s.HiScoreHolder(3), "1970/01/01 山田");

  // The table cannot be written when the score enters, but can when it is named: the file
  // gets the whole new table, not the new name on the old score.
  int failures = 0;
  s.SetWriteErrorHandler([&](const std::string&, const std::string&) { ++failures; });
  const std::string before = ReadBytes(Ini());
  // A read-only file makes the write fail: the 20 has rank 1 in memory while the file still starts
  // with 16.
  chmod(Ini().c_str(), 0444);
  ASSERT_EQ(s.SetHiScore(20), 1);
  EXPECT_EQ(ReadBytes(Ini()), before);
  chmod(Ini().c_str(), 0644);
  // The search finds no row with the 20 in the file, so the score is entered again at rank 1 and
  // named in the same write.
  s.SetHiScoreHolder(1, "Hana");
  // Only the first write failed; a second failure would mean that the name had not been stored
  // either.
  EXPECT_EQ(failures, 1);
  const clsSetup again = Open();
  for (int16_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(again.HiScore(r), s.HiScore(r)) << r;
    EXPECT_EQ(again.HiScoreHolder(r), s.HiScoreHolder(r)) << r;
  }
  EXPECT_EQ(again.HiScoreHolder(1), "2003/02/23 Hana");
  EXPECT_EQ(again.HiScoreHolder(2), "2003/02/23 Taro");
}

// Two programs on one folder: a best score goes into the table as the file holds it at that
// moment, and its name goes to its own row, wherever the other program's scores moved it.
TEST_F(SetupTest, TwoProgramsOnOneFileKeepEachOthersScores) {
  // Both orders are needed: in one the later score goes below the stored row, in the other it goes
  // above and has to move that row with its name.
  for (const bool higherFirst : {true, false}) {
    SCOPED_TRACE(higherFirst ? "12 then 4" : "4 then 12");
    std::filesystem::remove(Ini());
    clsSetup a = Open();
    // Both objects are opened before any score exists, so each starts with an empty table in
    // memory. Ranked against that, the 4 would wrongly take rank 1.
    clsSetup b = Open();
    if (higherFirst) {
      ASSERT_EQ(a.SetHiScore(12), 1);
      a.SetHiScoreHolder(1, "A");
      EXPECT_EQ(b.SetHiScore(4), 2);  // below the 12 that a stored meanwhile
      b.SetHiScoreHolder(2, "B");
    } else {
      ASSERT_EQ(b.SetHiScore(4), 1);
      b.SetHiScoreHolder(1, "B");
      EXPECT_EQ(a.SetHiScore(12), 1);
      a.SetHiScoreHolder(1, "A");
    }
    const clsSetup again = Open();
    EXPECT_EQ(again.HiScore(1), 12);
    EXPECT_EQ(again.HiScoreHolder(1), "2003/02/23 A");
    EXPECT_EQ(again.HiScore(2), 4);
    EXPECT_EQ(again.HiScoreHolder(2), "2003/02/23 B");
    EXPECT_EQ(again.HiScore(3), 0);
    // The program that wrote last shows the table as the file holds it.
    const clsSetup& last = higherFirst ? b : a;
    EXPECT_EQ(last.HiScore(1), 12);
    EXPECT_EQ(last.HiScore(2), 4);
  }
}

TEST_F(SetupTest, ANameGoesToItsOwnScoreWhateverCameInBetween) {
  clsSetup a = Open();
  clsSetup b = Open();
  ASSERT_EQ(a.SetHiScore(12), 1);
  ASSERT_EQ(b.SetHiScore(20), 1);  // a's 12 moves to rank 2 before a names it
  // a still passes rank 1, where the 20 of b now stands. Score, date and empty holder identify the
  // 12 at rank 2, so the name goes there and the 20 stays unnamed until b names it.
  a.SetHiScoreHolder(1, "A");
  b.SetHiScoreHolder(1, "B");
  EXPECT_EQ(Key("HiScore", "Score1"), "20");
  EXPECT_EQ(Key("HiScore", "Holder1"), "B");
  EXPECT_EQ(Key("HiScore", "Score2"), "12");
  EXPECT_EQ(Key("HiScore", "Holder2"), "A");
  EXPECT_EQ(a.HiScoreHolder(2), "2003/02/23 A");

  // A score that beats the table a program still shows, but not the table in the file.
  clsSetup c = Open();
  for (const int32_t score : {30, 40, 50}) Enter(b, score, "B");
  // c was opened when the file held only 20 and 12, and by that table 11 would take rank 3. The
  // file now holds 50, 40, 30, 20, 12, so it is refused, and c shows the file's lowest score
  // afterwards.
  EXPECT_EQ(c.SetHiScore(11), -1);
  EXPECT_EQ(c.HiScore(5), 12);
  // A score pushed out of the table before it is named leaves the other names alone.
  ASSERT_EQ(c.SetHiScore(15), 5);
  // The 60 makes the table 60, 50, 40, 30, 20, which drops the unnamed 15. When c names it, the
  // score is neither found nor able to rank again, so nothing is written.
  Enter(b, 60, "B");
  c.SetHiScoreHolder(5, "C");
  const clsSetup again = Open();
  for (int16_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(again.HiScoreHolder(r), "2003/02/23 B") << r;
  }
  EXPECT_EQ(again.HiScore(5), 20);
}

// Programs that write at the same moment take turns: every score of both is weighed against
// the other's, and other settings written meanwhile stay.
TEST_F(SetupTest, WritersAtTheSameTimeLoseNothing) {
  clsSetup a = Open();
  clsSetup b = Open();
  std::thread other([&] {
    // The thread uses b alone and the main thread a alone; what they share is the file. Entering
    // and naming are separate updates, so a score from the other side can land between them.
    for (int32_t score = 2; score <= 40; score += 2) Enter(b, score, "B");
  });
  for (int32_t score = 1; score <= 39; score += 2) {
    Enter(a, score, "A");
    // Writing a plain setting between scores checks that neither kind of write restores old
    // contents of the other.
    a.ZanTime(static_cast<int16_t>(score));
  }
  other.join();
  const clsSetup again = Open();
  for (int16_t r = 1; r <= 5; ++r) {
    // The five best of 1 to 40 are 40 down to 36, which is 41 - r. Odd ranks hold even scores, and
    // those came from b.
    EXPECT_EQ(again.HiScore(r), 41 - r) << r;
    EXPECT_EQ(again.HiScoreHolder(r), r % 2 == 1 ? "2003/02/23 B" : "2003/02/23 A") << r;
  }
  EXPECT_EQ(again.ZanTime(), 39);
}

// Settings set together are in memory at once and reach the file in one replacement of it,
// into the file as it is then: what another program wrote meanwhile stays.
TEST_F(SetupTest, SettingsSetTogetherReplaceTheFileOnce) {
  clsSetup s = Open();
  s.ZanTime(60);
  FileReplacements replacements(dir.path(), "Mirelda.ini");
  {
    clsSetup::WriteTogether together(s);
    s.SetKeySetup(std::vector<std::string>(21, "shi"));
    s.ZanTime(90);
    {
      const clsSetup::WriteTogether inner(s);  // holds nothing back of its own
      s.SoundOnOff(true);
    }
    EXPECT_EQ(s.ZanTime(), 90);
    EXPECT_TRUE(s.SoundOnOff());
    EXPECT_EQ(Key("Mirelda", "ZanTime"), "60");
    clsSetup other = Open();
    Enter(other, 700, "other");
    other.WeakKeys(true);
    other.SoundOnOff(false);
    replacements.Count();
    together.Write();
    EXPECT_EQ(replacements.Count(), 1);
  }
  EXPECT_EQ(replacements.Count(), 0);  // written once only
  const clsSetup onFile = Open();
  EXPECT_EQ(onFile.GetKeySetup(), std::vector<std::string>(21, "shi"));
  EXPECT_EQ(onFile.ZanTime(), 90);
  EXPECT_TRUE(onFile.SoundOnOff());  // set later than the other's
  EXPECT_TRUE(onFile.WeakKeys());
  EXPECT_EQ(onFile.HiScoreHolder(1), "2003/02/23 other");

  // Left without Write (a store that threw), they are written as it ends; a failure is told once.
  clsSetup lost(dir.File("gone/Mirelda.ini"));
  int calls = 0;
  lost.SetWriteErrorHandler([&](const std::string&, const std::string&) { ++calls; });
  {
    const clsSetup::WriteTogether together(s);
    const clsSetup::WriteTogether failing(lost);
    s.ZanTime(45);
    lost.ZanTime(45);
    lost.Difficulty(3);
  }
  EXPECT_EQ(Open().ZanTime(), 45);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(replacements.Count(), 1);
}

TEST_F(SetupTest, AFileInNeitherEncodingIsNamedAndNeverWritten) {
  const std::string bytes = "[Mirelda]\nZanTime=90\n\x81\x20\xff\n";
  WriteBytes(Ini(), bytes);
  clsSetup s = Open();
  EXPECT_NE(s.ReadError().find(Ini()), std::string::npos) << s.ReadError();
  // The line ZanTime=90 is readable by itself, yet the default applies: unreadable bytes elsewhere
  // cause the file to be refused as a whole.
  EXPECT_EQ(s.ZanTime(), 60);
  int failures = 0;
  s.SetWriteErrorHandler([&](const std::string&, const std::string&) { ++failures; });
  s.ZanTime(30);
  EXPECT_EQ(failures, 1);
  // The refused write must leave every byte as it was, including those that could not be read.
  EXPECT_EQ(ReadBytes(Ini()), bytes);
  EXPECT_EQ(Open().ReadError().empty(), false);
  std::filesystem::remove(Ini());
  // A file that does not exist is no read error; the defaults then apply without a message.
  EXPECT_EQ(Open().ReadError(), "");
}

TEST(DateTimeText, ParsesWithOrWithoutLeadingZerosAndRejectsNonsense) {
  EXPECT_EQ(ParseDateTime("1970/1/1 00:00"), (DateTime{1970, 1, 1, 0, 0}));
  EXPECT_EQ(ParseDateTime("2003/02/23 15:34"), (DateTime{2003, 2, 23, 15, 34}));
  // Without a time the result is midnight, from the defaults of DateTime.
  EXPECT_EQ(ParseDateTime("2003/2/3"), (DateTime{2003, 2, 3, 0, 0}));
  EXPECT_EQ(ParseDateTime("2000/2/29 23:59"), (DateTime{2000, 2, 29, 23, 59}));
  // 1900 is no leap year, being divisible by 100 but not by 400, whereas 2000 above is one. The
  // last three entries show that a sign is refused in the month, the hour and the minute.
  for (const char* bad : {"", "2003/13/01 00:00", "2003/02/23 24:00", "2003-02-23 15:34",
                          "2003/02/23 15:34x", "abc", "2003/02/29", "1900/2/29", "2003/4/31",
                          "0/1/1", "10000/1/1", "2003/-1/1", "2003/1/1 -1:00", "2003/1/1 1:-5"}) {
    EXPECT_EQ(ParseDateTime(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(FormatDateTime({2003, 2, 3, 5, 4}), "2003/02/03 05:04");
  EXPECT_EQ(FormatDate({2003, 2, 3, 5, 4}), "2003/02/03");
}

}  // namespace
}  // namespace orvanta
