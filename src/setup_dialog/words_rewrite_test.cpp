#include "setup_dialog/words_rewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "common/testing/temp_dir.h"
#include "common/text_file.h"
#include "words/clsWord.h"
#include "words/reading_check.h"

namespace orvanta {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Chosen variants: the initial ones except where given.
std::vector<std::string> Chosen(std::initializer_list<std::pair<int, const char*>> changes) {
  std::vector<std::string> chosen;
  for (const VariantEntry& e : VariantTable()) chosen.emplace_back(e.initial);
  for (const auto& [index, variant] : changes) chosen[static_cast<size_t>(index)] = variant;
  return chosen;
}

class RewriteTest : public ::testing::Test {
 protected:
  // Writes bytes to the words file, rewrites it and returns its new bytes.
  std::string Rewrite(const std::string& bytes, const std::vector<std::string>& chosen) {
    WriteBytes(path, bytes);
    RewriteWordsFile(path, chosen);
    return ReadBytes(path);
  }
  // The reason of a failing rewrite; the file must be unchanged and no temporary file left.
  std::string Failure(const std::vector<std::string>& chosen) {
    const std::string before = ReadBytes(path);
    try {
      RewriteWordsFile(path, chosen);
    } catch (const WordsFileError& e) {
      EXPECT_EQ(ReadBytes(path), before);
      EXPECT_FALSE(std::filesystem::is_regular_file(path + ".temp"));
      return e.what();
    }
    ADD_FAILURE() << "rewrite did not fail";
    return {};
  }
  TempDir dir;
  std::string path = dir.File("Words1.txt");
};

TEST_F(RewriteTest, RewritesReadingsAndLeavesLatinPairs) {
  const std::string in =
      "机\r\ntukue\r\n"
      "tutu\r\ntutu\r\n"                  // Latin pair: reading equals display text
      "Status, tutu.\r\nStatus tutu\r\n"  // Latin text: its punctuation is shown, not typed
      "主婦\r\nshuhu\r\n"                 // "hu" after "s" stays, the second one goes
      "中腹\r\nchuuhuku\r\n"              // "hu" after "c" stays
      "雑誌\r\nzassi\r\n"                 // doubled consonant
      "抹茶\r\nmattya";                   // last line without CR LF
  EXPECT_EQ(Rewrite(in, Chosen({{0, "shi"}, {2, "tsu"}, {3, "fu"}, {11, "shu"}, {14, "cha"}})),
            "机\r\ntsukue\r\n"
            "tutu\r\ntutu\r\n"
            "Status, tutu.\r\nStatus tutu\r\n"
            "主婦\r\nshufu\r\n"
            "中腹\r\nchuufuku\r\n"
            "雑誌\r\nzasshi\r\n"
            "抹茶\r\nmaccha\r\n");

  // "hu" chosen: every "fu" becomes "hu"; "shu"/"chu" written with "hu" stay as they are.
  EXPECT_EQ(Rewrite("主婦\nshufu\n", Chosen({{3, "hu"}, {11, "shu"}})), "主婦\r\nshuhu\r\n");
}

// A reading the chosen variants would make longer than a reading may be stays as written: the
// file still loads.
TEST_F(RewriteTest, AReadingThatWouldGrowBeyondTheLimitStaysAsWritten) {
  std::string longest;
  while (longest.size() < static_cast<size_t>(kMaxReadingChars)) longest += "si";
  const std::string in = "師\r\nsi\r\n詩\r\n" + longest + "\r\n";
  EXPECT_EQ(Rewrite(in, Chosen({{0, "shi"}})), "師\r\nshi\r\n詩\r\n" + longest + "\r\n");
  EXPECT_EQ(clsWord(path, ClockSeededRandom()).Count(), 2);
}

TEST_F(RewriteTest, SameVariantsWriteTheSamePairsWithCrLf) {
  EXPECT_EQ(Rewrite("犬\ninu\n猫\r\nneko\r\n", Chosen({})), "犬\r\ninu\r\n猫\r\nneko\r\n");
  EXPECT_EQ(Rewrite("", Chosen({{0, "shi"}})), "");
}

TEST_F(RewriteTest, KeepsTheEncoding) {
  // 雑誌 / zassi in Shift-JIS.
  EXPECT_EQ(Rewrite("\x8e\x47\x8e\x8f\r\nzassi\r\n", Chosen({{0, "shi"}})),
            "\x8e\x47\x8e\x8f\r\nzasshi\r\n");
  // UTF-8 with a byte-order mark keeps the mark.
  EXPECT_EQ(Rewrite("\xEF\xBB\xBF雑誌\r\nzassi\r\n", Chosen({{0, "shi"}})),
            "\xEF\xBB\xBF雑誌\r\nzasshi\r\n");
}

TEST_F(RewriteTest, InvalidStoredVariantsActAsInitialVariants) {
  // A fresh settings file gives "Err" everywhere: し becomes "si", ち "ti", つ "tu".
  EXPECT_EQ(Rewrite("下\nshita\n", std::vector<std::string>(21, "Err")), "下\r\nsita\r\n");
  EXPECT_EQ(Rewrite("机\ntsukue\n", Chosen({{2, "tsutsu"}})), "机\r\ntukue\r\n");
}

TEST_F(RewriteTest, ReplacesALeftoverTemporaryFile) {
  WriteBytes(path + ".temp", "left over from a crash");
  EXPECT_EQ(Rewrite("机\ntukue\n", Chosen({{2, "tsu"}})), "机\r\ntsukue\r\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".temp"));
}

TEST_F(RewriteTest, AWordsFileBehindALinkIsRewrittenWhereTheLinkPoints) {
  std::filesystem::create_directory(dir.File("shared"));
  const std::string target = dir.File("shared/words.txt");
  WriteBytes(target, "机\ntukue\n");
  chmod(target.c_str(), 0640);
  std::filesystem::create_symlink("shared/words.txt", path);
  RewriteWordsFile(path, Chosen({{2, "tsu"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadBytes(target), "机\r\ntsukue\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

// An import saved while the rewrite runs is rewritten with the rest, never undone: the rewrite
// reads the file only once the import's turn with the folder is over.
TEST_F(RewriteTest, WordsSavedMeanwhileAreRewrittenNotLost) {
  WriteBytes(path, "机\ntukue\n");
  std::promise<void> holding;
  std::promise<void> release;
  std::thread importer([&] {
    UpdateFileAtomically(path, kMaxTextFileBytes, [&](const std::optional<std::string>&) {
      holding.set_value();
      release.get_future().wait();
      return std::optional<std::string>("月\r\ntuki\r\n机\r\ntukue\r\n");
    });
  });
  holding.get_future().wait();  // the import has its turn and is about to save
  std::thread rewrite([&] { RewriteWordsFile(path, Chosen({{2, "tsu"}})); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // time to read the old words
  release.set_value();
  importer.join();
  rewrite.join();
  EXPECT_EQ(ReadBytes(path), "月\r\ntsuki\r\n机\r\ntsukue\r\n");
}

TEST_F(RewriteTest, FailuresLeaveTheWordsFileAsItWas) {
  const auto chosen = Chosen({{0, "shi"}});
  // Missing.
  EXPECT_NE(Failure(chosen).find(path), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));

  // Ends in a display line without its reading, found after pairs that were rewritten.
  WriteBytes(path, "雑誌\r\nzassi\r\n机\r\n");
  EXPECT_NE(Failure(chosen).find("3 行目"), std::string::npos);
  WriteBytes(path, "雑誌\r\nzassi\r\n\r\n");  // one empty line too many
  EXPECT_NE(Failure(chosen).find(path), std::string::npos);

  // Cannot be replaced: the temporary file's place is taken by a folder that cannot go.
  WriteBytes(path, "雑誌\r\nzassi\r\n");
  std::filesystem::create_directories(path + ".temp/inside");
  EXPECT_NE(Failure(chosen).find(path), std::string::npos);
  std::filesystem::remove_all(path + ".temp");

  // Read-only, in a writable folder (for root too).
  chmod(path.c_str(), 0444);
  EXPECT_NE(Failure(chosen).find(path), std::string::npos);
  chmod(path.c_str(), 0644);

  // A FIFO in place of the words file: nothing waits on it.
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  try {
    RewriteWordsFile(path, chosen);
    ADD_FAILURE() << "rewrite did not fail";
  } catch (const WordsFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(path));

  // A folder in place of the words file.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  try {
    RewriteWordsFile(path, chosen);
    ADD_FAILURE() << "rewrite did not fail";
  } catch (const WordsFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace orvanta
