/*
 * Exports records into temporary folders and checks the files, the counts and the error texts. The
 * round trip saves games through a real SQLite store and reads the files back with Python's csv
 * module, so that an independent parser judges the quoting; the failure cases use a fake store. A
 * test skips itself where python3 is missing or where the user can write into a locked folder.
 */
#include "records_export/records_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "common/testing/temp_dir.h"
#include "keyboard/key_map.h"
#include "records/fake_records_store.h"
#include "records_sqlite/sqlite_records_store.h"

namespace orvanta {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using testing::TempDir;

// The file as Python's csv module reads it (RFC 4180 dialect), or nothing without Python.
std::optional<Rows> ParseCsv(const std::string& path) {
  if (std::system("python3 -c '' 2>/dev/null") != 0) return std::nullopt;
  // newline="" keeps a CR LF inside a quoted field as it is, and strict=True makes malformed
  // quoting an error. Fields come back with \x1f between them and \x1e after each row, characters
  // the test data does not hold, so commas and line breaks need no escaping. The path stands in
  // single quotes and must hold none.
  const std::string command =
      "python3 -c 'import csv, sys\n"
      "for row in csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8\"), strict=True):\n"
      "    sys.stdout.write(\"\\x1f\".join(row) + \"\\x1e\")' '" +
      path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // A parse error gives a row that no expectation matches, so the test fails; nullopt would skip
  // it.
  if (pclose(pipe) != 0) return Rows{{"(not CSV)"}};
  Rows rows(1);
  std::string field;
  for (const char c : out) {
    if (c == '\x1f' || c == '\x1e') {
      rows.back().push_back(field);
      field.clear();
      if (c == '\x1e') rows.emplace_back();
    } else {
      field += c;
    }
  }
  // Each \x1e opens a new row, so the last one is empty: a, \x1f, b, \x1e gives {a, b} and {}.
  rows.pop_back();
  return rows;
}

GameRecord Game(const char* playedAt, int16_t level, bool kana, int keys, int misses, int chars,
                int seconds) {
  GameRecord r;
  r.PlayedAt = playedAt;
  r.Level = level;
  r.KanaInput = kana;
  r.GameTime = 60;
  r.SecondsPlayed = seconds;
  r.Keys = keys;
  r.Errors = misses;
  r.Chars = chars;
  return r;
}

// Awkward values: a level name with a comma and quotes, one with a line break, a game without
// a keystroke; read back by a CSV parser field for field.
TEST(RecordsExportTest, TheGamesAndTheirKeysReadBackWithACsvParser) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  GameRecord first = Game("2026-12-16 10:00:00", 1, false, 300, 6, 100, 60);
  // One accepted stroke of 120 ms and one miss on the same key become 2 keystrokes, 1 miss, 1
  // timed and 120 ms in the keys file.
  CountAccepted(first, KeyIndex("a"), "あ", 120);
  CountMiss(first, KeyIndex("a"), KeyIndex("s"), "あ");
  CountAccepted(first, KeyIndex("3"));
  ASSERT_EQ(store.Save(first, 0), SaveResult::Saved);
  // No keystroke and no miss leaves the accuracy field empty; the next game, with 4 misses and no
  // keys, shows 0.0.
  ASSERT_EQ(store.Save(Game("2026-12-17 08:30:00", 7, true, 0, 0, 0, 60), 0), SaveResult::Saved);
  ASSERT_EQ(store.Save(Game("2026-12-17 09:00:00", 2, true, 0, 4, 0, 12), 0), SaveResult::Saved);

  const std::string out = dir.File("out");
  std::filesystem::create_directory(out);
  const ExportResult result = ExportRecords(store, out, [](int16_t level) -> std::string {
    if (level == 1) return "速く, \"正しく\"";
    if (level == 2) return "二行\r\nの名前";
    return LevelName(level);
  });
  ASSERT_TRUE(result.Written) << result.Error;
  EXPECT_EQ(result.Games, 3);
  EXPECT_EQ(result.KeyRows, 2);

  const std::optional<Rows> games = ParseCsv(out + "/orvanta-games.csv");
  if (!games) GTEST_SKIP() << "no python3 to read the files with";
  const Rows expectedGames = {
      {"番号", "日時", "レベル", "レベル名", "入力方式", "ゲーム時間(秒)", "プレイ時間(秒)",
       "打鍵数", "ミス数", "文字数", "打/秒", "打/分", "正確率(%)"},
      {"1", "2026-12-16 10:00:00", "1", "速く, \"正しく\"", "ローマ字入力", "60", "60", "300", "6",
       "100", "5.00", "300.0", "98.0"},
      {"2", "2026-12-17 08:30:00", "7", "練習コース", "かな入力", "60", "60", "0", "0", "0", "0.00",
       "0.0", ""},
      {"3", "2026-12-17 09:00:00", "2", "二行\r\nの名前", "かな入力", "60", "12", "0", "4", "0",
       "0.00", "0.0", "0.0"},
  };
  EXPECT_EQ(*games, expectedGames);
  // Only the first game counted keys, so there are two rows, in key order. The kana column goes
  // with the key, not with the kana typed: A shows ち although あ was counted on it.
  EXPECT_EQ(*ParseCsv(out + "/orvanta-keys.csv"),
            (Rows{{"ゲーム番号", "キー", "かな", "打鍵数", "ミス数", "計時した打鍵数",
                   "計時した時間(ミリ秒)"},
                  {"1", "3", "あ", "1", "0", "0", "0"},
                  {"1", "A", "ち", "2", "1", "1", "120"}}));
  // No temporary file is left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);
}

// A folder that is not there, or is a file, is named, and nothing is written; records that
// cannot be read write nothing either.
TEST(RecordsExportTest, AFolderThatCannotBeWrittenIsNamedAndNothingIsWritten) {
  TempDir dir;
  testing::FakeRecordsStore store;
  store.saved.push_back(Game("2026-12-16 10:00:00", 1, false, 300, 6, 100, 60));
  testing::WriteBytes(dir.File("a file"), "not a folder");
  const struct {
    std::string folder, says;
  } cases[] = {
      {dir.File("missing"), "フォルダ「" + dir.File("missing") + "」がありません。"},
      {dir.File("a file"), "「" + dir.File("a file") + "」はフォルダではありません。"},
  };
  for (const auto& c : cases) {
    const ExportResult result = ExportRecords(store, c.folder);
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Error, "記録を書き出せません。" + c.says);
  }
  {
    testing::FakeRecordsStore failing;
    failing.failWith = "disk I/O error";
    // The folder is good here, so the error comes from the read, before any file is made.
    EXPECT_EQ(ExportRecords(failing, dir.path()).Error, "記録を読めません。disk I/O error");
    EXPECT_FALSE(std::filesystem::exists(dir.File("orvanta-games.csv")));
  }
}

// A folder without write permission: named with why, the file of an earlier export kept.
TEST(RecordsExportTest, AFolderWithoutWritePermissionIsNamed) {
  TempDir dir;
  testing::FakeRecordsStore store;
  store.saved.push_back(Game("2026-12-16 10:00:00", 1, false, 300, 6, 100, 60));
  const std::string locked = dir.File("locked");
  std::filesystem::create_directory(locked);
  testing::WriteBytes(locked + "/orvanta-games.csv", "old");
  // Read and search permission stay, so the old file can still be read back below.
  chmod(locked.c_str(), 0555);
  if (access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "root writes into any folder";
  const ExportResult result = ExportRecords(store, locked);
  EXPECT_FALSE(result.Written);
  // rfind from position 0 tests for a prefix only, as the system's reason follows it.
  EXPECT_EQ(
      result.Error.rfind("記録を書き出せません。フォルダ「" + locked + "」に書き込めません", 0), 0u)
      << result.Error;
  EXPECT_EQ(testing::ReadBytes(locked + "/orvanta-games.csv"), "old");
}

}  // namespace
}  // namespace orvanta
