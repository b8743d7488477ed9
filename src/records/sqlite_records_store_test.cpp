/*
 * Tests the SQLite store of game records against real files, each test in a temporary folder of
 * its own. Made-up games go in through Save and come back through LastGames, Overview or the
 * running totals, to be compared with the input or with numbers worked out by hand. Query looks at
 * the same file through a second connection, so what is on disk is checked apart from what the
 * store reports. The later tests give the store a full, unreachable, newer, damaged or abruptly
 * abandoned file and check what it reports and what it leaves in place.
 */
#include "records/sqlite_records_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/testing/temp_dir.h"
#include "records/records_schema.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A game of n accepted keys and m misses spread over a few keys, all derived from seed.
GameRecord MakeGame(int seed, int keys = 60, int misses = 6) {
  // Equal arguments give equal records, so a test can rebuild a saved game for comparison instead
  // of keeping it.
  GameRecord r;
  // The minute stays within 10..59 and so has two digits for any seed from 0 up; seed 53 gives
  // 10:13:00.
  r.PlayedAt = "2026-12-16 10:" + std::to_string(10 + seed % 50) + ":00";
  r.Level = static_cast<int16_t>(1 + seed % 5);
  r.GameTime = 60;
  r.SecondsPlayed = 60 - seed % 7;
  r.Keys = keys;
  r.Errors = misses;
  r.Chars = keys / 3;
  for (int i = 0; i < keys; ++i) CountAccepted(r, static_cast<int16_t>(33 + (seed + i) % 26));
  for (int i = 0; i < misses; ++i) {
    // Missed keys lie in 33..37 and the typed ones in 40..42 or off the keyboard. With the default
    // 6 misses, i = 0 and i = 4 are the off-keyboard ones.
    CountMiss(r, static_cast<int16_t>(33 + (seed * 3 + i) % 5),
              static_cast<int16_t>(i % 4 == 0 ? kOffKeyboard : 40 + i % 3));
  }
  return r;
}

SqliteRecordsStore::Options FixedClock() {
  SqliteRecordsStore::Options o;
  // A clock that stands still gives two files set aside in one test the same timestamp, which
  // makes their names collide.
  o.Now = [] { return std::time_t{1'800'000'000}; };  // local time, so compare by prefix only
  return o;
}

// Runs a statement through a connection of its own and gives the first column of its row.
std::string Query(const std::string& path, const std::string& sql) {
  SqliteDb db;
  if (db.Open(path) != SQLITE_OK) return "(no db)";
  // Declared after db so that it is destroyed first, while the connection is still there.
  SqliteStatement stmt;
  if (stmt.Prepare(db, sql) != SQLITE_OK || stmt.Step() != SQLITE_ROW) return "(no row)";
  return stmt.Text(0);
}

TEST(SqliteRecordsStoreTest, RoundTripsAGameAndKeepsItAcrossReopening) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  const GameRecord game = MakeGame(3);
  {
    SqliteRecordsStore store(path);
    EXPECT_FALSE(fs::exists(path)) << "created before it was first used";
    ASSERT_TRUE(store.Open()) << store.LastError();
    EXPECT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.Save(game)) << store.LastError();
    const auto last = store.LastGames(1);
    ASSERT_TRUE(last.has_value());
    ASSERT_EQ(last->size(), 1u);
    EXPECT_EQ(last->front(), game);
  }
  SqliteRecordsStore reopened(path);
  // There is no call to Open here: the read has to open the file by itself.
  const auto last = reopened.LastGames(5);
  ASSERT_TRUE(last.has_value()) << reopened.LastError();
  ASSERT_EQ(last->size(), 1u);
  EXPECT_EQ(last->front(), game);
  EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
  // WAL mode is recorded in the database file, so this separate connection sees it as well.
  EXPECT_EQ(Query(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(reopened.TakeSetAsideFile(), "");
}

TEST(SqliteRecordsStoreTest, OverviewHasWhatThePageShows) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  // A store without games still gives a result, filled with zeros and empty lists; nullopt is kept
  // for failure.
  auto empty = store.Overview();
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->GameCount, 0);
  EXPECT_TRUE(empty->RecentGames.empty());
  EXPECT_TRUE(empty->MostMissed.empty());

  // 130 games of 1..130 keys in 60 seconds. The first 110 miss key 40 only; the last 20
  // miss key 41 twice and key 42 once, so only those count in the miss rates.
  for (int i = 1; i <= 130; ++i) {
    GameRecord r;
    r.SecondsPlayed = 60;
    r.Keys = i;
    // Has to match the number of CountMiss calls below, because the summary and the per-key counts
    // are filled separately.
    r.Errors = i <= 110 ? 1 : 3;
    for (int k = 0; k < i; ++k) CountAccepted(r, 41);
    if (i <= 110) {
      CountMiss(r, 40, 41);
    } else {
      CountMiss(r, 41, 40);
      CountMiss(r, 41, 40);
      CountMiss(r, 42, 41);
    }
    ASSERT_TRUE(store.Save(r)) << store.LastError();
  }
  const auto o = store.Overview();
  ASSERT_TRUE(o.has_value()) << store.LastError();
  EXPECT_EQ(o->GameCount, 130);
  EXPECT_DOUBLE_EQ(o->BestKeysPerMinute, 130.0);
  // Each game lasts 60 seconds, so its keys per minute equal i and the mean is (1 + 130) / 2 =
  // 65.5.
  EXPECT_DOUBLE_EQ(o->AverageKeysPerMinute, 65.5);
  ASSERT_EQ(o->RecentGames.size(), 100u);
  // The newest 100 of 130 games are numbers 31 to 130.
  EXPECT_EQ(o->RecentGames.front().Keys, 31);  // oldest first
  EXPECT_EQ(o->RecentGames.back().Keys, 130);
  EXPECT_DOUBLE_EQ(o->RecentGames.back().ErrorRate(), 3.0 * 100 / 130);

  // Key 41 over games 111..130: accepted 111+...+130 = 2410, missed 40.
  EXPECT_EQ(o->KeyRates, (std::vector<KeyMissRate>{{41, 2450, 40}, {42, 20, 20}}));
  // The order does not follow the rate: key 41 with 40 misses in 2450 comes before key 42, missed
  // 20 times out of 20.
  EXPECT_EQ(o->MostMissed, (std::vector<KeyMissRate>{{41, 2450, 40}, {42, 20, 20}}));

  ASSERT_TRUE(store.Clear()) << store.LastError();
  const auto cleared = store.Overview();
  ASSERT_TRUE(cleared.has_value());
  EXPECT_EQ(cleared->GameCount, 0);
  EXPECT_TRUE(cleared->KeyRates.empty());
  // Clearing must empty the running totals too, not just the list of games.
  EXPECT_EQ(store.KeyTotals(), KeyCounts{});
}

TEST(SqliteRecordsStoreTest, FoldingKeepsTheTotalsExact) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore::Options options;
  // Small enough that 11 games pass the limit several times over.
  options.DetailedGames = 4;
  SqliteRecordsStore store(path, options);
  KeyCounts keys;
  Confusions confusions;
  for (int i = 0; i < 11; ++i) {
    const GameRecord r = MakeGame(i, 20 + i, i % 4);
    for (const auto& [k, c] : r.PerKey) {
      keys[k].Expected += c.Expected;
      keys[k].Missed += c.Missed;
    }
    for (const auto& [k, n] : r.Missed) confusions[k] += n;
    ASSERT_TRUE(store.Save(r)) << store.LastError();

    // Compared after each save, so a count lost or added twice when old rows are folded shows up
    // at the game that caused it.
    EXPECT_EQ(store.KeyTotals(), keys) << "after game " << i;
    EXPECT_EQ(store.ConfusionTotals(), confusions) << "after game " << i;
  }
  // Every summary is kept; per-key rows only for the last four games.
  const auto games = store.LastGames(100);
  ASSERT_TRUE(games.has_value());
  ASSERT_EQ(games->size(), 11u);
  for (size_t i = 0; i < games->size(); ++i) {
    EXPECT_EQ((*games)[i].Keys, 20 + static_cast<int>(i));
    // Of games 0 to 10 the last four are 7 to 10, so the first seven come back with their summary
    // only.
    EXPECT_EQ((*games)[i].PerKey.empty(), i < 7) << "game " << i;
  }
  EXPECT_EQ(Query(path, "SELECT count(DISTINCT game_id) FROM game_keys"), "4");
}

TEST(SqliteRecordsStoreTest, AFailedWriteIsReportedAndLosesNothing) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore::Options options;
  options.MaxPages = 16;  // a full disk, as far as SQLite can tell
  SqliteRecordsStore store(path, options);
  int saved = 0;
  // The game that fails is not counted, so saved ends as the number of games stored whole.
  while (store.Save(MakeGame(saved, 200, 40))) {
    ++saved;
    ASSERT_LT(saved, 10000) << "the file never filled up";
  }
  EXPECT_THAT(store.LastError(), ::testing::HasSubstr("full"));
  ASSERT_GT(saved, 0);

  // What was kept before stays whole and readable, and the store goes on answering.
  const auto games = store.LastGames(10000);
  ASSERT_TRUE(games.has_value()) << store.LastError();
  ASSERT_EQ(games->size(), static_cast<size_t>(saved));
  // Seeds start at 0, so the last stored game has seed saved - 1. Comparing the full record shows
  // that the failed save left no partial rows in it.
  EXPECT_EQ(games->back(), MakeGame(saved - 1, 200, 40));
  EXPECT_TRUE(store.Overview().has_value());
  EXPECT_EQ(store.TakeSetAsideFile(), "");
}

TEST(SqliteRecordsStoreTest, AFileThatCannotBeOpenedIsReported) {
  TempDir dir;
  std::vector<std::string> paths{dir.File("missing-folder/Records.db")};
  if (geteuid() != 0) {
    // root writes into read-only folders, so this case runs for other users only.
    fs::create_directory(dir.File("ro"));
    // Without the write bit no file can be created in the folder, while the execute bit still lets
    // fs::exists look inside.
    fs::permissions(dir.File("ro"), fs::perms::owner_read | fs::perms::owner_exec);
    paths.push_back(dir.File("ro/Records.db"));
  }
  for (const std::string& path : paths) {
    SqliteRecordsStore store(path);
    EXPECT_FALSE(store.Open()) << path;
    EXPECT_FALSE(store.Save(MakeGame(1))) << path;
    EXPECT_THAT(store.LastError(), ::testing::HasSubstr(path));
    EXPECT_FALSE(store.Overview().has_value()) << path;
    // A failed open must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(path)) << path;
  }
}

TEST(SqliteRecordsStoreTest, AFileOfANewerVersionIsLeftAlone) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  {
    SqliteDb db;
    ASSERT_EQ(db.Open(path), SQLITE_OK);
    // The version has to stay above LatestRecordsSchemaVersion() for the store to take the file as
    // newer.
    ASSERT_EQ(db.Exec("CREATE TABLE future (x); PRAGMA user_version = 99"), SQLITE_OK);
  }
  SqliteRecordsStore store(path);
  EXPECT_FALSE(store.Save(MakeGame(1)));
  EXPECT_THAT(store.LastError(), ::testing::HasSubstr("newer"));
  EXPECT_EQ(Query(path, "PRAGMA user_version"), "99");
  // If the table had been dropped, Query would give "(no row)" instead of "0".
  EXPECT_EQ(Query(path, "SELECT count(*) FROM future"), "0");
  EXPECT_EQ(store.TakeSetAsideFile(), "");
}

// A database whose table pages have been overwritten with garbage.
std::string DamagedDatabase(const std::string& path) {
  {
    // The inner scope ends the store before the bytes are read, so that its connection is not
    // still holding saved games outside the main file.
    SqliteRecordsStore store(path);
    for (int i = 0; i < 40; ++i) store.Save(MakeGame(i, 300, 30));
  }
  std::string bytes = testing::ReadBytes(path);
  // The start of the file, with the SQLite header, stays intact, so it still passes for a database
  // and the damage shows only when later pages are read.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
  return bytes;
}

TEST(SqliteRecordsStoreTest, ADamagedFileIsKeptAsideAndANewOneStarted) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  const std::string damaged = DamagedDatabase(dir.File("source.db"));
  const std::string notADatabase = "Words of a game, not a database\r\n";
  for (const std::string& bytes : {notADatabase, damaged}) {
    testing::WriteBytes(path, bytes);
    SqliteRecordsStore store(path, FixedClock());
    ASSERT_TRUE(store.Save(MakeGame(7))) << store.LastError();

    const std::string aside = store.TakeSetAsideFile();
    EXPECT_THAT(aside, ::testing::StartsWith(path + ".corrupt-20"));
    EXPECT_EQ(store.TakeSetAsideFile(), "");  // told once
    // The old content has to survive byte for byte, as it may be all that is left of the user's
    // records.
    EXPECT_EQ(testing::ReadBytes(aside), bytes);
    const auto games = store.LastGames(100);
    ASSERT_TRUE(games.has_value());
    EXPECT_EQ(*games, std::vector<GameRecord>{MakeGame(7)});
  }
  // The second damaged file met the name of the first one and took another.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // Counts the set-aside files but not their WAL companions; Records.db and source.db fail the
    // prefix test.
    kept += entry.path().filename().string().starts_with("Records.db.corrupt-") &&
            entry.path().extension() != ".db-wal";
  }
  EXPECT_EQ(kept, 2);
}

// A child saves games as fast as it can and is killed at some moment; the file opens whole,
// with each game either fully there or not at all.
TEST(SqliteRecordsStoreTest, SurvivesAKillAtAnyMoment) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  size_t kept = 0;
  for (int delayMs : {5, 40, 300}) {
    // The parent's store from the round before is already destroyed here. An SQLite connection
    // must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      SqliteRecordsStore store(path);
      // The loop has no exit, so the child never returns into the test runner and ends only by the
      // signal, with no destructor run.
      for (int i = 0;; ++i) store.Save(MakeGame(i, 100, 10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone ensures that its file locks are released before the parent
    // opens the database.
    waitpid(child, &status, 0);

    SqliteRecordsStore store(path);
    const auto games = store.LastGames(1000);
    ASSERT_TRUE(games.has_value()) << store.LastError();
    EXPECT_EQ(store.TakeSetAsideFile(), "");
    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
    for (const GameRecord& g : *games) {
      int64_t keystrokes = 0;
      for (const auto& [k, c] : g.PerKey) keystrokes += c.Expected;
      // 100 accepted keys and 10 misses both raise Expected, so a whole game sums to 110 and one
      // with missing rows to less.
      ASSERT_EQ(keystrokes, 110);
    }
    // Only the last round's count is tested: after 5 ms the child may not have saved anything yet.
    // The rounds share one file, so later ones also continue from what a kill left.
    kept = games->size();
  }
  EXPECT_GT(kept, 0u) << "no game was saved before the last kill";
}

}  // namespace
}  // namespace orvanta
