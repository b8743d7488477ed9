/*
 * Checks the profile functions in two layers: the document alone, on text in memory, and then the
 * file functions, each test in a temporary folder of its own. Where a write succeeds, the raw
 * bytes of the file are compared, since encoding, line endings and untouched lines must survive
 * it. Unreadable files are checked for three things: the default comes back, the write reports a
 * failure, and the file is left alone.
 */
#include "settings/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using namespace std::string_literals;

TEST(ProfileDocument, MatchesSectionsAndKeysWithoutCaseAndIgnoresBlanks) {
  const ProfileDocument doc(
      "; settings\r\n[Mirelda]\r\n  ZanTime =  90  \r\nSoundOn=True\r\n"
      "[hiscore]\r\nHolder1=山田 太郎\r\nEmpty=\r\n");
  EXPECT_EQ(doc.Get("mirelda", "zantime"), "90");
  EXPECT_EQ(doc.Get("MIRELDA", "SoundOn"), "True");
  EXPECT_EQ(doc.Get("HiScore", "Holder1"), "山田 太郎");
  // The key exists, so Get gives an empty text where a missing key gives nullopt.
  EXPECT_EQ(doc.Get("HiScore", "Empty"), "");
  EXPECT_EQ(doc.Get("HiScore", "ZanTime"), std::nullopt);  // other section
  EXPECT_EQ(doc.Get("Nope", "ZanTime"), std::nullopt);
}

TEST(ProfileDocument, EditsInPlaceAndKeepsEverythingElse) {
  ProfileDocument doc("; keep me\r\n[A]\r\nx=1\r\n; inner comment\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  doc.Set("a", "Y", "20");   // existing key: replaced where it stands
  doc.Set("A", "new", "v");  // new key: after the last line of its section
  doc.Set("C", "k", "c");    // new section: at the end
  // The replaced line takes the spelling passed to Set, Y for y; new=v goes before the blank line
  // that ends section A, and [C] gets a blank line ahead of it.
  EXPECT_EQ(doc.Text(),
            "; keep me\r\n[A]\r\nx=1\r\n; inner comment\r\nY=20\r\nnew=v\r\n\r\n[B]\r\nz=3\r\n"
            "\r\n[C]\r\nk=c\r\n");
}

TEST(Profile, ReadsDefaultsUntilTheFirstWriteCreatesTheFile) {
  TempDir dir;
  const std::string path = dir.File("Mirelda.ini");
  EXPECT_EQ(GetPrivateProfileString("Mirelda", "SoundOn", "Err", path), "Err");
  EXPECT_EQ(GetPrivateProfileInt("Mirelda", "ZanTime", 60, path), 60);
  EXPECT_FALSE(std::filesystem::exists(path));

  EXPECT_EQ(WritePrivateProfileString("Mirelda", "ZanTime", "90", path), "");
  // A new file has no line ending to take over, so it gets LF.
  EXPECT_EQ(ReadBytes(path), "[Mirelda]\nZanTime=90\n");
  EXPECT_EQ(GetPrivateProfileInt("Mirelda", "ZanTime", 60, path), 90);
}

TEST(Profile, ReadsIntegersLikeTheClassicFunction) {
  TempDir dir;
  const std::string path = dir.File("x.ini");
  WriteBytes(path, "[S]\na=-42\nb=+7\nc=12abc\nd=abc\ne=\nf=99999999999999999999999\n");
  EXPECT_EQ(GetPrivateProfileInt("S", "a", 0, path), -42);
  EXPECT_EQ(GetPrivateProfileInt("S", "b", 0, path), 7);
  EXPECT_EQ(GetPrivateProfileInt("S", "c", 0, path), 12);
  EXPECT_EQ(GetPrivateProfileInt("S", "d", 5, path), 5);
  EXPECT_EQ(GetPrivateProfileInt("S", "e", 5, path), 5);
  // Too large for int64_t, so the default comes back instead of a clamped or wrapped number.
  EXPECT_EQ(GetPrivateProfileInt("S", "f", 5, path), 5);
}

TEST(Profile, KeepsAShiftJisFileInShiftJis) {
  TempDir dir;
  const std::string path = dir.File("x.ini");
  WriteBytes(path, "[HiScore]\r\nHolder1=\x8e\x52\x93\x63\r\n");  // 山田
  EXPECT_EQ(GetPrivateProfileString("HiScore", "Holder1", "", path), "山田");
  // The new value goes in as UTF-8 and must land in the file's own Shift-JIS, with the CR LF
  // endings kept.
  EXPECT_EQ(WritePrivateProfileString("HiScore", "Holder2", "太郎", path), "");
  EXPECT_EQ(ReadBytes(path),
            "[HiScore]\r\nHolder1=\x8e\x52\x93\x63\r\nHolder2=\x91\xbe\x98\x59\r\n");
}

TEST(Profile, AFailedWriteIsReportedAndChangesNothing) {
  TempDir dir;
  EXPECT_NE(WritePrivateProfileString("S", "k", "v", dir.File("no/such/folder.ini")), "");

  // A file that is no text at all is not overwritten.
  const std::string path = dir.File("binary.ini");
  const std::string garbage("\x81\x20\xff\xfe", 4);
  WriteBytes(path, garbage);
  EXPECT_NE(WritePrivateProfileString("S", "k", "v", path), "");
  EXPECT_EQ(ReadBytes(path), garbage);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", path), "dflt");
}

TEST(Profile, ALineBreakOrNulNeverEndsALineOfTheFile) {
  TempDir dir;
  const std::string path = dir.File("Mirelda.ini");
  // The s suffix makes a std::string of the full literal; taken as a plain C string it would end
  // at the NUL and lose the Y.
  const std::string name = "Bob\r\n[Mirelda]\nDifficulty=9\rX\0Y"s;
  EXPECT_EQ(WritePrivateProfileString("HiScore", "Holder1", name, path), "");
  EXPECT_EQ(WritePrivateProfileString("HiScore", "Key\n[A]", "v", path), "");
  EXPECT_EQ(ReadBytes(path), "[HiScore]\nHolder1=Bob  [Mirelda] Difficulty=9 X Y\nKey [A]=v\n");
  // The section text inside the name must not have become a section, so the key is still missing
  // and the default 1 comes back.
  EXPECT_EQ(GetPrivateProfileInt("Mirelda", "Difficulty", 1, path), 1);
}

TEST(Profile, WritesWhatShiftJisCannotHoldAsQuestionMarks) {
  TempDir dir;
  const std::string path = dir.File("x.ini");
  WriteBytes(path, "[HiScore]\r\nHolder1=\x8e\x52\x93\x63\r\n");  // 山田
  // The ü takes two bytes in UTF-8 but is one character, so one question mark is expected.
  EXPECT_EQ(WritePrivateProfileString("HiScore", "Holder2", "Jürgen", path), "");
  EXPECT_EQ(ReadBytes(path), "[HiScore]\r\nHolder1=\x8e\x52\x93\x63\r\nHolder2=J?rgen\r\n");
}

TEST(Profile, AFileThatCannotBeReadGivesDefaultsAndIsNotWritten) {
  TempDir dir;
  const std::string fifo = dir.File("fifo.ini");  // no writer: reading it would wait
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = dir.File("big.ini");  // 5 MB of NULs, sparse on disk
  WriteBytes(big, "[S]\nk=v\n");
  // The file still begins with a valid k=v, so a reader that stopped at the size limit instead of
  // refusing the file would return v and fail the check below.
  ASSERT_EQ(truncate(big.c_str(), 5 << 20), 0);
  const std::string sjisOrUtf8 = dir.File("neither.ini");
  WriteBytes(sjisOrUtf8, "[S]\nk=\x81\x20\xff\n");
  for (const std::string& path : {fifo, big, sjisOrUtf8}) {
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", path), "dflt") << path;
    EXPECT_NE(ProfileReadError(path).find(path), std::string::npos) << path;
    EXPECT_NE(WritePrivateProfileString("S", "k", "w", path), "") << path;
  }
  // Replacing the file would have left a regular file here.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(std::filesystem::file_size(big), 5u << 20);
  EXPECT_EQ(ReadBytes(sjisOrUtf8), "[S]\nk=\x81\x20\xff\n");
  EXPECT_EQ(ProfileReadError(dir.File("missing.ini")), "");
}

}  // namespace
}  // namespace orvanta
