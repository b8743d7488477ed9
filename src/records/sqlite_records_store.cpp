#include "records/sqlite_records_store.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// The games of one input mode in a query, as its parameter: -1 for either mode, else the
// kana_input wanted.
int64_t ModeParameter(std::optional<bool> kanaInput) {
  return kanaInput ? (*kanaInput ? 1 : 0) : -1;
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// Whether the database header says write-ahead-log mode (its read and write versions are 2).
bool HasWriteAheadLogHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  return in && header[18] == 2 && header[19] == 2;
}

// Binds a key's or a kana's counts to parameters 3 to 6.
SqliteStatement& BindCounts(SqliteStatement& stmt, const KeyCount& count) {
  stmt.Bind(3, count.Expected);
  stmt.Bind(4, count.Missed);
  stmt.Bind(5, count.Timed);
  stmt.Bind(6, count.TimeMs);
  return stmt;
}

// The counts in columns first to first + 3 of a row.
KeyCount CountsAt(const SqliteStatement& row, int first) {
  return {row.Int(first), row.Int(first + 1), row.Int(first + 2), row.Int(first + 3)};
}

// Steps a statement that returns no rows and makes it ready for its next use.
int StepDone(SqliteStatement& stmt) {
  const int rc = stmt.Step();
  stmt.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

struct SqliteRecordsStore::Statements {
  SqliteStatement insertGame, insertKey, insertKana, insertConfusion;
  SqliteStatement foldCutoff, foldKeys, foldKana, foldConfusions, dropKeys, dropKana,
      dropConfusions;
  SqliteStatement totals, recent, keyRates;

  int Prepare(SqliteDb& db) {
    const std::pair<SqliteStatement*, const char*> all[] = {
        {&insertGame,
         "INSERT INTO games (played_at, level, game_time, seconds_played, keys, errors, chars, "
         "kpm, kana_input) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"},
        {&insertKey,
         "INSERT INTO game_keys (game_id, key, expected, missed, timed, time_ms) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
        {&insertKana,
         "INSERT INTO game_kana (game_id, kana, expected, missed, timed, time_ms) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
        {&insertConfusion,
         "INSERT INTO game_confusions (game_id, expected_key, typed_key, count) "
         "VALUES (?1, ?2, ?3, ?4)"},
        // The newest game whose per-key counts are folded: the one before the kept ones.
        {&foldCutoff, "SELECT id FROM games ORDER BY id DESC LIMIT 1 OFFSET ?1"},
        {&foldKeys,
         "INSERT INTO key_totals (key, expected, missed, timed, time_ms) "
         "SELECT key, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM game_keys "
         "WHERE game_id <= ?1 GROUP BY key "
         "ON CONFLICT (key) DO UPDATE SET expected = expected + excluded.expected, "
         "missed = missed + excluded.missed, timed = timed + excluded.timed, "
         "time_ms = time_ms + excluded.time_ms"},
        {&foldKana,
         "INSERT INTO kana_totals (kana, expected, missed, timed, time_ms) "
         "SELECT kana, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM game_kana "
         "WHERE game_id <= ?1 GROUP BY kana "
         "ON CONFLICT (kana) DO UPDATE SET expected = expected + excluded.expected, "
         "missed = missed + excluded.missed, timed = timed + excluded.timed, "
         "time_ms = time_ms + excluded.time_ms"},
        {&foldConfusions,
         "INSERT INTO confusion_totals (expected_key, typed_key, count) "
         "SELECT expected_key, typed_key, sum(count) FROM game_confusions WHERE game_id <= ?1 "
         "GROUP BY expected_key, typed_key "
         "ON CONFLICT (expected_key, typed_key) DO UPDATE SET count = count + excluded.count"},
        {&dropKeys, "DELETE FROM game_keys WHERE game_id <= ?1"},
        {&dropKana, "DELETE FROM game_kana WHERE game_id <= ?1"},
        {&dropConfusions, "DELETE FROM game_confusions WHERE game_id <= ?1"},
        {&totals, "SELECT count(*), coalesce(max(kpm), 0), coalesce(avg(kpm), 0) FROM games"},
        {&recent,
         "SELECT id, played_at, level, seconds_played, keys, errors, kpm FROM games "
         "ORDER BY id DESC LIMIT ?1"},
        // The keys of the last ?1 games of the input mode ?2: the rows of that mode's games
        // from the oldest of them on; none when it has no games.
        {&keyRates,
         "SELECT key, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM game_keys "
         "JOIN games ON games.id = game_id WHERE (?2 < 0 OR kana_input = ?2) AND game_id >= "
         "(SELECT coalesce(min(id), 9223372036854775807) FROM "
         "(SELECT id FROM games WHERE ?2 < 0 OR kana_input = ?2 ORDER BY id DESC LIMIT ?1)) "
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

bool SqliteRecordsStore::Open() {
  m_LockWaitMs = kLockWaitMs;
  return EnsureOpen() == SQLITE_OK;
}

int SqliteRecordsStore::EnsureOpen() {
  if (m_Refused) return SQLITE_CANTOPEN;
  if (m_Db.IsOpen()) return SQLITE_OK;
  std::optional<SetAsideReason> setAside;
  int rc = OpenFile(setAside);
  if (setAside) {
    if (!SetAside(*setAside)) return rc;
    rc = OpenFile(setAside);
  }
  return rc;
}

// Opens the file and makes it ready: checked for damage, recognised as a records file, and,
// when it can be written, in write-ahead-log mode and up to date. One that cannot be written
// is opened for reading only. setAside tells why the file has to be moved out of the way.
int SqliteRecordsStore::OpenFile(std::optional<SetAsideReason>& setAside) {
  setAside.reset();
  m_ReadOnly = false;
  std::string why;
  RecordsFileCheck check;
  int rc = m_Db.Open(m_Path);
  if (rc == SQLITE_OK) {
    m_Db.SetBusyTimeout(m_LockWaitMs);
    // Known before anything is read: reading a file that cannot be written would leave lock
    // files beside it that its owner could not use later.
    m_ReadOnly = m_Db.IsReadOnly() || access(FolderOf(m_Path).c_str(), W_OK | X_OK) != 0;
  }
  if (rc == SQLITE_OK && !m_ReadOnly) {
    rc = CheckFile(check, why);
    if (rc == SQLITE_OK &&
        (check.Kind == RecordsFileKind::Empty || check.Kind == RecordsFileKind::Ours)) {
      rc = UseWriteAheadLog(why);
    }
    // A folder where not even the log can be made, as for root on a read-only file system.
    if (IsReadOnlyCode(rc)) m_ReadOnly = true;
  }
  if (m_ReadOnly) rc = OpenForReading(check, why);
  if (rc == SQLITE_OK) rc = Accept(check, setAside, why);
  if (rc == SQLITE_OK && !m_ReadOnly) {
    // With a write-ahead log, NORMAL loses no commit to a killed program; only a power cut may
    // drop the last games, and the file stays whole either way.
    rc = m_Db.Exec("PRAGMA synchronous = NORMAL");
    if (rc == SQLITE_OK && check.NeedsUpgrade()) rc = Upgrade(setAside, why);
  }
  if (rc == SQLITE_OK && m_Options.MaxPages > 0) {
    rc = m_Db.Exec("PRAGMA max_page_count = " + std::to_string(m_Options.MaxPages));
  }
  if (rc == SQLITE_OK) {
    m_Stmts = std::make_unique<Statements>();
    rc = m_Stmts->Prepare(m_Db);
  }
  if (rc != SQLITE_OK && !setAside && IsCorruptionCode(rc)) {
    setAside = SetAsideReason::Damaged;
    why = "the file is damaged";
  }
  if (setAside && m_ReadOnly) setAside.reset();  // a file that cannot be written stays as it is
  if (rc != SQLITE_OK) {
    if (why.empty()) why = m_Db.ErrorMessage();
    m_Error = "cannot open " + m_Path + ": " + why;
    CloseFile();
  }
  return rc;
}

// Opens the file again for reading only. A write-ahead-log file that nobody has open (no log
// or index beside it) is read as it lies, without locks, as reading it otherwise makes an
// index file beside it; other files with the usual locks, so that a writer may go on.
int SqliteRecordsStore::OpenForReading(RecordsFileCheck& check, std::string& why) {
  CloseFile();
  m_ReadOnly = true;
  std::error_code ec;
  const bool inUse = fs::exists(m_Path + "-wal", ec) || fs::exists(m_Path + "-shm", ec);
  const bool untouched = HasWriteAheadLogHeader(m_Path) && !inUse;
  int rc = m_Db.Open(m_Path, untouched ? SqliteDb::Access::Immutable : SqliteDb::Access::ReadOnly);
  if (rc == SQLITE_OK) {
    m_Db.SetBusyTimeout(m_LockWaitMs);
    rc = CheckFile(check, why);
  }
  if (IsReadOnlyCode(rc) && !untouched) {
    // A log beside the file that cannot be used either: read the file as it lies.
    why.clear();
    rc = m_Db.Open(m_Path, SqliteDb::Access::Immutable);
    if (rc == SQLITE_OK) rc = CheckFile(check, why);
  }
  return rc;
}

// Checks the file for damage and reads what it is, in one read transaction.
int SqliteRecordsStore::CheckFile(RecordsFileCheck& check, std::string& why) {
  int rc = m_Db.Exec("BEGIN");
  if (rc == SQLITE_OK) {
    SqliteStatement quick;
    rc = quick.Prepare(m_Db, "PRAGMA quick_check(1)");
    if (rc == SQLITE_OK) rc = quick.Step();
    if (rc == SQLITE_ROW) rc = quick.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }
  if (rc == SQLITE_OK) rc = CheckRecordsFile(m_Db, check, why, KnownVersion());
  if (rc == SQLITE_OK) rc = m_Db.Exec("COMMIT");
  if (rc != SQLITE_OK) {
    if (why.empty()) why = rc == SQLITE_CORRUPT ? "the file is damaged" : m_Db.ErrorMessage();
    if (m_Db.InTransaction()) m_Db.Exec("ROLLBACK");
  }
  return rc;
}

// Whether a file of that kind can be used here; when not, why, and whether to set it aside.
int SqliteRecordsStore::Accept(const RecordsFileCheck& check,
                               std::optional<SetAsideReason>& setAside, std::string& why) const {
  switch (check.Kind) {
    case RecordsFileKind::Foreign:
      setAside = SetAsideReason::Foreign;
      why = "the file is not a records file of this program";
      return SQLITE_ERROR;
    case RecordsFileKind::Damaged:
      setAside = SetAsideReason::Damaged;
      why = "the file is damaged";
      return SQLITE_CORRUPT;
    case RecordsFileKind::Newer:
      why = "the records file was written by a newer version of the program (version " +
            std::to_string(check.Version) + ")";
      return SQLITE_ERROR;
    case RecordsFileKind::Empty:
    case RecordsFileKind::Ours:
      break;
  }
  if (m_ReadOnly && (check.Kind == RecordsFileKind::Empty || check.Version < check.Known)) {
    why = check.Kind == RecordsFileKind::Empty
              ? "the file holds no records yet and cannot be written"
              : "the file is of an older version and cannot be written to bring it up to date";
    return SQLITE_READONLY;
  }
  return SQLITE_OK;
}

int SqliteRecordsStore::UseWriteAheadLog(std::string& why) {
  SqliteStatement mode;
  int rc = mode.Prepare(m_Db, "PRAGMA journal_mode");
  if (rc == SQLITE_OK && (rc = mode.Step()) == SQLITE_ROW) {
    if (mode.Text(0) == "wal") return SQLITE_OK;
    rc = mode.Prepare(m_Db, "PRAGMA journal_mode = WAL");
    if (rc == SQLITE_OK) rc = mode.Step();
  }
  // A file that stays in its old mode (another program reading it in that mode) still works.
  if (rc == SQLITE_ROW) return SQLITE_OK;
  why = m_Db.ErrorMessage();
  return rc;
}

// Makes a new file a records file, or brings an older one up to date, in one write
// transaction. The file is checked again inside it: another program may have done the work
// since it was first looked at.
int SqliteRecordsStore::Upgrade(std::optional<SetAsideReason>& setAside, std::string& why) {
  RecordsFileCheck check;
  int rc = m_Db.Exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = CheckRecordsFile(m_Db, check, why, KnownVersion());
  if (rc == SQLITE_OK) rc = Accept(check, setAside, why);
  if (rc == SQLITE_OK && check.NeedsUpgrade()) {
    rc = UpgradeRecordsFile(m_Db, check, why);
    if (rc == SQLITE_OK && m_Options.DuringUpgrade) m_Options.DuringUpgrade();
  }
  if (rc == SQLITE_OK) rc = m_Db.Exec("COMMIT");
  if (rc != SQLITE_OK) {
    if (why.empty()) why = m_Db.ErrorMessage();
    if (m_Db.InTransaction()) m_Db.Exec("ROLLBACK");
  }
  return rc;
}

int SqliteRecordsStore::KnownVersion() const {
  return m_Options.KnownVersion > 0 ? m_Options.KnownVersion : LatestRecordsSchemaVersion();
}

void SqliteRecordsStore::CloseFile() {
  m_Stmts.reset();
  m_Db.Close();
}

bool SqliteRecordsStore::SetAside(SetAsideReason reason) {
  CloseFile();
  std::string why;
  const std::string aside = SetAsideFile(m_Path, reason, m_Options.Now(), why);
  if (aside.empty()) {
    m_Refused = true;
    m_Error = m_Path +
              (reason == SetAsideReason::Foreign ? " is not a records file" : " is damaged") +
              " and cannot be put aside: " + why;
    return false;
  }
  m_SetAsideFile = aside;
  return true;
}

int SqliteRecordsStore::Run(int lockWaitMs, const std::function<int()>& op) {
  m_LockWaitMs = std::max(lockWaitMs, 0);
  int rc = EnsureOpen();
  if (rc != SQLITE_OK) return rc;
  m_Db.SetBusyTimeout(m_LockWaitMs);
  m_Error.clear();
  rc = op();
  if (IsCorruptionCode(rc) && !m_ReadOnly) {
    if (!SetAside(SetAsideReason::Damaged)) return rc;
    if ((rc = EnsureOpen()) != SQLITE_OK) return rc;
    m_Error.clear();
    rc = op();
  }
  return rc;
}

int SqliteRecordsStore::CannotWrite() {
  m_Error = m_Path + " can be read but not written: new games cannot be kept";
  return SQLITE_READONLY;
}

// Keeps why the statement failed, then undoes the open transaction if any.
int SqliteRecordsStore::Fail(int rc) {
  m_Error = m_Db.ErrorMessage();
  if (m_Db.InTransaction()) m_Db.Exec("ROLLBACK");
  return rc;
}

SaveResult SqliteRecordsStore::Save(const GameRecord& record, int lockWaitMs) {
  const int rc = Run(lockWaitMs, [&] { return m_ReadOnly ? CannotWrite() : SaveRecord(record); });
  if (rc == SQLITE_OK) return SaveResult::Saved;
  return IsBusyCode(rc) ? SaveResult::Busy : SaveResult::Failed;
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
  game.Bind(9, int64_t{r.KanaInput ? 1 : 0});
  if ((rc = StepDone(game)) != SQLITE_OK) return Fail(rc);
  const int64_t id = m_Db.LastInsertId();

  SqliteStatement& key = m_Stmts->insertKey;
  for (const auto& [index, count] : r.PerKey) {
    key.Bind(1, id);
    key.Bind(2, int64_t{index});
    if ((rc = StepDone(BindCounts(key, count))) != SQLITE_OK) return Fail(rc);
  }
  SqliteStatement& kana = m_Stmts->insertKana;
  for (const auto& [text, count] : r.PerKana) {
    kana.Bind(1, id);
    kana.Bind(2, text);
    if ((rc = StepDone(BindCounts(kana, count))) != SQLITE_OK) return Fail(rc);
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
  for (SqliteStatement* stmt : {&m_Stmts->foldKeys, &m_Stmts->foldKana, &m_Stmts->foldConfusions,
                                &m_Stmts->dropKeys, &m_Stmts->dropKana, &m_Stmts->dropConfusions}) {
    stmt->Bind(1, last);
    if ((rc = StepDone(*stmt)) != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

template <typename T, typename ReadInto>
std::optional<T> SqliteRecordsStore::Read(ReadInto read) {
  T result;
  const int rc = Run(kLockWaitMs, [&] {
    result = {};  // a read started over on a new file starts from nothing
    return read(result);
  });
  if (rc != SQLITE_OK) return std::nullopt;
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

std::optional<RecordsOverview> SqliteRecordsStore::Overview(std::optional<bool> kanaInput) {
  return Read<RecordsOverview>(
      [this, kanaInput](RecordsOverview& o) { return ReadOverview(o, kanaInput); });
}

int SqliteRecordsStore::ReadOverview(RecordsOverview& o, std::optional<bool> kanaInput) {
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
  rates.Bind(2, ModeParameter(kanaInput));
  while ((rc = rates.Step()) == SQLITE_ROW) {
    o.KeyRates.push_back({static_cast<int16_t>(rates.Int(0)), rates.Int(1), rates.Int(2),
                          rates.Int(3), rates.Int(4)});
  }
  rates.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  o.MostMissed = MostMissedKeys(o.KeyRates, kMostMissedKeys);
  o.ReadOnly = m_ReadOnly;

  if ((rc = m_Db.Exec("COMMIT")) != SQLITE_OK) return Fail(rc);
  return SQLITE_OK;
}

bool SqliteRecordsStore::Clear() {
  return Run(kLockWaitMs, [&] {
           if (m_ReadOnly) return CannotWrite();
           const int rc = m_Db.Exec(
               "BEGIN IMMEDIATE; DELETE FROM games; DELETE FROM game_keys; DELETE FROM "
               "game_kana; DELETE FROM game_confusions; DELETE FROM key_totals; "
               "DELETE FROM kana_totals; DELETE FROM confusion_totals; COMMIT");
           return rc == SQLITE_OK ? rc : Fail(rc);
         }) == SQLITE_OK;
}

std::optional<std::vector<GameRecord>> SqliteRecordsStore::LastGames(
    int count, std::optional<bool> kanaInput) {
  return Read<std::vector<GameRecord>>([this, count, kanaInput](std::vector<GameRecord>& games) {
    return ReadLastGames(count, kanaInput, games);
  });
}

int SqliteRecordsStore::ReadLastGames(int count, std::optional<bool> kanaInput,
                                      std::vector<GameRecord>& games) {
  int rc = m_Db.Exec("BEGIN");
  if (rc != SQLITE_OK) return Fail(rc);
  SqliteStatement game, keys, kana, confusions;
  rc = game.Prepare(m_Db,
                    "SELECT id, played_at, level, game_time, seconds_played, keys, errors, chars, "
                    "kana_input FROM games WHERE ?2 < 0 OR kana_input = ?2 "
                    "ORDER BY id DESC LIMIT ?1");
  if (rc == SQLITE_OK) {
    rc = keys.Prepare(
        m_Db, "SELECT key, expected, missed, timed, time_ms FROM game_keys WHERE game_id = ?1");
  }
  if (rc == SQLITE_OK) {
    rc = kana.Prepare(
        m_Db, "SELECT kana, expected, missed, timed, time_ms FROM game_kana WHERE game_id = ?1");
  }
  if (rc == SQLITE_OK) {
    rc = confusions.Prepare(
        m_Db, "SELECT expected_key, typed_key, count FROM game_confusions WHERE game_id = ?1");
  }
  if (rc != SQLITE_OK) return Fail(rc);
  game.Bind(1, int64_t{count});
  game.Bind(2, ModeParameter(kanaInput));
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
    r.KanaInput = game.Int(8) != 0;
    keys.Bind(1, id);
    while ((rc = keys.Step()) == SQLITE_ROW) {
      r.PerKey[static_cast<int16_t>(keys.Int(0))] = CountsAt(keys, 1);
    }
    keys.Reset();
    if (rc != SQLITE_DONE) return Fail(rc);
    kana.Bind(1, id);
    while ((rc = kana.Step()) == SQLITE_ROW) r.PerKana[kana.Text(0)] = CountsAt(kana, 1);
    kana.Reset();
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
        "SELECT key, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM ("
        "SELECT key, expected, missed, timed, time_ms FROM key_totals UNION ALL "
        "SELECT key, expected, missed, timed, time_ms FROM game_keys) GROUP BY key",
        [&](const SqliteStatement& row) {
          totals[static_cast<int16_t>(row.Int(0))] = CountsAt(row, 1);
        });
  });
}

std::optional<KanaCounts> SqliteRecordsStore::KanaTotals() {
  return Read<KanaCounts>([this](KanaCounts& totals) {
    return ForEachRow(
        "SELECT kana, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM ("
        "SELECT kana, expected, missed, timed, time_ms FROM kana_totals UNION ALL "
        "SELECT kana, expected, missed, timed, time_ms FROM game_kana) GROUP BY kana",
        [&](const SqliteStatement& row) { totals[row.Text(0)] = CountsAt(row, 1); });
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
