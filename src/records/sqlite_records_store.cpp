#include "records/sqlite_records_store.h"

#include <algorithm>
#include <utility>

#include "records/records_schema.h"
#include "records/set_aside.h"

namespace orvanta {
namespace {

// Steps a statement that returns no rows and makes it ready for its next use.
int StepDone(SqliteStatement& stmt) {
  const int rc = stmt.Step();
  stmt.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

struct SqliteRecordsStore::Statements {
  SqliteStatement insertGame, insertKey, insertConfusion;
  SqliteStatement foldCutoff, foldKeys, foldConfusions, dropKeys, dropConfusions;
  SqliteStatement totals, recent, keyRates;

  int Prepare(SqliteDb& db) {
    const std::pair<SqliteStatement*, const char*> all[] = {
        {&insertGame,
         "INSERT INTO games (played_at, level, game_time, seconds_played, keys, errors, chars, "
         "kpm) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"},
        {&insertKey,
         "INSERT INTO game_keys (game_id, key, expected, missed) VALUES (?1, ?2, ?3, ?4)"},
        {&insertConfusion,
         "INSERT INTO game_confusions (game_id, expected_key, typed_key, count) "
         "VALUES (?1, ?2, ?3, ?4)"},
        // The newest game whose per-key counts are folded: the one before the kept ones.
        {&foldCutoff, "SELECT id FROM games ORDER BY id DESC LIMIT 1 OFFSET ?1"},
        {&foldKeys,
         "INSERT INTO key_totals (key, expected, missed) "
         "SELECT key, sum(expected), sum(missed) FROM game_keys WHERE game_id <= ?1 GROUP BY key "
         "ON CONFLICT (key) DO UPDATE SET expected = expected + excluded.expected, "
         "missed = missed + excluded.missed"},
        {&foldConfusions,
         "INSERT INTO confusion_totals (expected_key, typed_key, count) "
         "SELECT expected_key, typed_key, sum(count) FROM game_confusions WHERE game_id <= ?1 "
         "GROUP BY expected_key, typed_key "
         "ON CONFLICT (expected_key, typed_key) DO UPDATE SET count = count + excluded.count"},
        {&dropKeys, "DELETE FROM game_keys WHERE game_id <= ?1"},
        {&dropConfusions, "DELETE FROM game_confusions WHERE game_id <= ?1"},
        {&totals, "SELECT count(*), coalesce(max(kpm), 0), coalesce(avg(kpm), 0) FROM games"},
        {&recent,
         "SELECT id, played_at, level, seconds_played, keys, errors, kpm FROM games "
         "ORDER BY id DESC LIMIT ?1"},
        {&keyRates,
         "SELECT key, sum(expected), sum(missed) FROM game_keys WHERE game_id >= "
         "(SELECT coalesce(min(id), 0) FROM (SELECT id FROM games ORDER BY id DESC LIMIT ?1)) "
         "GROUP BY key ORDER BY key"},
    };
    for (const auto& [stmt, sql] : all) {
      const int rc = stmt->Prepare(db, sql);
      if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
  }
};

SqliteRecordsStore::SqliteRecordsStore(std::string path)
    : SqliteRecordsStore(std::move(path), Options{}) {}

SqliteRecordsStore::SqliteRecordsStore(std::string path, Options options)
    : m_Path(std::move(path)), m_Options(std::move(options)) {
  if (!m_Options.Now) m_Options.Now = [] { return std::time(nullptr); };
  m_Options.DetailedGames = std::max(m_Options.DetailedGames, 1);
}

SqliteRecordsStore::~SqliteRecordsStore() { CloseFile(); }

std::string SqliteRecordsStore::TakeSetAsideFile() { return std::exchange(m_SetAsideFile, {}); }

bool SqliteRecordsStore::EnsureOpen() {
  if (m_Refused) return false;
  if (m_Db.IsOpen()) return true;
  int rc = OpenFile();
  if (IsCorruptionCode(rc)) {
    if (!SetAside()) return false;
    rc = OpenFile();
  }
  return rc == SQLITE_OK;
}

int SqliteRecordsStore::OpenFile() {
  int rc = m_Db.Open(m_Path);
  if (rc == SQLITE_OK) {
    m_Db.SetBusyTimeout(2000);
    // The first statement reads the file: a file that is no database fails here.
    rc = m_Db.Exec("PRAGMA journal_mode = WAL");
  }
  // With a write-ahead log, NORMAL loses no commit to a killed program; only a power cut may
  // drop the last games, and the file stays whole either way.
  if (rc == SQLITE_OK) rc = m_Db.Exec("PRAGMA synchronous = NORMAL");
  if (rc == SQLITE_OK) {
    SqliteStatement check;
    rc = check.Prepare(m_Db, "PRAGMA quick_check(1)");
    if (rc == SQLITE_OK) rc = check.Step();
    if (rc == SQLITE_ROW) rc = check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }
  std::string why;
  if (rc == SQLITE_OK) {
    rc = MigrateRecordsSchema(m_Db, why);
  } else {
    why = rc == SQLITE_CORRUPT ? "the file is damaged" : m_Db.ErrorMessage();
  }
  if (rc == SQLITE_OK && m_Options.MaxPages > 0) {
    rc = m_Db.Exec("PRAGMA max_page_count = " + std::to_string(m_Options.MaxPages));
  }
  if (rc == SQLITE_OK) {
    m_Stmts = std::make_unique<Statements>();
    rc = m_Stmts->Prepare(m_Db);
  }
  if (rc != SQLITE_OK) {
    if (why.empty()) why = m_Db.ErrorMessage();
    m_Error = "cannot open " + m_Path + ": " + why;
    CloseFile();
  }
  return rc;
}

void SqliteRecordsStore::CloseFile() {
  m_Stmts.reset();
  m_Db.Close();
}

bool SqliteRecordsStore::SetAside() {
  CloseFile();
  std::string why;
  const std::string aside = SetAsideDamagedFile(m_Path, m_Options.Now(), why);
  if (aside.empty()) {
    m_Refused = true;
    m_Error = m_Path + " is damaged and cannot be put aside: " + why;
    return false;
  }
  m_SetAsideFile = aside;
  return true;
}

bool SqliteRecordsStore::Run(const std::function<int()>& op) {
  if (!EnsureOpen()) return false;
  m_Error.clear();
  int rc = op();
  if (IsCorruptionCode(rc)) {
    if (!SetAside() || !EnsureOpen()) return false;
    m_Error.clear();
    rc = op();
  }
  return rc == SQLITE_OK;
}

// Keeps why the statement failed, then undoes the open transaction if any.
int SqliteRecordsStore::Fail(int rc) {
  m_Error = m_Db.ErrorMessage();
  if (m_Db.InTransaction()) m_Db.Exec("ROLLBACK");
  return rc;
}

bool SqliteRecordsStore::Save(const GameRecord& record) {
  return Run([&] { return SaveRecord(record); });
}

int SqliteRecordsStore::SaveRecord(const GameRecord& r) {
  int rc = m_Db.Exec("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return Fail(rc);
  SqliteStatement& game = m_Stmts->insertGame;
  game.Bind(1, r.PlayedAt);
  game.Bind(2, int64_t{r.Level});
  game.Bind(3, int64_t{r.GameTime});
  game.Bind(4, int64_t{r.SecondsPlayed});
  game.Bind(5, int64_t{r.Keys});
  game.Bind(6, int64_t{r.Errors});
  game.Bind(7, int64_t{r.Chars});
  game.Bind(8, KeysPerMinute(r));
  if ((rc = StepDone(game)) != SQLITE_OK) return Fail(rc);
  const int64_t id = m_Db.LastInsertId();

  SqliteStatement& key = m_Stmts->insertKey;
  for (const auto& [index, count] : r.PerKey) {
    key.Bind(1, id);
    key.Bind(2, int64_t{index});
    key.Bind(3, count.Expected);
    key.Bind(4, count.Missed);
    if ((rc = StepDone(key)) != SQLITE_OK) return Fail(rc);
  }
  SqliteStatement& confusion = m_Stmts->insertConfusion;
  for (const auto& [keys, count] : r.Missed) {
    confusion.Bind(1, id);
    confusion.Bind(2, int64_t{keys.first});
    confusion.Bind(3, int64_t{keys.second});
    confusion.Bind(4, count);
    if ((rc = StepDone(confusion)) != SQLITE_OK) return Fail(rc);
  }
  if ((rc = Fold()) != SQLITE_OK) return Fail(rc);
  if ((rc = m_Db.Exec("COMMIT")) != SQLITE_OK) return Fail(rc);
  return SQLITE_OK;
}

// Moves the per-key counts of every game before the last DetailedGames into the totals.
int SqliteRecordsStore::Fold() {
  SqliteStatement& cutoff = m_Stmts->foldCutoff;
  cutoff.Bind(1, int64_t{m_Options.DetailedGames});
  int rc = cutoff.Step();
  if (rc == SQLITE_DONE) {
    cutoff.Reset();
    return SQLITE_OK;  // no more games than are kept in detail
  }
  if (rc != SQLITE_ROW) {
    cutoff.Reset();
    return rc;
  }
  const int64_t last = cutoff.Int(0);
  cutoff.Reset();
  for (SqliteStatement* stmt : {&m_Stmts->foldKeys, &m_Stmts->foldConfusions, &m_Stmts->dropKeys,
                                &m_Stmts->dropConfusions}) {
    stmt->Bind(1, last);
    if ((rc = StepDone(*stmt)) != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

template <typename T, typename ReadInto>
std::optional<T> SqliteRecordsStore::Read(ReadInto read) {
  T result;
  if (!Run([&] {
        result = {};  // a read started over on a new file starts from nothing
        return read(result);
      })) {
    return std::nullopt;
  }
  return result;
}

int SqliteRecordsStore::ForEachRow(std::string_view sql,
                                   const std::function<void(const SqliteStatement&)>& row) {
  SqliteStatement stmt;
  int rc = stmt.Prepare(m_Db, sql);
  if (rc != SQLITE_OK) return Fail(rc);
  while ((rc = stmt.Step()) == SQLITE_ROW) row(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : Fail(rc);
}

std::optional<RecordsOverview> SqliteRecordsStore::Overview() {
  return Read<RecordsOverview>([this](RecordsOverview& o) { return ReadOverview(o); });
}

int SqliteRecordsStore::ReadOverview(RecordsOverview& o) {
  // One read transaction, so that the parts agree with each other.
  int rc = m_Db.Exec("BEGIN");
  if (rc != SQLITE_OK) return Fail(rc);

  SqliteStatement& totals = m_Stmts->totals;
  rc = totals.Step();
  if (rc == SQLITE_ROW) {
    o.GameCount = totals.Int(0);
    o.BestKeysPerMinute = totals.Real(1);
    o.AverageKeysPerMinute = totals.Real(2);
  }
  totals.Reset();
  if (rc != SQLITE_ROW) return Fail(rc);

  SqliteStatement& recent = m_Stmts->recent;
  recent.Bind(1, int64_t{kRecentGames});
  while ((rc = recent.Step()) == SQLITE_ROW) {
    GameSummary g;
    g.Id = recent.Int(0);
    g.PlayedAt = recent.Text(1);
    g.Level = static_cast<int16_t>(recent.Int(2));
    g.SecondsPlayed = static_cast<int32_t>(recent.Int(3));
    g.Keys = static_cast<int32_t>(recent.Int(4));
    g.Errors = static_cast<int32_t>(recent.Int(5));
    g.KeysPerMinute = recent.Real(6);
    o.RecentGames.push_back(std::move(g));
  }
  recent.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  std::reverse(o.RecentGames.begin(), o.RecentGames.end());

  SqliteStatement& rates = m_Stmts->keyRates;
  rates.Bind(1, int64_t{kKeyRateGames});
  while ((rc = rates.Step()) == SQLITE_ROW) {
    o.KeyRates.push_back({static_cast<int16_t>(rates.Int(0)), rates.Int(1), rates.Int(2)});
  }
  rates.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  o.MostMissed = MostMissedKeys(o.KeyRates, kMostMissedKeys);

  if ((rc = m_Db.Exec("COMMIT")) != SQLITE_OK) return Fail(rc);
  return SQLITE_OK;
}

bool SqliteRecordsStore::Clear() {
  return Run([&] {
    const int rc = m_Db.Exec(
        "BEGIN IMMEDIATE; DELETE FROM games; DELETE FROM game_keys; DELETE FROM game_confusions; "
        "DELETE FROM key_totals; DELETE FROM confusion_totals; COMMIT");
    return rc == SQLITE_OK ? rc : Fail(rc);
  });
}

std::optional<std::vector<GameRecord>> SqliteRecordsStore::LastGames(int count) {
  return Read<std::vector<GameRecord>>(
      [this, count](std::vector<GameRecord>& games) { return ReadLastGames(count, games); });
}

int SqliteRecordsStore::ReadLastGames(int count, std::vector<GameRecord>& games) {
  int rc = m_Db.Exec("BEGIN");
  if (rc != SQLITE_OK) return Fail(rc);
  SqliteStatement game, keys, confusions;
  rc = game.Prepare(m_Db,
                    "SELECT id, played_at, level, game_time, seconds_played, keys, errors, chars "
                    "FROM games ORDER BY id DESC LIMIT ?1");
  if (rc == SQLITE_OK) {
    rc = keys.Prepare(m_Db, "SELECT key, expected, missed FROM game_keys WHERE game_id = ?1");
  }
  if (rc == SQLITE_OK) {
    rc = confusions.Prepare(
        m_Db, "SELECT expected_key, typed_key, count FROM game_confusions WHERE game_id = ?1");
  }
  if (rc != SQLITE_OK) return Fail(rc);
  game.Bind(1, int64_t{count});
  while ((rc = game.Step()) == SQLITE_ROW) {
    GameRecord r;
    const int64_t id = game.Int(0);
    r.PlayedAt = game.Text(1);
    r.Level = static_cast<int16_t>(game.Int(2));
    r.GameTime = static_cast<int16_t>(game.Int(3));
    r.SecondsPlayed = static_cast<int32_t>(game.Int(4));
    r.Keys = static_cast<int32_t>(game.Int(5));
    r.Errors = static_cast<int32_t>(game.Int(6));
    r.Chars = static_cast<int32_t>(game.Int(7));
    keys.Bind(1, id);
    while ((rc = keys.Step()) == SQLITE_ROW) {
      r.PerKey[static_cast<int16_t>(keys.Int(0))] = {keys.Int(1), keys.Int(2)};
    }
    keys.Reset();
    if (rc != SQLITE_DONE) return Fail(rc);
    confusions.Bind(1, id);
    while ((rc = confusions.Step()) == SQLITE_ROW) {
      r.Missed[{static_cast<int16_t>(confusions.Int(0)), static_cast<int16_t>(confusions.Int(1))}] =
          confusions.Int(2);
    }
    confusions.Reset();
    if (rc != SQLITE_DONE) return Fail(rc);
    games.push_back(std::move(r));
  }
  if (rc != SQLITE_DONE) return Fail(rc);
  game.Reset();
  std::reverse(games.begin(), games.end());
  if ((rc = m_Db.Exec("COMMIT")) != SQLITE_OK) return Fail(rc);
  return SQLITE_OK;
}

std::optional<KeyCounts> SqliteRecordsStore::KeyTotals() {
  return Read<KeyCounts>([this](KeyCounts& totals) {
    return ForEachRow(
        "SELECT key, sum(expected), sum(missed) FROM (SELECT key, expected, missed "
        "FROM key_totals UNION ALL SELECT key, expected, missed FROM game_keys) "
        "GROUP BY key",
        [&](const SqliteStatement& row) {
          totals[static_cast<int16_t>(row.Int(0))] = {row.Int(1), row.Int(2)};
        });
  });
}

std::optional<Confusions> SqliteRecordsStore::ConfusionTotals() {
  return Read<Confusions>([this](Confusions& totals) {
    return ForEachRow(
        "SELECT expected_key, typed_key, sum(count) FROM (SELECT expected_key, "
        "typed_key, count FROM confusion_totals UNION ALL SELECT expected_key, "
        "typed_key, count FROM game_confusions) GROUP BY expected_key, typed_key",
        [&](const SqliteStatement& row) {
          totals[{static_cast<int16_t>(row.Int(0)), static_cast<int16_t>(row.Int(1))}] = row.Int(2);
        });
  });
}

}  // namespace orvanta
