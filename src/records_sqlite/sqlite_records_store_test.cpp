#include "records_sqlite/sqlite_records_store.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "common/testing/temp_dir.h"
#include "records_sqlite/records_schema.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A game of n accepted keys and m misses spread over a few keys and kana, with their times, all
// derived from seed.
GameRecord MakeGame(int seed, int keys = 60, int misses = 6) {
  static const char* const kKana[] = {"し", "つ", "きゃ", "ん", ""};
  GameRecord r;
  r.PlayedAt = "2026-12-16 10:" + std::to_string(10 + seed % 50) + ":00";
  r.Level = static_cast<int16_t>(1 + seed % 5);
  r.GameTime = 60;
  r.SecondsPlayed = 60 - seed % 7;
  r.Keys = keys;
  r.Errors = misses;
  r.Chars = keys / 3;
  r.KanaInput = seed % 2 == 1;
  for (int i = 0; i < keys; ++i) {
    CountAccepted(r, static_cast<int16_t>(33 + (seed + i) % 26), kKana[(seed + i) % 5],
                  i % 4 == 0 ? kUntimed : 90 + (seed * 13 + i * 7) % 200);
  }
  for (int i = 0; i < misses; ++i) {
    CountMiss(r, static_cast<int16_t>(33 + (seed * 3 + i) % 5),
              static_cast<int16_t>(i % 4 == 0 ? kOffKeyboard : 40 + i % 3), kKana[i % 5]);
  }
  return r;
}

// Saves a game as at the end of a game, waiting a while for a lock; true when it was kept.
bool Saved(SqliteRecordsStore& store, const GameRecord& game) {
  return store.Save(game, SqliteRecordsStore::kLockWaitMs) == SaveResult::Saved;
}

SqliteRecordsStore::Options FixedClock() {
  SqliteRecordsStore::Options o;
  o.Now = [] { return std::time_t{1'800'000'000}; };  // local time, so compare by prefix only
  return o;
}

// Runs a statement through a connection of its own and gives the first column of its row.
std::string Query(const std::string& path, const std::string& sql) {
  SqliteDb db;
  if (db.Open(path) != SQLITE_OK) return "(no db)";
  SqliteStatement stmt;
  if (stmt.Prepare(db, sql) != SQLITE_OK || stmt.Step() != SQLITE_ROW) return "(no row)";
  return stmt.Text(0);
}

// The counts over every game ever saved, as the file holds them: the folded totals and the
// rows of the games kept one by one, added up.
struct Totals {
  KeyCounts keys;
  KanaCounts kana;
  Confusions confusions;
  bool operator==(const Totals&) const = default;
};

Totals ReadTotals(const std::string& path) {
  Totals totals;
  SqliteDb db;
  EXPECT_EQ(db.Open(path), SQLITE_OK);
  const auto rows = [&](const char* sql, const std::function<void(const SqliteStatement&)>& row) {
    SqliteStatement stmt;
    EXPECT_EQ(stmt.Prepare(db, sql), SQLITE_OK) << sql;
    int rc;
    while ((rc = stmt.Step()) == SQLITE_ROW) row(stmt);
    EXPECT_EQ(rc, SQLITE_DONE) << sql;
  };
  const auto counts = [](const SqliteStatement& row) {
    return KeyCount{row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
  };
  rows(
      "SELECT key, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM (SELECT key, "
      "expected, missed, timed, time_ms FROM key_totals UNION ALL SELECT key, expected, missed, "
      "timed, time_ms FROM game_keys) GROUP BY key",
      [&](const SqliteStatement& row) {
        totals.keys[static_cast<int16_t>(row.Int(0))] = counts(row);
      });
  rows(
      "SELECT kana, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM (SELECT kana, "
      "expected, missed, timed, time_ms FROM kana_totals UNION ALL SELECT kana, expected, "
      "missed, timed, time_ms FROM game_kana) GROUP BY kana",
      [&](const SqliteStatement& row) { totals.kana[row.Text(0)] = counts(row); });
  rows(
      "SELECT expected_key, typed_key, sum(count) FROM (SELECT expected_key, typed_key, count "
      "FROM confusion_totals UNION ALL SELECT expected_key, typed_key, count FROM "
      "game_confusions) GROUP BY expected_key, typed_key",
      [&](const SqliteStatement& row) {
        totals.confusions[{static_cast<int16_t>(row.Int(0)), static_cast<int16_t>(row.Int(1))}] =
            row.Int(2);
      });
  return totals;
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
    ASSERT_TRUE(Saved(store, game)) << store.LastError();
    const auto last = store.LastGames(1);
    ASSERT_TRUE(last.has_value());
    ASSERT_EQ(last->size(), 1u);
    EXPECT_EQ(last->front(), game);
  }
  SqliteRecordsStore reopened(path);
  const auto last = reopened.LastGames(5);
  ASSERT_TRUE(last.has_value()) << reopened.LastError();
  ASSERT_EQ(last->size(), 1u);
  EXPECT_EQ(last->front(), game);
  EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
  EXPECT_EQ(Query(path, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(reopened.TakeSetAsideFile(), "");
}

// Tells when a connection waits for a lock that another one holds: SQLite sleeps between its
// tries. Every connection opened while it lives goes through it.
class LockWaitWatch {
 public:
  LockWaitWatch() {
    s_Watch = this;
    m_Base = sqlite3_vfs_find(nullptr);
    m_Vfs = *m_Base;
    m_Vfs.zName = "orvanta-lock-wait-watch";
    m_Vfs.xSleep = [](sqlite3_vfs*, int us) {
      {
        std::lock_guard lock(s_Watch->m_Mutex);
        s_Watch->m_Waited = true;
      }
      s_Watch->m_Changed.notify_all();
      return s_Watch->m_Base->xSleep(s_Watch->m_Base, us);
    };
    sqlite3_vfs_register(&m_Vfs, 1);
  }
  ~LockWaitWatch() {
    sqlite3_vfs_unregister(&m_Vfs);
    s_Watch = nullptr;
  }

  // Returns once some connection has waited for a lock (or after a long while, so that a
  // fault shows as a failure rather than a hang).
  void AwaitALockWait() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_Waited; });
  }

 private:
  static inline LockWaitWatch* s_Watch = nullptr;
  sqlite3_vfs* m_Base = nullptr;
  sqlite3_vfs m_Vfs{};
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_Waited = false;
};

// Two programs end their first games at once on a folder without records: while the first is
// making the file, the second waits for it, and both games are kept.
TEST(SqliteRecordsStoreTest, TwoProgramsMakingTheFileAtOnceBothKeepTheirGames) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  LockWaitWatch watch;
  std::thread second;
  bool secondSaved = false;
  std::string secondError;
  SqliteRecordsStore::Options options;
  options.DuringUpgrade = [&] {
    second = std::thread([&] {
      SqliteRecordsStore store(path);
      secondSaved = store.Save(MakeGame(2), 20'000) == SaveResult::Saved;
      secondError = store.LastError();
    });
    watch.AwaitALockWait();
  };
  SqliteRecordsStore first(path, options);
  EXPECT_TRUE(Saved(first, MakeGame(1))) << first.LastError();
  ASSERT_TRUE(second.joinable());
  second.join();
  EXPECT_TRUE(secondSaved) << secondError;

  const auto games = first.LastGames(10);
  ASSERT_TRUE(games.has_value());
  // In either order: the first program's save and the second one's race for the lock.
  EXPECT_THAT(*games, ::testing::UnorderedElementsAre(MakeGame(1), MakeGame(2)));
}

TEST(SqliteRecordsStoreTest, OverviewHasWhatThePageShows) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  auto empty = store.Overview();
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->GameCount, 0);
  EXPECT_TRUE(empty->RecentGames.empty());
  EXPECT_TRUE(empty->KeyRates.empty());

  // 130 games of 1..130 keys in 60 seconds. The first 110 miss key 40 only; the last 20
  // miss key 41 twice and key 42 once, so only those count in the miss rates.
  for (int i = 1; i <= 130; ++i) {
    GameRecord r;
    r.SecondsPlayed = 60;
    r.Keys = i;
    r.Errors = i <= 110 ? 1 : 3;
    for (int k = 0; k < i; ++k) CountAccepted(r, 41);
    if (i <= 110) {
      CountMiss(r, 40, 41);
    } else {
      CountMiss(r, 41, 40);
      CountMiss(r, 41, 40);
      CountMiss(r, 42, 41);
    }
    ASSERT_TRUE(Saved(store, r)) << store.LastError();
  }
  const auto o = store.Overview();
  ASSERT_TRUE(o.has_value()) << store.LastError();
  EXPECT_EQ(o->GameCount, 130);
  EXPECT_DOUBLE_EQ(o->BestKeysPerMinute, 130.0);
  EXPECT_DOUBLE_EQ(o->AverageKeysPerMinute, 65.5);
  ASSERT_EQ(o->RecentGames.size(), 100u);
  EXPECT_EQ(o->RecentGames.front().Keys, 31);  // oldest first
  EXPECT_EQ(o->RecentGames.back().Keys, 130);
  EXPECT_EQ(o->RecentGames.back().Errors, 3);

  // Key 41 over games 111..130: accepted 111+...+130 = 2410, missed 40.
  EXPECT_EQ(o->KeyRates, (std::vector<KeyMissRate>{{41, 2450, 40}, {42, 20, 20}}));

  ASSERT_TRUE(store.Clear()) << store.LastError();
  const auto cleared = store.Overview();
  ASSERT_TRUE(cleared.has_value());
  EXPECT_EQ(cleared->GameCount, 0);
  EXPECT_TRUE(cleared->KeyRates.empty());
  EXPECT_EQ(ReadTotals(store.Path()), Totals{});
}

TEST(SqliteRecordsStoreTest, KeyRatesOfOneInputModeComeFromItsOwnLastGames) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  // 25 games in kana input, each missing key 40 once in 10 keys, then 20 in romaji, each
  // missing key 41 twice in 5: the kana games are none of the last 20 games.
  for (int i = 0; i < 45; ++i) {
    GameRecord r;
    r.SecondsPlayed = 60;
    r.KanaInput = i < 25;
    const int16_t key = r.KanaInput ? 40 : 41;
    for (int k = 0; k < (r.KanaInput ? 9 : 3); ++k) CountAccepted(r, key);
    for (int k = 0; k < (r.KanaInput ? 1 : 2); ++k) CountMiss(r, key, 42);
    ASSERT_TRUE(Saved(store, r)) << store.LastError();
  }
  const struct {
    std::optional<bool> kanaInput;
    std::vector<KeyMissRate> rates;
  } cases[] = {
      {std::nullopt, {{41, 100, 40}}},
      {false, {{41, 100, 40}}},
      {true, {{40, 200, 20}}},  // the last 20 of the 25 kana games
  };
  for (const auto& c : cases) {
    const auto o = store.Overview(c.kanaInput);
    ASSERT_TRUE(o.has_value()) << store.LastError();
    EXPECT_EQ(o->KeyRates, c.rates) << c.kanaInput.value_or(-1);
    EXPECT_EQ(o->GameCount, 45);  // the rest counts every game
  }
}

TEST(SqliteRecordsStoreTest, FoldingKeepsTheTotalsExact) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore::Options options;
  options.DetailedGames = 4;
  SqliteRecordsStore store(path, options);
  KeyCounts keys;
  KanaCounts kana;
  Confusions confusions;
  const auto add = [](KeyCount& total, const KeyCount& c) {
    total.Expected += c.Expected;
    total.Missed += c.Missed;
    total.Timed += c.Timed;
    total.TimeMs += c.TimeMs;
  };
  for (int i = 0; i < 11; ++i) {
    const GameRecord r = MakeGame(i, 20 + i, i % 4);
    for (const auto& [k, c] : r.PerKey) add(keys[k], c);
    for (const auto& [k, c] : r.PerKana) add(kana[k], c);
    for (const auto& [k, n] : r.Missed) confusions[k] += n;
    ASSERT_TRUE(Saved(store, r)) << store.LastError();

    const Totals totals = ReadTotals(path);
    EXPECT_EQ(totals.keys, keys) << "after game " << i;
    EXPECT_EQ(totals.kana, kana) << "after game " << i;
    EXPECT_EQ(totals.confusions, confusions) << "after game " << i;
  }
  // Every summary is kept; per-key rows only for the last four games.
  const auto games = store.LastGames(100);
  ASSERT_TRUE(games.has_value());
  ASSERT_EQ(games->size(), 11u);
  for (size_t i = 0; i < games->size(); ++i) {
    EXPECT_EQ((*games)[i].Keys, 20 + static_cast<int>(i));
    EXPECT_EQ((*games)[i].PerKey.empty(), i < 7) << "game " << i;
    EXPECT_EQ((*games)[i].PerKana.empty(), i < 7) << "game " << i;
  }
  EXPECT_EQ(Query(path, "SELECT count(DISTINCT game_id) FROM game_keys"), "4");
  EXPECT_EQ(Query(path, "SELECT count(DISTINCT game_id) FROM game_kana"), "4");
}

// The rows of each table of the file, by name: every table it holds, whatever the steps of its
// schema made.
std::map<std::string, int64_t> RowsByTable(const std::string& path) {
  std::map<std::string, int64_t> rows;
  SqliteDb db;
  EXPECT_EQ(db.Open(path), SQLITE_OK);
  SqliteStatement tables;
  EXPECT_EQ(tables.Prepare(db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                           "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
            SQLITE_OK);
  while (tables.Step() == SQLITE_ROW) {
    SqliteStatement count;
    EXPECT_EQ(count.Prepare(db, "SELECT count(*) FROM " + tables.Text(0)), SQLITE_OK);
    EXPECT_EQ(count.Step(), SQLITE_ROW);
    rows[tables.Text(0)] = count.Int(0);
  }
  return rows;
}

// 記録を消去 leaves no row in any table, so the next game, which takes the first id again, is kept
// whole with nothing of the old games mixed into it.
TEST(SqliteRecordsStoreTest, ClearingEmptiesEveryTableAndTheNextGameIsKept) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore::Options options;
  options.DetailedGames = 2;  // the first games fold into the totals
  SqliteRecordsStore store(path, options);
  // The last one is played out, so its key times are kept too.
  for (const int seed : {4, 5, 6, 7}) {
    ASSERT_TRUE(Saved(store, MakeGame(seed))) << store.LastError();
  }
  ASSERT_EQ(store.SaveCourseStage(true, 3, SqliteRecordsStore::kLockWaitMs), SaveResult::Saved);
  const auto before = RowsByTable(path);
  ASSERT_FALSE(before.empty());
  for (const auto& [table, rows] : before) EXPECT_GT(rows, 0) << table << " holds nothing to clear";

  ASSERT_TRUE(store.Clear()) << store.LastError();
  for (const auto& [table, rows] : RowsByTable(path)) EXPECT_EQ(rows, 0) << table;

  const GameRecord next = MakeGame(4);  // the same keys and kana as the first game cleared
  ASSERT_TRUE(Saved(store, next)) << store.LastError();
  const auto games = store.LastGames(10);
  ASSERT_TRUE(games.has_value()) << store.LastError();
  EXPECT_EQ(*games, std::vector<GameRecord>{next});
  const Totals totals = ReadTotals(path);
  EXPECT_EQ(totals.keys, next.PerKey);
  EXPECT_EQ(totals.kana, next.PerKana);
  EXPECT_EQ(totals.confusions, next.Missed);
  EXPECT_EQ(store.Overview()->GameCount, 1);
}

TEST(SqliteRecordsStoreTest, AFailedWriteIsReportedAndLosesNothing) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore::Options options;
  options.MaxPages = 16;  // a full disk, as far as SQLite can tell
  SqliteRecordsStore store(path, options);
  int saved = 0;
  while (Saved(store, MakeGame(saved, 200, 40))) {
    ++saved;
    ASSERT_LT(saved, 10000) << "the file never filled up";
  }
  EXPECT_THAT(store.LastError(), ::testing::HasSubstr("ディスクに空きがありません"));
  ASSERT_GT(saved, 0);

  // What was kept before stays whole and readable, and the store goes on answering.
  const auto games = store.LastGames(10000);
  ASSERT_TRUE(games.has_value()) << store.LastError();
  ASSERT_EQ(games->size(), static_cast<size_t>(saved));
  EXPECT_EQ(games->back(), MakeGame(saved - 1, 200, 40));
  EXPECT_TRUE(store.Overview().has_value());
  EXPECT_EQ(store.TakeSetAsideFile(), "");
}

// The message names the file and says why in the player's words.
TEST(SqliteRecordsStoreTest, AFileThatCannotBeOpenedIsReported) {
  TempDir dir;
  std::vector<std::pair<std::string, std::string>> paths{
      {dir.File("missing-folder/Records.db"), "ファイルかフォルダーがありません"}};
  if (geteuid() != 0) {
    // root writes into read-only folders, so this case runs for other users only.
    fs::create_directory(dir.File("ro"));
    fs::permissions(dir.File("ro"), fs::perms::owner_read | fs::perms::owner_exec);
    paths.emplace_back(dir.File("ro/Records.db"), "ファイルかフォルダーがありません");
  }
  for (const auto& [path, why] : paths) {
    SqliteRecordsStore store(path);
    EXPECT_FALSE(store.Open()) << path;
    EXPECT_FALSE(Saved(store, MakeGame(1))) << path;
    EXPECT_EQ(store.LastError(), path + ": 開けません (" + why + ")");
    EXPECT_FALSE(store.Overview().has_value()) << path;
    EXPECT_FALSE(fs::exists(path)) << path;
  }
}

// Runs check in a child process as a user without privileges, so that file permissions hold
// even when the tests run as root, and gives back what it returned.
std::string AsUnprivilegedUser(const std::function<std::string()>& check) {
  int out[2];
  if (pipe(out) != 0) return "(no pipe)";
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    constexpr uid_t kNobody = 65534;
    std::string result;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
         setresuid(kNobody, kNobody, kNobody) != 0)) {
      result = "(cannot leave root)";
    } else {
      result = check();
    }
    const ssize_t written = write(out[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  close(out[1]);
  std::string result;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    result.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Records on storage this user cannot write: the games are read, new games are refused, and
// nothing is changed or left behind.
TEST(SqliteRecordsStoreTest, RecordsThatCannotBeWrittenAreStillRead) {
  const struct {
    const char* what;
    bool rollbackJournal;  // the file as an older tool leaves it, not in write-ahead-log mode
    bool fileReadOnly;
    bool folderReadOnly;
  } cases[] = {
      {"a read-only file", true, true, false},
      {"a read-only file in write-ahead-log mode", false, true, false},
      {"a read-only folder and file, as on a read-only medium", false, true, true},
      {"a read-only folder with a rollback-journal file", true, false, true},
  };
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  for (const auto& c : cases) {
    TempDir dir;
    const std::string folder = dir.File("place");
    const std::string path = folder + "/Records.db";
    fs::create_directory(folder);
    {
      SqliteRecordsStore store(path);
      for (int i = 0; i < 3; ++i) ASSERT_TRUE(Saved(store, MakeGame(i))) << store.LastError();
    }
    if (c.rollbackJournal) {
      SqliteDb db;
      ASSERT_EQ(db.Open(path), SQLITE_OK);
      ASSERT_EQ(db.Exec("PRAGMA journal_mode = DELETE"), SQLITE_OK);
    }
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(path, c.fileReadOnly ? fs::perms::all & ~kWrite & ~fs::perms::owner_exec &
                                               ~fs::perms::group_exec & ~fs::perms::others_exec
                                         : fs::perms::all);
    fs::permissions(folder, c.folderReadOnly ? fs::perms::all & ~kWrite : fs::perms::all);
    const std::string bytes = testing::ReadBytes(path);
    const std::vector<std::string> names = FileNames(folder);

    const std::string seen = AsUnprivilegedUser([&] {
      SqliteRecordsStore store(path);
      const auto overview = store.Overview();
      if (!overview) return "not read: " + store.LastError();
      const SaveResult saved = store.Save(MakeGame(9), 0);
      return std::to_string(overview->GameCount) + " games" +
             (overview->ReadOnly ? ", read-only" : "") +
             (saved == SaveResult::Failed ? ", new game refused: " + store.LastError() : "");
    });
    if (seen == "(cannot leave root)") GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(seen, "3 games, read-only, new game refused: " + path +
                        ": 読めますが書き込めないため、新しいゲームの記録は残せません")
        << c.what;
    EXPECT_EQ(testing::ReadBytes(path), bytes) << c.what;
    EXPECT_EQ(FileNames(folder), names) << c.what;
  }
}

// A program that knows an older layout (the first, and the one before the latest) meets a file
// of the latest: it keeps nothing and changes nothing, neither the file nor its log.
TEST(SqliteRecordsStoreTest, AFileOfTheLatestVersionIsLeftAloneByAnOlderProgram) {
  for (const int known : {1, LatestRecordsSchemaVersion() - 1}) {
    TempDir dir;
    const std::string path = dir.File("Records.db");
    {
      SqliteRecordsStore current(path);
      ASSERT_TRUE(Saved(current, MakeGame(1))) << current.LastError();
      ASSERT_EQ(current.SaveCourseStage(false, 2, 0), SaveResult::Saved);
    }
    ASSERT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
    const std::string bytes = testing::ReadBytes(path);
    const std::vector<std::string> names = FileNames(dir.path());
    SqliteRecordsStore::Options older;
    older.KnownVersion = known;
    SqliteRecordsStore store(path, older);
    EXPECT_FALSE(Saved(store, MakeGame(2)));
    EXPECT_THAT(store.LastError(),
                ::testing::HasSubstr("新しい版の Orvanta が書いた記録ファイルです (版 " +
                                     std::to_string(LatestRecordsSchemaVersion()) + ")"));
    EXPECT_FALSE(store.Overview().has_value());
    EXPECT_FALSE(store.CourseStage(false).has_value());
    EXPECT_EQ(store.SaveCourseStage(false, 3, 0), SaveResult::Failed);
    EXPECT_EQ(store.TakeSetAsideFile(), "");
    EXPECT_EQ(testing::ReadBytes(path), bytes);
    EXPECT_EQ(FileNames(dir.path()), names);
    SqliteRecordsStore current(path);
    EXPECT_EQ(current.LastGames(10), std::vector<GameRecord>{MakeGame(1)});
    EXPECT_EQ(current.CourseStage(false), 2);
  }
}

TEST(SqliteRecordsStoreTest, AFileOfANewerVersionIsLeftAlone) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  {
    SqliteDb db;
    ASSERT_EQ(db.Open(path), SQLITE_OK);
    ASSERT_EQ(db.Exec("CREATE TABLE future (x); PRAGMA user_version = 99; "
                      "PRAGMA application_id = " +
                      std::to_string(kRecordsApplicationId)),
              SQLITE_OK);
  }
  SqliteRecordsStore store(path);
  EXPECT_FALSE(Saved(store, MakeGame(1)));
  EXPECT_THAT(store.LastError(), ::testing::HasSubstr("新しい版"));
  EXPECT_EQ(Query(path, "PRAGMA user_version"), "99");
  EXPECT_EQ(Query(path, "SELECT count(*) FROM future"), "0");
  EXPECT_EQ(store.TakeSetAsideFile(), "");
}

// Files that are not records files as we make them, though named Records.db: each is put
// aside whole, and a records file of our own is started in its place. A file that carries our
// application id was ours and is damaged; one without it is another program's.
TEST(SqliteRecordsStoreTest, AFileOfAnotherProgramIsPutAsideUntouched) {
  const struct {
    const char* what;
    bool startAsOurs;  // made as a records file first, then changed by sql
    const char* sql;
    const char* asideAs;
  } cases[] = {
      {"a games table of its own", false,
       "CREATE TABLE games (id INTEGER PRIMARY KEY, title TEXT); INSERT INTO games VALUES (1, 'x')",
       ".foreign-"},
      {"other tables", false, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep')",
       ".foreign-"},
      {"an unknown version", false, "CREATE TABLE t (x); PRAGMA user_version = 7", ".foreign-"},
      {"our tables under another program's id", true, "PRAGMA application_id = 1234", ".foreign-"},
      {"our tables and one more", true, "CREATE TABLE notes (body TEXT)", ".corrupt-"},
      {"one of our tables missing", true, "DROP TABLE key_totals", ".corrupt-"},
      {"the course's table missing", true, "DROP TABLE course_progress", ".corrupt-"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.File("Records.db");
    if (c.startAsOurs) {
      SqliteRecordsStore ours(path);
      ASSERT_TRUE(Saved(ours, MakeGame(1))) << ours.LastError();
    }
    {
      SqliteDb db;
      ASSERT_EQ(db.Open(path), SQLITE_OK);
      ASSERT_EQ(db.Exec(c.sql), SQLITE_OK) << c.what;
    }
    const std::string bytes = testing::ReadBytes(path);
    SqliteRecordsStore store(path, FixedClock());
    ASSERT_TRUE(Saved(store, MakeGame(2))) << c.what << ": " << store.LastError();
    const std::string aside = store.TakeSetAsideFile();
    EXPECT_THAT(aside, ::testing::StartsWith(path + c.asideAs + "20")) << c.what;
    EXPECT_EQ(testing::ReadBytes(aside), bytes) << c.what;
    EXPECT_EQ(store.LastGames(10), std::vector<GameRecord>{MakeGame(2)}) << c.what;
  }
}

// A records file as the first version of the program made it: no application id.
void MakeFirstVersionFile(const std::string& path) {
  SqliteDb db;
  ASSERT_EQ(db.Open(path), SQLITE_OK);
  ASSERT_EQ(db.Exec(R"sql(
PRAGMA journal_mode = WAL;
BEGIN IMMEDIATE;
CREATE TABLE games (
  id INTEGER PRIMARY KEY,
  played_at TEXT NOT NULL,
  level INTEGER NOT NULL,
  game_time INTEGER NOT NULL,
  seconds_played INTEGER NOT NULL,
  keys INTEGER NOT NULL,
  errors INTEGER NOT NULL,
  chars INTEGER NOT NULL,
  kpm REAL NOT NULL
);
CREATE TABLE game_keys (
  game_id INTEGER NOT NULL,
  key INTEGER NOT NULL,
  expected INTEGER NOT NULL,
  missed INTEGER NOT NULL,
  PRIMARY KEY (game_id, key)
) WITHOUT ROWID;
CREATE TABLE game_confusions (
  game_id INTEGER NOT NULL,
  expected_key INTEGER NOT NULL,
  typed_key INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (game_id, expected_key, typed_key)
) WITHOUT ROWID;
CREATE TABLE key_totals (
  key INTEGER PRIMARY KEY,
  expected INTEGER NOT NULL,
  missed INTEGER NOT NULL
);
CREATE TABLE confusion_totals (
  expected_key INTEGER NOT NULL,
  typed_key INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (expected_key, typed_key)
) WITHOUT ROWID;
PRAGMA user_version = 1;
COMMIT;
INSERT INTO games VALUES (1, '2026-12-01 09:00:00', 2, 60, 60, 120, 4, 40, 120.0);
INSERT INTO game_keys VALUES (1, 33, 124, 4);
)sql"),
            SQLITE_OK)
      << db.ErrorMessage();
}

// A file of the first version is brought up to date in place: its games keep their counts and
// have no times, and its folded totals go on adding up with the new games.
TEST(SqliteRecordsStoreTest, AFileOfTheFirstVersionIsUpgradedInPlace) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  MakeFirstVersionFile(path);
  SqliteRecordsStore::Options options;
  options.DetailedGames = 2;
  int upgrades = 0;
  options.DuringUpgrade = [&] {
    ++upgrades;
    // Still inside the write transaction: another connection sees the file as it was.
    EXPECT_EQ(Query(path, "PRAGMA user_version"), "1");
  };
  SqliteRecordsStore store(path, options);
  ASSERT_TRUE(Saved(store, MakeGame(1))) << store.LastError();
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(store.TakeSetAsideFile(), "");
  EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
  EXPECT_EQ(Query(path, "PRAGMA application_id"), std::to_string(kRecordsApplicationId));
  const auto games = store.LastGames(10);
  ASSERT_TRUE(games.has_value());
  ASSERT_EQ(games->size(), 2u);
  EXPECT_EQ((*games)[0].Keys, 120);
  EXPECT_EQ((*games)[0].PerKey, (KeyCounts{{33, {124, 4, 0, 0}}}));
  EXPECT_TRUE((*games)[0].PerKana.empty());
  EXPECT_FALSE((*games)[0].KanaInput);  // the games kept before were typed in romaji
  EXPECT_EQ((*games)[1], MakeGame(1));

  // The old game's counts fold into the totals with the new games' times.
  ASSERT_TRUE(Saved(store, MakeGame(2))) << store.LastError();
  const KeyCounts totals = ReadTotals(path).keys;
  KeyCount expected{124, 4, 0, 0};
  for (const GameRecord& g : {MakeGame(1), MakeGame(2)}) {
    const auto it = g.PerKey.find(33);
    if (it == g.PerKey.end()) continue;
    expected.Expected += it->second.Expected;
    expected.Missed += it->second.Missed;
    expected.Timed += it->second.Timed;
    expected.TimeMs += it->second.TimeMs;
  }
  EXPECT_EQ(totals.at(33), expected);
  EXPECT_EQ(Query(path, "SELECT count(*) FROM game_keys WHERE game_id = 1"), "0");
}

// A file of the second version, made before games kept their input mode, is brought up to date:
// its games read as typed in romaji, and the next game in kana is kept as such.
TEST(SqliteRecordsStoreTest, AFileOfTheSecondVersionGetsTheInputMode) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  const GameRecord romaji = MakeGame(2), kana = MakeGame(3);
  ASSERT_TRUE(!romaji.KanaInput && kana.KanaInput);
  {
    SqliteRecordsStore store(path);
    ASSERT_TRUE(Saved(store, romaji)) << store.LastError();
  }
  {
    // The file as the second version left it.
    SqliteDb db;
    ASSERT_EQ(db.Open(path), SQLITE_OK);
    ASSERT_EQ(db.Exec("DROP TABLE course_progress; DROP TABLE game_key_times; DROP INDEX "
                      "games_by_speed; DROP INDEX games_by_day; ALTER TABLE games DROP COLUMN "
                      "kana_input; PRAGMA user_version = 2"),
              SQLITE_OK)
        << db.ErrorMessage();
  }
  SqliteRecordsStore store(path);
  ASSERT_TRUE(Saved(store, kana)) << store.LastError();
  EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
  EXPECT_EQ(store.LastGames(10), (std::vector<GameRecord>{romaji, kana}));
  EXPECT_EQ(Query(path, "SELECT group_concat(kana_input) FROM games"), "0,1");
}

// A file of each version before the course is brought up to date inside the write transaction:
// its games stay, and the course of each input mode starts at its beginning.
TEST(SqliteRecordsStoreTest, AFileOfEachOlderVersionGetsTheCourse) {
  // The steps that take a file of the current layout back to each version.
  const std::pair<int, const char*> versions[] = {
      {4, "DROP TABLE course_progress"},
      {3,
       "DROP TABLE course_progress; DROP TABLE game_key_times; DROP INDEX games_by_speed; "
       "DROP INDEX games_by_day"},
      {2,
       "DROP TABLE course_progress; DROP TABLE game_key_times; DROP INDEX games_by_speed; "
       "DROP INDEX games_by_day; ALTER TABLE games DROP COLUMN kana_input"},
      {1, nullptr},  // made by hand, as the first program made it
  };
  for (const auto& [version, undo] : versions) {
    TempDir dir;
    const std::string path = dir.File("Records.db");
    if (undo == nullptr) {
      MakeFirstVersionFile(path);
    } else {
      {
        SqliteRecordsStore store(path);
        ASSERT_TRUE(Saved(store, MakeGame(2))) << store.LastError();
      }
      SqliteDb db;
      ASSERT_EQ(db.Open(path), SQLITE_OK);
      ASSERT_EQ(db.Exec(std::string(undo) + "; PRAGMA user_version = " + std::to_string(version)),
                SQLITE_OK)
          << db.ErrorMessage();
    }
    SqliteRecordsStore::Options options;
    int upgrades = 0;
    options.DuringUpgrade = [&, version = version] {
      ++upgrades;
      EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(version));
    };
    SqliteRecordsStore store(path, options);
    EXPECT_EQ(store.CourseStage(false), 0) << version;
    EXPECT_EQ(upgrades, 1) << version;
    EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
    EXPECT_EQ(store.SaveCourseStage(true, 2, 0), SaveResult::Saved) << store.LastError();
    EXPECT_EQ(store.CourseStage(true), 2);
    EXPECT_EQ(store.CourseStage(false), 0);
    const auto games = store.LastGames(10);
    ASSERT_TRUE(games.has_value());
    EXPECT_EQ(games->size(), 1u) << version;
  }
}

// The stage of each course is kept apart and never goes back; a stage kept that is damaged
// starts that course again, the other and the games untouched; clearing the records forgets
// both.
TEST(SqliteRecordsStoreTest, TheStageOfEachCourseIsKept) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore store(path);
  ASSERT_TRUE(Saved(store, MakeGame(1)));
  EXPECT_EQ(store.CourseStage(false), 0);
  EXPECT_EQ(store.SaveCourseStage(false, 3, 0), SaveResult::Saved);
  EXPECT_EQ(store.SaveCourseStage(false, 2, 0), SaveResult::Saved);
  EXPECT_EQ(store.SaveCourseStage(true, 1, 0), SaveResult::Saved);
  EXPECT_EQ(store.CourseStage(false), 3);
  EXPECT_EQ(store.CourseStage(true), 1);
  for (const char* damaged : {"'three'", "''", "-2", "0", "2.5"}) {
    {
      SqliteDb db;
      ASSERT_EQ(db.Open(path), SQLITE_OK);
      ASSERT_EQ(db.Exec(std::string("UPDATE course_progress SET stage = ") + damaged +
                        " WHERE kana_input = 0"),
                SQLITE_OK)
          << db.ErrorMessage();
    }
    EXPECT_EQ(store.CourseStage(false), 0) << damaged;
    EXPECT_EQ(store.CourseStage(true), 1) << damaged;
    EXPECT_EQ(store.SaveCourseStage(false, 2, 0), SaveResult::Saved);
    EXPECT_EQ(store.CourseStage(false), 2) << damaged;
  }
  EXPECT_EQ(store.LastGames(10), std::vector<GameRecord>{MakeGame(1)});
  ASSERT_TRUE(store.Clear());
  EXPECT_EQ(store.CourseStage(false), 0);
  EXPECT_EQ(store.CourseStage(true), 0);
}

// The last games of one input mode are the last of that mode, however many of the other came
// after them.
TEST(SqliteRecordsStoreTest, TheLastGamesOfOneInputMode) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  for (int seed = 1; seed <= 6; ++seed) ASSERT_TRUE(Saved(store, MakeGame(seed)));
  EXPECT_EQ(store.LastGames(2, true), (std::vector<GameRecord>{MakeGame(3), MakeGame(5)}));
  EXPECT_EQ(store.LastGames(10, false),
            (std::vector<GameRecord>{MakeGame(2), MakeGame(4), MakeGame(6)}));
  EXPECT_EQ(store.LastGames(2), (std::vector<GameRecord>{MakeGame(5), MakeGame(6)}));
}

// Another program holds the write lock: a save gives up at once and keeps nothing, also when
// the lock meets the file being made; the same game is kept once the lock is gone. The
// records page reads meanwhile.
TEST(SqliteRecordsStoreTest, ASaveThatMeetsALockIsBusyAndCanBeDoneAgain) {
  for (const bool made : {true, false}) {
    TempDir dir;
    const std::string path = dir.File("Records.db");
    if (made) {
      SqliteRecordsStore store(path);
      ASSERT_TRUE(store.Open()) << store.LastError();
    }
    SqliteDb other;
    ASSERT_EQ(other.Open(path), SQLITE_OK);
    ASSERT_EQ(other.Exec("PRAGMA journal_mode = WAL; BEGIN IMMEDIATE"), SQLITE_OK);

    SqliteRecordsStore store(path);
    EXPECT_EQ(store.Save(MakeGame(1), 0), SaveResult::Busy) << made;
    EXPECT_THAT(store.LastError(),
                ::testing::HasSubstr("ほかのプログラムが記録ファイルを使っています"))
        << made;
    if (made) {
      EXPECT_TRUE(store.Overview().has_value()) << store.LastError();
    }
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(store.Save(MakeGame(1), 0), SaveResult::Saved) << store.LastError();
    EXPECT_EQ(store.LastGames(10), std::vector<GameRecord>{MakeGame(1)}) << made;
  }
}

// A database whose table pages have been overwritten with garbage.
std::string DamagedDatabase(const std::string& path) {
  {
    SqliteRecordsStore store(path);
    for (int i = 0; i < 40; ++i) Saved(store, MakeGame(i, 300, 30));
  }
  std::string bytes = testing::ReadBytes(path);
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
    ASSERT_TRUE(Saved(store, MakeGame(7))) << store.LastError();

    const std::string aside = store.TakeSetAsideFile();
    EXPECT_THAT(aside, ::testing::StartsWith(path + ".corrupt-20"));
    EXPECT_EQ(store.TakeSetAsideFile(), "");  // told once
    EXPECT_EQ(testing::ReadBytes(aside), bytes);
    const auto games = store.LastGames(100);
    ASSERT_TRUE(games.has_value());
    EXPECT_EQ(*games, std::vector<GameRecord>{MakeGame(7)});
  }
  // The second damaged file met the name of the first one and took another.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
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
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      SqliteRecordsStore store(path);
      for (int i = 0;; ++i) Saved(store, MakeGame(i, 100, 10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    SqliteRecordsStore store(path);
    const auto games = store.LastGames(1000);
    ASSERT_TRUE(games.has_value()) << store.LastError();
    EXPECT_EQ(store.TakeSetAsideFile(), "");
    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
    for (const GameRecord& g : *games) {
      int64_t keystrokes = 0;
      for (const auto& [k, c] : g.PerKey) keystrokes += c.Expected;
      ASSERT_EQ(keystrokes, 110);
    }
    kept = games->size();
  }
  EXPECT_GT(kept, 0u) << "no game was saved before the last kill";
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// A game of a level and input mode with keys accepted one every msPerKey from the start.
GameRecord TimedGame(int16_t level, bool kana, int keys, int msPerKey, int seconds = 60,
                     int gameTime = 60, const char* playedAt = "2026-12-16 10:00:00") {
  GameRecord r;
  r.PlayedAt = playedAt;
  r.Level = level;
  r.KanaInput = kana;
  r.GameTime = static_cast<int16_t>(gameTime);
  r.SecondsPlayed = seconds;
  r.Keys = keys;
  for (int i = 1; i <= keys; ++i) r.KeyTimesMs.push_back(i * msPerKey);
  return r;
}

// The best of each level and input mode is its game of the most keys a second among those
// played out; its key times come back as they were kept.
TEST(SqliteRecordsStoreTest, TheBestOfEachLevelAndInputModeKeepsItsKeyTimes) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  const GameRecord games[] = {
      TimedGame(1, false, 240, 250),          // 1: 4 keys a second
      TimedGame(1, false, 300, 200),          // 2: 5, the best of level 1 in romaji
      TimedGame(1, false, 200, 50, 20),       // 3: faster, but ended after 20 seconds
      TimedGame(1, true, 120, 500),           // 4: the only kana-input game of level 1
      TimedGame(2, false, 300, 200),          // 5: 5 a second
      TimedGame(2, false, 150, 200, 30, 30),  // 6: as fast in a shorter game: the earlier stays
  };
  for (const GameRecord& g : games) ASSERT_TRUE(Saved(store, g)) << store.LastError();
  const auto bests = store.BestGames();
  ASSERT_TRUE(bests.has_value()) << store.LastError();
  std::vector<std::tuple<int, bool, int64_t, bool>> seen;
  for (const BestGame& b : *bests) {
    seen.emplace_back(b.Game.Level, b.Game.KanaInput, b.Game.Id, b.HasKeyTimes);
  }
  EXPECT_EQ(seen, (std::vector<std::tuple<int, bool, int64_t, bool>>{
                      {1, false, 2, true}, {1, true, 4, true}, {2, false, 5, true}}));
  EXPECT_EQ((*bests)[0].Game.Keys, 300);
  EXPECT_EQ((*bests)[0].Game.GameTime, 60);
  EXPECT_EQ(store.KeyTimes(2), games[1].KeyTimesMs);
  EXPECT_EQ(store.KeyTimes(3), std::nullopt);  // ended early: no times kept
  EXPECT_EQ(store.KeyTimes(99), std::nullopt);
}

// When the counts of old games are folded, their key times go too, except a best's.
TEST(SqliteRecordsStoreTest, FoldingKeepsOnlyTheKeyTimesOfTheBests) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  SqliteRecordsStore::Options options;
  options.DetailedGames = 2;
  SqliteRecordsStore store(path, options);
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 300, 200)));  // 1: the best, folded later
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 240, 250)));  // 2: folded, its times dropped
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 100, 600)));
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 100, 600)));
  EXPECT_EQ(Query(path, "SELECT group_concat(game_id) FROM game_key_times"), "1,3,4");
  EXPECT_EQ(store.KeyTimes(1)->size(), 300u);
  ASSERT_TRUE(store.Clear());
  EXPECT_EQ(Query(path, "SELECT count(*) FROM game_key_times"), "0");
}

// A file of the third version is brought up to date: its games have no key times, so its
// best says so; a new best game keeps them.
TEST(SqliteRecordsStoreTest, AFileOfTheThirdVersionGetsKeyTimes) {
  TempDir dir;
  const std::string path = dir.File("Records.db");
  {
    SqliteRecordsStore store(path);
    ASSERT_TRUE(Saved(store, TimedGame(1, false, 240, 250))) << store.LastError();
    SqliteDb db;
    ASSERT_EQ(db.Open(path), SQLITE_OK);
    ASSERT_EQ(db.Exec("DROP TABLE course_progress; DROP TABLE game_key_times; DROP INDEX "
                      "games_by_speed; DROP INDEX games_by_day; PRAGMA user_version = 3"),
              SQLITE_OK)
        << db.ErrorMessage();
  }
  SqliteRecordsStore store(path);
  auto bests = store.BestGames();
  ASSERT_TRUE(bests.has_value()) << store.LastError();
  EXPECT_EQ(Query(path, "PRAGMA user_version"), std::to_string(LatestRecordsSchemaVersion()));
  ASSERT_EQ(bests->size(), 1u);
  EXPECT_FALSE((*bests)[0].HasKeyTimes);
  EXPECT_EQ((*bests)[0].Game.Keys, 240);
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 300, 200)));
  bests = store.BestGames();
  ASSERT_EQ(bests->size(), 1u);
  EXPECT_TRUE((*bests)[0].HasKeyTimes);
  EXPECT_EQ(store.KeyTimes((*bests)[0].Game.Id)->back(), 60000);
}

TEST(SqliteRecordsStoreTest, TheSecondsPlayedAddUpByTheDayEachGameEnded) {
  TempDir dir;
  SqliteRecordsStore store(dir.File("Records.db"));
  EXPECT_EQ(store.DailyPlay(), std::vector<DayPlay>{});
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 10, 100, 60, 60, "2026-12-16 23:59:00")));
  ASSERT_TRUE(Saved(store, TimedGame(1, false, 10, 100, 60, 60, "2026-12-15 08:00:00")));
  ASSERT_TRUE(Saved(store, TimedGame(2, true, 10, 100, 25, 60, "2026-12-16 07:00:00")));
  EXPECT_EQ(store.DailyPlay(), (std::vector<DayPlay>{{"2026-12-15", 60}, {"2026-12-16", 85}}));
}

}  // namespace
}  // namespace orvanta
