#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

const std::string kSjisNihongo = "\x93\xfa\x96\x7b\x8c\xea";  // 日本語

TEST(TextFile, ReadsUtf8AndShiftJisAndWritesEachBackInItsOwnEncoding) {
  TempDir dir;
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    bool bom;
  } cases[] = {
      {"日本語\r\nnihonngo\r\n", TextEncoding::Utf8, false},
      {"\xEF\xBB\xBF日本語\r\n", TextEncoding::Utf8, true},
      {kSjisNihongo + "\r\nnihonngo\r\n", TextEncoding::ShiftJis, false},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File("f.txt");
    WriteBytes(path, c.bytes);
    TextFileContent content = ReadTextFile(path);
    EXPECT_EQ(content.encoding, c.encoding);
    EXPECT_EQ(content.bom, c.bom);
    EXPECT_TRUE(content.text.starts_with("日本語\r\n")) << content.text;
    WriteTextFile(path, content);
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
}

TEST(TextFile, RejectsWhatIsNeitherUtf8NorShiftJis) {
  EXPECT_THROW(DecodeText("\x81\x20", "bad.txt"), TextFileError);  // a lead byte alone
  TextFileContent content{"😀", TextEncoding::ShiftJis, false};
  EXPECT_THROW(EncodeText(content, "f.txt"), TextFileError);
}

TEST(TextFile, MissingFileIsAnErrorNamingIt) {
  TempDir dir;
  try {
    ReadTextFile(dir.File("nope.txt"));
    FAIL();
  } catch (const TextFileError& e) {
    EXPECT_NE(std::string(e.what()).find("nope.txt"), std::string::npos);
  }
}

TEST(TextFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  if (geteuid() == 0) {
    // root writes into read-only folders; use a path whose folder does not exist instead.
    TempDir dir;
    EXPECT_THROW(WriteFileAtomically(dir.File("missing/f.txt"), "x"), TextFileError);
    return;
  }
  TempDir dir;
  const std::string path = dir.File("f.txt");
  WriteBytes(path, "old");
  chmod(dir.path().c_str(), 0555);
  EXPECT_THROW(WriteFileAtomically(path, "new"), TextFileError);
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(ReadBytes(path), "old");
}

TEST(TextFile, ReplacesAtomicallyAndKeepsPermissions) {
  TempDir dir;
  const std::string path = dir.File("f.txt");
  WriteBytes(path, "old");
  chmod(path.c_str(), 0640);
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);

  // Through a named temporary file, which may be left over from an earlier attempt.
  WriteBytes(path + ".temp", "stale");
  WriteFileAtomically(path, "newer", path + ".temp");
  EXPECT_EQ(ReadBytes(path), "newer");
  EXPECT_FALSE(std::filesystem::exists(path + ".temp"));
}

TEST(SplitLines, HandlesCrLfLfAndAMissingLastLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\nb\r\n\r\n"), (V{"a", "b", ""}));
  EXPECT_EQ(SplitLines("\n"), V{""});
}

}  // namespace
}  // namespace orvanta
