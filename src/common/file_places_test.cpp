/*
 * Tests how the game chooses and prepares the folders of the player's files, one stage at a time.
 * The decision is checked as a table, with a set of paths standing in for the disk. The
 * preparation runs on real temporary folders, through a fixture that fills in FilePlaces by hand
 * and so skips the decision. The start-up tests run both stages through SetUpFilePlaces and look
 * at the result through the path functions. They change state of the whole process (HOME, the
 * program folder, the kept places), so their closing lines must run before another test relies on
 * it.
 */
#include "common/file_places.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "common/modCommon.h"
#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(DecideFilePlaces, PortableFolderOrPerUserFolders) {
  struct Case {
    const char* what;
    // Filled by position: exeDir, exeDirWritable, home, xdgConfigHome, xdgDataHome. Nearly all are
    // strings, so a field moved in the struct would still compile here and change what a row
    // means.
    PlaceFacts facts;
    // The only paths that exist. They must be spelled as the decision asks for them, already
    // normalised: for /usr/bin it looks up /usr/share/orvanta, not /usr/bin/../share/orvanta.
    std::set<std::string> present;
    // By position too: portable, settingsDir, wordsDir, shippedDir, soundPlayer, soundDir.
    FilePlaces expected;
  } cases[] = {
      {"writable folder of its own: everything beside the program",
       {"/media/stick/Orvanta", true, "/home/p", "", ""},
       {},
       {true, "/media/stick/Orvanta", "/media/stick/Orvanta", "/media/stick/Orvanta",
        "/media/stick/Orvanta/Sonello", "/media/stick/Orvanta"}},
      {"installed: XDG defaults under the home folder, Sonello in libexec",
       {"/usr/bin", false, "/home/p", "", ""},
       {"/usr/share/orvanta"},
       {false, "/home/p/.config/orvanta", "/home/p/.local/share/orvanta", "/usr/share/orvanta",
        "/usr/libexec/orvanta/Sonello", "/usr/share/orvanta"}},
      {"installed in a writable prefix (root, or a prefix in the home folder) is still per user",
       {"/home/p/.local/bin", true, "/home/p", "", ""},
       {"/home/p/.local/share/orvanta"},
       {false, "/home/p/.config/orvanta", "/home/p/.local/share/orvanta",
        "/home/p/.local/share/orvanta", "/home/p/.local/libexec/orvanta/Sonello",
        "/home/p/.local/share/orvanta"}},
      {"absolute XDG folders are taken",
       {"/usr/bin", false, "/home/p", "/cfg", "/dat"},
       {"/usr/share/orvanta"},
       {false, "/cfg/orvanta", "/dat/orvanta", "/usr/share/orvanta", "/usr/libexec/orvanta/Sonello",
        "/usr/share/orvanta"}},
      {"relative XDG folders are ignored",
       {"/usr/bin", false, "/home/p", "cfg", "dat"},
       {"/usr/share/orvanta"},
       {false, "/home/p/.config/orvanta", "/home/p/.local/share/orvanta", "/usr/share/orvanta",
        "/usr/libexec/orvanta/Sonello", "/usr/share/orvanta"}},
      {"read-only portable folder: shipped files and sound beside the program",
       {"/cdrom/Orvanta", false, "/home/p", "", ""},
       {"/cdrom/Orvanta/Sonello", "/cdrom/Orvanta/OK.wav"},
       {false, "/home/p/.config/orvanta", "/home/p/.local/share/orvanta", "/cdrom/Orvanta",
        "/cdrom/Orvanta/Sonello", "/cdrom/Orvanta"}},
      {"no home folder at all: files stay where they were shipped",
       {"/usr/bin", false, "", "", ""},
       {"/usr/share/orvanta"},
       {false, "/usr/bin", "/usr/share/orvanta", "/usr/share/orvanta",
        "/usr/libexec/orvanta/Sonello", "/usr/share/orvanta"}},
  };
  for (const Case& c : cases) {
    const FilePlaces got = DecideFilePlaces(
        c.facts, [&c](const std::string& path) { return c.present.contains(path); });
    // The rows share the checks below, so only this text tells which row failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(got.portable, c.expected.portable);
    EXPECT_EQ(got.settingsDir, c.expected.settingsDir);
    EXPECT_EQ(got.wordsDir, c.expected.wordsDir);
    EXPECT_EQ(got.shippedDir, c.expected.shippedDir);
    EXPECT_EQ(got.soundPlayer, c.expected.soundPlayer);
    EXPECT_EQ(got.soundDir, c.expected.soundDir);
  }
}

// An installed layout on disk: five shipped words files, and player's folders that are named but
// not yet made, parents included. No settings file is shipped; a test that needs one writes it
// first.
class PrepareFilePlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_Shipped);
    for (int level = 1; level <= 5; ++level) {
      WriteBytes(m_Shipped + "/Words" + std::to_string(level) + ".txt", "shipped\r\nsi\r\n");
    }
    // FilePlaces starts out portable, and PrepareFilePlaces returns at once for a portable folder.
    m_Places.portable = false;
    m_Places.settingsDir = m_Dir.File("config/orvanta");
    m_Places.wordsDir = m_Dir.File("data/orvanta");
    m_Places.shippedDir = m_Shipped;
  }

  // Declared before m_Shipped, whose initialiser calls File on it; members are initialised in the
  // order of their declaration.
  TempDir m_Dir;
  std::string m_Shipped = m_Dir.File("share/orvanta");
  FilePlaces m_Places;
};

TEST_F(PrepareFilePlacesTest, CopiesMissingFilesAndNeverReplacesThePlayersOwn) {
  WriteBytes(m_Shipped + "/Mirelda.ini", "[Mirelda]\r\nForeColor=255\r\n");
  EXPECT_TRUE(PrepareFilePlaces(m_Places).problems.empty());
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(ReadBytes(m_Places.wordsDir + "/Words" + std::to_string(level) + ".txt"),
              "shipped\r\nsi\r\n");
  }
  EXPECT_EQ(ReadBytes(m_Places.settingsDir + "/Mirelda.ini"), "[Mirelda]\r\nForeColor=255\r\n");

  // The player rewrites a words file and saves settings; a newer package ships new files.
  WriteBytes(m_Places.wordsDir + "/Words2.txt", "rewritten\r\nshi\r\n");
  WriteBytes(m_Places.settingsDir + "/Mirelda.ini", "[Mirelda]\r\nZanTime=30\r\n");
  // A removed copy counts as missing, so the second call brings this file back while the rewritten
  // Words2.txt next to it stays.
  fs::remove(m_Places.wordsDir + "/Words4.txt");
  WriteBytes(m_Shipped + "/Words2.txt", "newer\r\nsi\r\n");
  WriteBytes(m_Shipped + "/Mirelda.ini", "[Mirelda]\r\nForeColor=0\r\n");
  EXPECT_TRUE(PrepareFilePlaces(m_Places).problems.empty());
  EXPECT_EQ(ReadBytes(m_Places.wordsDir + "/Words2.txt"), "rewritten\r\nshi\r\n");
  EXPECT_EQ(ReadBytes(m_Places.settingsDir + "/Mirelda.ini"), "[Mirelda]\r\nZanTime=30\r\n");
  EXPECT_EQ(ReadBytes(m_Places.wordsDir + "/Words4.txt"), "shipped\r\nsi\r\n");
  for (const auto& entry : fs::directory_iterator(m_Places.wordsDir)) {
    EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();  // no side files left
  }
}

// Shipped on read-only media, say: the player's copies must still take the player's changes.
TEST_F(PrepareFilePlacesTest, CopiesOfReadOnlyShippedFilesCanBeWritten) {
  WriteBytes(m_Shipped + "/Mirelda.ini", "[Mirelda]\r\n");
  for (const auto& entry : fs::directory_iterator(m_Shipped)) {
    // Replaces the whole mode, so no write bit is left on the shipped files for a copy to inherit.
    fs::permissions(entry.path(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  EXPECT_TRUE(PrepareFilePlaces(m_Places).problems.empty());
  for (const std::string& copy :
       {m_Places.wordsDir + "/Words3.txt", m_Places.settingsDir + "/Mirelda.ini"}) {
    // The mode bit is looked at, since a trial write would succeed for root whatever the mode.
    EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none) << copy;
  }
}

// A shipped file that is absent is not a problem: CopyIfMissing returns before it writes or
// reports anything. The folder is still made, so a later save has somewhere to go.
TEST_F(PrepareFilePlacesTest, WithoutAStarterFileNoSettingsFileAppears) {
  EXPECT_TRUE(PrepareFilePlaces(m_Places).problems.empty());
  EXPECT_TRUE(fs::is_directory(m_Places.settingsDir));
  EXPECT_FALSE(fs::exists(m_Places.settingsDir + "/Mirelda.ini"));
}

// Settings and words are prepared independently, so the blocked settings folder does not keep the
// words files from being copied. Its starter file is not even tried, which leaves one problem.
TEST_F(PrepareFilePlacesTest, AFolderThatCannotBeMadeIsNamedAndNothingElseIsLost) {
  WriteBytes(m_Dir.File("config"), "a file where the folder should be");
  const PreparedPlaces prepared = PrepareFilePlaces(m_Places);
  ASSERT_EQ(prepared.problems.size(), 1u);
  EXPECT_NE(prepared.problems[0].find(m_Places.settingsDir), std::string::npos)
      << prepared.problems[0];
  EXPECT_TRUE(prepared.settingsNotKept);
  EXPECT_FALSE(prepared.shippedWords);
  EXPECT_EQ(ReadBytes(m_Dir.File("config")), "a file where the folder should be");
  EXPECT_TRUE(fs::exists(m_Places.wordsDir + "/Words5.txt"));
}

// Without a words folder of the player's, or with one that lacks a words file it could not
// get, the words are read where they were shipped: every level can still be played.
TEST_F(PrepareFilePlacesTest, WordsThePlayersFolderCannotHoldAreReadWhereTheyWereShipped) {
  WriteBytes(m_Dir.File("data"), "a file where the folder should be");
  PreparedPlaces prepared = PrepareFilePlaces(m_Places);
  EXPECT_EQ(m_Places.wordsDir, m_Shipped);
  EXPECT_TRUE(prepared.shippedWords);
  EXPECT_FALSE(prepared.settingsNotKept);
  ASSERT_EQ(prepared.problems.size(), 1u);  // the folder, not each file again
  // The path is spelled out because wordsDir already names the shipped folder by now.
  EXPECT_NE(prepared.problems[0].find(m_Dir.File("data/orvanta")), std::string::npos);

  // The folder is there but one copy cannot be made: a link leads it under a file.
  fs::remove(m_Dir.File("data"));
  // The call above redirected wordsDir to the shipped folder. Left so, the two would be equal and
  // the next call would skip the words altogether.
  m_Places.wordsDir = m_Dir.File("data/orvanta");
  fs::create_directories(m_Places.wordsDir);
  WriteBytes(m_Dir.File("blocker"), "a file");
  // exists follows the link and finds nothing below a plain file, so the copy is tried and fails,
  // for root as well.
  fs::create_symlink(m_Dir.File("blocker/Words3.txt"), m_Places.wordsDir + "/Words3.txt");
  prepared = PrepareFilePlaces(m_Places);
  EXPECT_EQ(m_Places.wordsDir, m_Shipped);
  EXPECT_TRUE(prepared.shippedWords);
  // The loop stops at level 3. Words1.txt and Words2.txt were copied by then, yet the folder is
  // given up as a whole rather than level by level.
  EXPECT_EQ(prepared.problems.size(), 1u);

  // Levels that were never shipped are no reason to leave the player's folder.
  m_Places.wordsDir = m_Dir.File("data/orvanta");
  // Removes the link itself, so level 3 can now be copied.
  fs::remove(m_Places.wordsDir + "/Words3.txt");
  // The last call stopped before level 5, so this file is now in neither folder, which counts as
  // complete.
  fs::remove(m_Shipped + "/Words5.txt");
  prepared = PrepareFilePlaces(m_Places);
  EXPECT_EQ(m_Places.wordsDir, m_Dir.File("data/orvanta"));
  EXPECT_FALSE(prepared.shippedWords);
  EXPECT_TRUE(prepared.problems.empty());
}

TEST_F(PrepareFilePlacesTest, APortableFolderIsLeftAsItIs) {
  m_Places.portable = true;
  EXPECT_TRUE(PrepareFilePlaces(m_Places).problems.empty());
  // These folders differ from the shipped one, so without the early return for a portable folder
  // they would have been made.
  EXPECT_FALSE(fs::exists(m_Places.settingsDir));
  EXPECT_FALSE(fs::exists(m_Places.wordsDir));
}

// The whole start-up on an installed layout in a temporary folder: the settings file and the
// words files are then found in the player's folders.
TEST(SetUpFilePlaces, InstalledLayoutPutsEveryPathInThePlayersFolders) {
  TempDir dir;
  fs::create_directories(dir.File("usr/bin"));
  // This folder beside bin marks the layout as installed, so it is not portable even though the
  // test can write to usr/bin.
  fs::create_directories(dir.File("usr/share/orvanta"));
  WriteBytes(dir.File("usr/share/orvanta/Words1.txt"), "a\r\na\r\n");
  const char* oldHome = std::getenv("HOME");
  // Copied because setenv may invalidate the pointer from getenv; afterwards oldHome only tells
  // whether HOME was set.
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", dir.File("home").c_str(), 1);
  // An absolute XDG path from the environment would win over the folders under HOME.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  SetProgramDir(dir.File("usr/bin"));

  EXPECT_TRUE(SetUpFilePlaces().problems.empty());
  EXPECT_EQ(SettingsFilePath(), dir.File("home/.config/orvanta/Mirelda.ini"));
  EXPECT_EQ(RecordsFilePath(), dir.File("home/.config/orvanta/Records.db"));
  EXPECT_EQ(WordsFilePath(1), dir.File("home/.local/share/orvanta/Words1.txt"));
  EXPECT_EQ(ReadBytes(WordsFilePath(1)), "a\r\na\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("home/.config/orvanta")));

  // The kept places would otherwise outlive this test and point into its temporary folder.
  ResetFilePlaces();
  SetProgramDir("");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  // With nothing kept, Places falls back to the program folder.
  EXPECT_EQ(SettingsFilePath(), AppFilePath("Mirelda.ini"));
}

// A program folder the player cannot write and a home where no folder can be made (here a
// file stands where the home should be, which stops root too): the game reads the words
// where they were shipped.
TEST(SetUpFilePlaces, WithNoPlaceToWriteTheShippedWordsAreRead) {
  TempDir dir;
  fs::create_directories(dir.File("usr/bin"));
  fs::create_directories(dir.File("usr/share/orvanta"));
  for (int level = 1; level <= 5; ++level) {
    WriteBytes(dir.File("usr/share/orvanta/Words" + std::to_string(level) + ".txt"), "a\na\n");
  }
  WriteBytes(dir.File("home"), "a file, not a folder");
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", dir.File("home").c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  SetProgramDir(dir.File("usr/bin"));

  const PreparedPlaces prepared = SetUpFilePlaces();
  EXPECT_TRUE(prepared.shippedWords);
  EXPECT_TRUE(prepared.settingsNotKept);
  for (int level = 1; level <= 5; ++level) {
    // WordsFilePath reads the kept places, so this also shows that SetUpFilePlaces keeps them
    // after the preparation has redirected wordsDir, not as first decided.
    EXPECT_EQ(WordsFilePath(level),
              dir.File("usr/share/orvanta/Words" + std::to_string(level) + ".txt"));
  }
  EXPECT_EQ(ReadBytes(dir.File("home")), "a file, not a folder");

  ResetFilePlaces();
  SetProgramDir("");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace orvanta
