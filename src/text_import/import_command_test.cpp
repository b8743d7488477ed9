/*
 * Runs the whole command on files in a temporary directory and checks its exit status, both output
 * streams and the exact bytes of the words file. The analyser is the real one, so the expected
 * romaji rests on its dictionary. Runs within a test share the directory, and some build on what
 * an earlier run left there.
 */
#include "text_import/import_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/temp_dir.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

struct Outcome {
  int status;
  std::string out, err;
};

// Passes no chosen variants, so the romaji expected below is what an empty list gives.
Outcome Import(const ImportCommand& command) {
  std::ostringstream out, err;
  const int status = RunImportCommand(command, {}, out, err);
  return {status, out.str(), err.str()};
}

TEST(ImportCommand, WritesTheWordsFileAndTellsWhatNeedsThePlayer) {
  TempDir dir;
  const std::string text = dir.File("text.txt");
  const std::string words = dir.File("Words6.txt");

  WriteBytes(text, "吾輩は猫である。\n名前はまだ無い。\n");
  Outcome run = Import({text, words});
  EXPECT_EQ(run.status, kImportAllRead);
  // Each piece takes two lines, the text as shown and then its romaji, both ended by CRLF even
  // though the input has bare LF.
  EXPECT_EQ(ReadBytes(words),
            "吾輩は猫である。\r\nwagahaihanekodearu\r\n"
            "名前はまだ無い。\r\nnamaehamadanai\r\n");
  EXPECT_NE(run.out.find("2 個の文"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");

  // Not replaced without being asked to.
  WriteBytes(text, "一日待つ。\n\n彁を見た。\n猫だ。\n");
  run = Import({text, words});
  EXPECT_EQ(run.status, kImportFailed);
  EXPECT_NE(run.err.find("--replace"), std::string::npos) << run.err;
  // The refused run must leave the first run's words in place.
  EXPECT_NE(ReadBytes(words).find("wagahai"), std::string::npos);

  // A missing reading leaves the piece out; a guessed one is written. Both are told, by line.
  run = Import({text, words, true});
  EXPECT_EQ(run.status, kImportNeedsPlayer);
  EXPECT_EQ(ReadBytes(words), "一日待つ。\r\nitinitimatu\r\n猫だ。\r\nnekoda\r\n");
  EXPECT_NE(
      run.err.find(text + ":1: 読みを確かめてください (推測した読み: 一日→いちにち): 一日待つ。"),
      std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(text + ":3: 書き出していません (読みのない語: 彁): 彁を見た。"),
            std::string::npos)
      << run.err;
}

TEST(ImportCommand, ReadsMarkedUpTextsAndTellsMarkUpItTookAsText) {
  TempDir dir;
  const std::string text = dir.File("book.txt");
  const std::string words = dir.File("Words6.txt");
  // Broken mark-up is text from that point on its line; the rest of the file is read as ever,
  // and the player is told where.
  WriteBytes(text, "［＃３字下げ］猫《ねこ》だ。\n犬《いぬだ。\n");
  const Outcome run = Import({text, words});
  EXPECT_EQ(run.status, kImportNeedsPlayer);
  // The annotation and the closed ruby leave the shown text, while the unclosed 《 stays in it but
  // adds nothing to the romaji.
  EXPECT_EQ(ReadBytes(words), "猫だ。\r\nnekoda\r\n犬《いぬだ。\r\ninuinuda\r\n");
  EXPECT_NE(run.err.find(text + ":2: 「《」が閉じていないため"), std::string::npos) << run.err;

  // A web page by its name.
  WriteBytes(dir.File("page.html"), "<p>猫だ。</p><p>犬&amp;猫。</p>");
  const Outcome page = Import({dir.File("page.html"), dir.File("page.txt")});
  EXPECT_EQ(page.status, kImportAllRead) << page.err;
  const std::string page6 = ReadBytes(dir.File("page.txt"));
  // Only the start is compared, so how & is romanised is left open here.
  EXPECT_TRUE(page6.starts_with("猫だ。\r\nnekoda\r\n犬&猫。\r\n")) << page6;
}

TEST(ImportCommand, BadInputWritesNothing) {
  TempDir dir;
  const std::string words = dir.File("Words6.txt");
  const std::string text = dir.File("text.txt");
  // The literal is split after \x7F because E is a hex digit and would otherwise be read as part
  // of the escape.
  for (const std::string& bytes : {std::string(),
                                   std::string("\x7F"
                                               "ELF\x02\x01",
                                               6),
                                   std::string("!!!"), std::string("猫。")}) {
    WriteBytes(text, bytes);
    // Replacing is allowed, so a failure here cannot come from the check for an existing file.
    const Outcome run = Import({text, words, true});
    EXPECT_EQ(run.status, kImportFailed) << bytes;
    EXPECT_NE(run.err, "") << bytes;
    EXPECT_FALSE(std::filesystem::exists(words)) << bytes;
  }
  // Replacing is not allowed here, but no words file exists, so the run gets as far as reading the
  // text and fails there.
  const Outcome gone = Import({dir.File("gone.txt"), words});
  EXPECT_EQ(gone.status, kImportFailed);
  EXPECT_NE(gone.err.find("gone.txt"), std::string::npos) << gone.err;
}

}  // namespace
}  // namespace orvanta
