/*
 * Exercises the text file functions on real files in fresh temporary folders, and the decoding,
 * encoding and line splitting on strings in memory. Files are prepared and checked with WriteBytes
 * and ReadBytes, which know nothing of encodings, so the checks do not depend on the functions
 * under test. Besides results, the writing tests look at what stays behind: the old bytes, the
 * mode bits, the links and the temporary file.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Two bytes for one character. The first byte, 0x93, cannot start a UTF-8 sequence, so the text is
// bound to be tried as Shift-JIS.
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
    // This holds for the second case too, so the mark has been taken off the text; only the bom
    // flag carries it until the file is written again.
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

TEST(TextFile, WritesWhatShiftJisCannotHoldAsQuestionMarks) {
  const TextFileContent content{"Jürgen 😀 日本語", TextEncoding::ShiftJis, false};
  // The ü takes two bytes in UTF-8 and the emoji four, yet one "?" stands for each, since the
  // conversion skips whole characters.
  EXPECT_EQ(EncodeText(content, "f.txt", Unencodable::Question), "J?rgen ? " + kSjisNihongo);
}

// The message names the file and says why in Japanese.
TEST(TextFile, MissingFileIsAnErrorNamingIt) {
  TempDir dir;
  try {
    ReadTextFile(dir.File("nope.txt"));
    FAIL();
  } catch (const TextFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              dir.File("nope.txt") + ": ファイルを開けません (ファイルかフォルダーがありません)");
  }
  try {
    // A folder that cannot be opened for the lock does not end the write; it fails when the
    // temporary file cannot be created there.
    WriteFileAtomically(dir.File("gone/f.txt"), "x");
    FAIL();
  } catch (const TextFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              dir.File("gone/f.txt") + ": 書き込めません (ファイルかフォルダーがありません)");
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
  // The file itself is still writable; what fails is creating the temporary file in a folder of
  // mode 0555.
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
  // The temporary file starts as 0600 and takes over the old mode before the rename, so 0640 comes
  // from the replaced file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);

  // Through one fixed temporary file, which may be left over from an interrupted attempt.
  WriteBytes(path + ".temp", "stale");
  // The temporary file is opened with O_EXCL, so the write succeeds only because the leftover is
  // unlinked first.
  WriteFileAtomically(path, "newer");
  EXPECT_EQ(ReadBytes(path), "newer");
  EXPECT_FALSE(std::filesystem::exists(path + ".temp"));
}

TEST(TextFile, ReadsOnlyRegularFilesOfBoundedSize) {
  TempDir dir;
  const std::string fifo = dir.File("fifo.txt");  // no writer: opening it for reading would wait
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = dir.File("big.txt");
  WriteBytes(big, std::string(1000, 'a'));
  const std::string zeroLink = dir.File("zero.txt");
  std::filesystem::create_symlink("/dev/zero", zeroLink);  // endless
  const struct {
    std::string path;
    size_t maxBytes;
    const char* why;
  } cases[] = {
      {fifo, kMaxTextFileBytes, "通常のファイルではありません"},
      {zeroLink, kMaxTextFileBytes, "通常のファイルではありません"},
      {dir.path(), kMaxTextFileBytes, "通常のファイルではありません"},
      {big, 999, "大きすぎます"},
  };
  for (const auto& c : cases) {
    try {
      ReadTextFile(c.path, c.maxBytes);
      ADD_FAILURE() << c.path << " was read";
    } catch (const TextFileError& e) {
      const std::string what = e.what();
      EXPECT_TRUE(what.starts_with(c.path + ": ファイルを読めません")) << what;
      EXPECT_NE(what.find(c.why), std::string::npos) << what;
    }
  }
  // The limit is inclusive: 1000 bytes pass at 1000 and were refused at 999 above.
  EXPECT_EQ(ReadTextFile(big, 1000).text.size(), 1000u);
}

TEST(TextFile, AFileWithoutWritePermissionIsNotReplacedEvenForRoot) {
  TempDir dir;
  const std::string path = dir.File("f.txt");
  WriteBytes(path, "old");
  chmod(path.c_str(), 0444);
  try {
    // With no write bit set, the check of the mode refuses the file before a temporary one is
    // made.
    WriteFileAtomically(path, "new");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const TextFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadBytes(path), "old");
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_FALSE(std::filesystem::exists(path + ".temp"));
}

TEST(TextFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  const std::string target = dir.File("real/f.txt");
  WriteBytes(target, "old");
  chmod(target.c_str(), 0600);
  const std::string link = dir.File("f.txt");
  std::filesystem::create_symlink("real/f.txt", link);  // relative, as links often are
  const std::string chain = dir.File("g.txt");
  std::filesystem::create_symlink("f.txt", chain);

  // g.txt leads to f.txt and that to real/f.txt. A relative target is resolved against the folder
  // of its link, so the temporary file belongs in real.
  WriteFileAtomically(chain, "new");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_symlink(chain));
  EXPECT_EQ(ReadBytes(target), "new");
  struct stat st {};
  stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The temporary file lay beside the file written, and is gone.
  EXPECT_FALSE(std::filesystem::exists(target + ".temp"));
  EXPECT_FALSE(std::filesystem::exists(link + ".temp"));

  // A link to a read-only file is refused like the file itself.
  chmod(target.c_str(), 0444);
  EXPECT_THROW(WriteFileAtomically(link, "newer"), TextFileError);
  EXPECT_EQ(ReadBytes(target), "new");
}

TEST(TextFile, UpdateHandsOverTheBytesAndWritesOnlyWhatComesBack) {
  TempDir dir;
  const std::string path = dir.File("f.txt");
  std::vector<std::optional<std::string>> seen;
  // Gives one fixed answer through the callback and records what the callback was handed; the
  // limit is 16 bytes.
  auto update = [&](std::optional<std::string> replacement) {
    UpdateFileAtomically(path, 16, [&](const std::optional<std::string>& bytes) {
      seen.push_back(bytes);
      return replacement;
    });
  };
  update(std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
  update("one");
  update("two");
  update(std::nullopt);
  EXPECT_EQ(ReadBytes(path), "two");
  // These are the bytes before each change: no file for the first two calls, as the first created
  // none, then "one" and "two".
  EXPECT_EQ(seen,
            (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "one", "two"}));
  WriteBytes(path, std::string(17, 'x'));  // over the limit: read, changed nor written
  EXPECT_THROW(update("three"), TextFileError);
  // Still 4: 17 bytes exceed the limit of 16, so reading throws before the callback runs.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(ReadBytes(path), std::string(17, 'x'));
}

// Writers racing for one new file: one writes it, the others find it there and write nothing.
TEST(TextFile, OfWritersRacingForANewFileExactlyOneWritesIt) {
  TempDir dir;
  const std::string path = dir.File("f.txt");
  constexpr int kWriters = 8;
  // Holds the threads back until all 8 have started, so that their calls are likely to overlap.
  std::atomic<int> ready = 0;
  // The elements of an array are separate objects, so the threads may write their own without a
  // lock; a std::vector of bool may pack several into one byte.
  std::array<bool, kWriters> wrote{};
  std::vector<std::thread> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      ++ready;
      while (ready < kWriters) std::this_thread::yield();
      wrote[i] = WriteNewFileAtomically(path, "writer " + std::to_string(i));
    });
  }
  for (std::thread& t : writers) t.join();
  const auto winner = std::find(wrote.begin(), wrote.end(), true);
  ASSERT_EQ(std::count(wrote.begin(), wrote.end(), true), 1);
  EXPECT_EQ(ReadBytes(path), "writer " + std::to_string(winner - wrote.begin()));
  EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(path)));

  // A file that is there, also one reached through a link, is left alone.
  EXPECT_FALSE(WriteNewFileAtomically(path, "late"));
  symlink(path.c_str(), dir.File("link").c_str());
  EXPECT_FALSE(WriteNewFileAtomically(dir.File("link"), "late"));
  EXPECT_EQ(ReadBytes(path), "writer " + std::to_string(winner - wrote.begin()));
}

TEST(SplitLines, HandlesCrLfLfCrAndAMissingLastLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\nb\r\n\r\n"), (V{"a", "b", ""}));
  EXPECT_EQ(SplitLines("\n"), V{""});
  EXPECT_EQ(SplitLines("a\rb\r"), (V{"a", "b"}));  // old Mac line ends
  // The first CR is followed by another CR, not LF, so it ends "a" alone and the second ends an
  // empty line. CR LF after "b" counts once, and the LF after it ends another empty line.
  EXPECT_EQ(SplitLines("a\r\rb\r\n\nc"), (V{"a", "", "b", "", "c"}));
}

}  // namespace
}  // namespace orvanta
