// The program itself run to import a text: no display is needed, the words file goes where the
// player's words files live, in the player's spellings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/testing/run_program.h"
#include "common/testing/temp_dir.h"
#include "text_import/pieces_stream.h"

namespace orvanta {
namespace {

using testing::Outcome;
using testing::ReadBytes;
using testing::RunProgram;
using testing::TempDir;
using testing::WriteBytes;

class ImportProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(ORVANTA_EXE, dir.File("Orvanta"));
    WriteBytes(dir.File("Mirelda.ini"), "[KeySetup]\r\nKey1=shi\r\n");
  }
  TempDir dir;
};

TEST_F(ImportProcess, WritesTheOwnLevelsWordsFileInThePlayersSpellingsWithoutADisplay) {
  WriteBytes(dir.File("text.txt"), "写真を見た。\n新しい仕事。\n");
  const Outcome run = RunProgram(dir, "--import-text text.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("Words6.txt")),
            "写真を見た。\r\nsyashinwomita\r\n新しい仕事。\r\natarashiishigoto\r\n");
  EXPECT_NE(run.out.find("2 個の文"), std::string::npos) << run.out;

  // Asked again, the file is kept unless it is to be replaced.
  EXPECT_EQ(RunProgram(dir, "--import-text text.txt").status, 2);
  EXPECT_EQ(RunProgram(dir, "--import-text text.txt --replace").status, 0);
}

// Eight imports at once to a words file that is not there yet: one writes it, the others say it
// is there now and write nothing.
TEST_F(ImportProcess, OfImportsRacingForANewWordsFileOneWritesIt) {
  WriteBytes(dir.File("text.txt"), "写真を見た。\n新しい仕事。\n");
  constexpr int kImports = 8;
  const std::string command =
      "cd '" + dir.path() + "' && for i in $(seq " + std::to_string(kImports) +
      "); do (env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./Orvanta --import-text "
      "text.txt >out$i.txt 2>err$i.txt; echo $? >status$i.txt) & done; wait";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int written = 0;
  for (int i = 1; i <= kImports; ++i) {
    const std::string n = std::to_string(i);
    const std::string status = ReadBytes(dir.File("status" + n + ".txt"));
    const std::string out = ReadBytes(dir.File("out" + n + ".txt"));
    const std::string err = ReadBytes(dir.File("err" + n + ".txt"));
    if (status == "0\n") {
      ++written;
      EXPECT_NE(out.find("2 個の文"), std::string::npos) << out;
    } else {
      EXPECT_EQ(status, "2\n") << err;
      EXPECT_EQ(out, "");
      EXPECT_NE(err.find("Words6.txt: もうあります"), std::string::npos) << err;
    }
  }
  EXPECT_EQ(written, 1);
  EXPECT_EQ(ReadBytes(dir.File("Words6.txt")),
            "写真を見た。\r\nsyashinwomita\r\n新しい仕事。\r\natarashiishigoto\r\n");
}

TEST_F(ImportProcess, TellsWhatNeedsThePlayerAndRefusesBadInput) {
  WriteBytes(dir.File("text.txt"), "猫だ。\n彁を見た。\n犬だ。\n");
  Outcome run = RunProgram(dir, "--import-text text.txt --output mine.txt");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("text.txt:2: "), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.File("mine.txt")));

  WriteBytes(dir.File("empty.txt"), "");
  run = RunProgram(dir, "--import-text empty.txt --output none.txt");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("empty.txt"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.txt")));

  run = RunProgram(dir, "--bogus");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--bogus"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--import-text"), std::string::npos) << run.err;  // the usage
}

TEST_F(ImportProcess, TellsThePiecesToAnotherProgramAndTouchesNoFile) {
  WriteBytes(dir.File("text.txt"), "写真を見た。\n［＃改ページ］\n新しい《あたらしい》仕事。\n");
  Outcome run = RunProgram(dir, "--import-text text.txt --pieces");
  EXPECT_EQ(run.status, 0) << run.err;
  PiecesStreamReader reader;
  reader.Feed(run.out);
  ASSERT_TRUE(reader.Ended()) << run.out;
  ASSERT_EQ(reader.Pieces().size(), 2u);
  EXPECT_EQ(reader.Pieces()[1].display, "新しい仕事。");
  EXPECT_EQ(reader.Pieces()[1].line, 3);
  EXPECT_FALSE(std::filesystem::exists(dir.File("Words6.txt")));

  // Standard input, named as asked; a text refused is told in the stream, with status 2.
  run = RunProgram(dir, "--import-text - --pieces --text-name clipboard </dev/null");
  EXPECT_EQ(run.status, 2);
  PiecesStreamReader refused;
  refused.Feed(run.out);
  EXPECT_TRUE(refused.Ended());
  EXPECT_EQ(refused.Error(), "clipboard: 文章が空です");
}

}  // namespace
}  // namespace orvanta
