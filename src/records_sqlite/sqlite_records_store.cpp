#include "records_sqlite/sqlite_records_store.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "records_sqlite/records_statements.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDamaged = "ファイルが壊れています";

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

}  // namespace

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
    why = kDamaged;
  }
  if (setAside && m_ReadOnly) setAside.reset();  // a file that cannot be written stays as it is
  if (rc != SQLITE_OK) {
    if (why.empty()) why = m_Db.ErrorMessage();
    m_Error = m_Path + ": 開けません (" + why + ")";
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
    if (why.empty()) why = rc == SQLITE_CORRUPT ? kDamaged : m_Db.ErrorMessage();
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
      why = "Orvanta の記録ファイルではありません";
      return SQLITE_ERROR;
    case RecordsFileKind::Damaged:
      setAside = SetAsideReason::Damaged;
      why = kDamaged;
      return SQLITE_CORRUPT;
    case RecordsFileKind::Newer:
      why =
          "新しい版の Orvanta が書いた記録ファイルです (版 " + std::to_string(check.Version) + ")";
      return SQLITE_ERROR;
    case RecordsFileKind::Empty:
    case RecordsFileKind::Ours:
      break;
  }
  if (m_ReadOnly && (check.Kind == RecordsFileKind::Empty || check.Version < check.Known)) {
    why = check.Kind == RecordsFileKind::Empty
              ? "まだ記録がなく、書き込めないファイルです"
              : "古い版の記録ファイルで、書き込めないため新しい版にできません";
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
              (reason == SetAsideReason::Foreign ? ": 記録ファイルではなく" : ": 壊れていて") +
              "、別の名前にできません (" + why + ")";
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
  m_Error = m_Path + ": 読めますが書き込めないため、新しいゲームの記録は残せません";
  return SQLITE_READONLY;
}

// Keeps why the statement failed, then undoes the open transaction if any.
int SqliteRecordsStore::Fail(int rc) {
  m_Error = m_Db.ErrorMessage();
  if (m_Db.InTransaction()) m_Db.Exec("ROLLBACK");
  return rc;
}

}  // namespace orvanta
