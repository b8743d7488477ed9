// The program itself run to write the records out: no display is needed, the records are those
// beside the settings file, and a folder that cannot be written is named.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/testing/run_program.h"
#include "common/testing/temp_dir.h"
#include "records_sqlite/sqlite_records_store.h"

namespace orvanta {
namespace {

using testing::Outcome;
using testing::ReadBytes;
using testing::RunProgram;
using testing::TempDir;

TEST(ExportProcess, WritesTheRecordsBesideTheSettingsWithoutADisplay) {
  TempDir dir;
  std::filesystem::copy_file(ORVANTA_EXE, dir.File("Orvanta"));
  std::filesystem::create_directory(dir.File("out"));

  // No records yet: said, and no records file is made.
  Outcome run = RunProgram(dir, "--export-records out");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("まだ記録がありません"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("Records.db")));

  {
    SqliteRecordsStore store(dir.File("Records.db"));
    GameRecord game;
    game.PlayedAt = "2026-12-16 10:00:00";
    game.Level = 1;
    game.GameTime = 60;
    game.SecondsPlayed = 60;
    game.Keys = 300;
    game.Errors = 6;
    ASSERT_EQ(store.Save(game, 0), SaveResult::Saved);
  }
  run = RunProgram(dir, "--export-records out");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("1 ゲームの記録を書き出しました。"), std::string::npos) << run.out;
  const std::string games = ReadBytes(dir.File("out/orvanta-games.csv"));
  EXPECT_NE(games.find("\r\n1,2026-12-16 10:00:00,1,Level 1,ローマ字入力,60,60,300,6,0,5.00,"
                       "300.0,98.0\r\n"),
            std::string::npos)
      << games;
  EXPECT_TRUE(std::filesystem::exists(dir.File("out/orvanta-keys.csv")));

  run = RunProgram(dir, "--export-records missing");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("フォルダ「missing」がありません"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace orvanta
