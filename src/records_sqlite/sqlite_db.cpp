/*
 * Wraps an SQLite connection and its prepared statements, passing SQLite's result codes back to
 * the caller. A connection is opened first, statements are prepared against it, and each then goes
 * through bind, step, column reads and reset. The error text is read from the connection's last
 * failure, so it has to be fetched before another call or a close replaces it. The three code
 * tests at the end let a caller choose between setting a file aside, waiting and reading only.
 */
#include "records_sqlite/sqlite_db.h"

#include <cerrno>

#include "common/system_error_text.h"

namespace orvanta {

namespace {

// The path as an SQLite file name URI: the characters that would start its query or fragment,
// and the escape character itself, percent-encoded.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  if (path.starts_with("//")) uri += "//localhost";  // so that the path is not read as a host
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      // The high four bits give the first digit and the low four the second: '#' is 0x23 and
      // becomes "%23".
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

int SqliteDb::Open(const std::string& path, Access access) {
  // Lets the same object be opened again, as the store does when it falls back to Immutable.
  Close();
  int rc = SQLITE_OK;
  switch (access) {
    case Access::ReadWrite:
      rc = sqlite3_open_v2(path.c_str(), &m_Db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
      break;
    case Access::ReadOnly:
      rc =
          sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
      break;
    case Access::Immutable:
      // The query is added after the encoding, so its '?' is the only bare one, and
      // SQLITE_OPEN_URI is needed for it to be read as a query.
      rc = sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &m_Db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
      break;
  }
  // A failed open leaves a handle that carries the message; Close frees it.
  if (rc != SQLITE_OK) return rc;
  // Keeps results to primary codes, which the switch in ErrorMessage and direct comparisons with
  // SQLITE_CORRUPT rely on.
  sqlite3_extended_result_codes(m_Db, 0);
  return SQLITE_OK;
}

void SqliteDb::Close() {
  if (m_Db == nullptr) return;
  sqlite3_close_v2(m_Db);
  m_Db = nullptr;
}

int SqliteDb::Exec(std::string_view sql) {
  if (m_Db == nullptr) return SQLITE_MISUSE;
  return sqlite3_exec(m_Db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteDb::ErrorMessage() const {
  // Without a handle there is no message to ask for; an open that fails this way could not
  // allocate the connection.
  if (m_Db == nullptr) return SystemErrorText(ENOMEM);
  // The reasons a player can do something about, in the words of the game's other messages.
  const int system = sqlite3_system_errno(m_Db);
  switch (sqlite3_errcode(m_Db)) {
    case SQLITE_FULL:
      return SystemErrorText(system == EDQUOT ? EDQUOT : ENOSPC);
    case SQLITE_NOMEM:
      return SystemErrorText(ENOMEM);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "ほかのプログラムが記録ファイルを使っています";
    case SQLITE_READONLY:
      return "書き込めないファイルです";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "ファイルが壊れています";
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
      if (system != 0) return SystemErrorText(system);
      break;
    default:
      break;
  }
  return sqlite3_errmsg(m_Db);
}

// Needs an open connection. At zero or less SQLite does not wait, and a held lock fails at once.
void SqliteDb::SetBusyTimeout(int ms) { sqlite3_busy_timeout(m_Db, ms); }

bool SqliteDb::IsReadOnly() const {
  return m_Db != nullptr && sqlite3_db_readonly(m_Db, "main") == 1;
}

bool SqliteDb::InTransaction() const {
  // SQLite may roll back by itself after some errors, so callers ask this before sending ROLLBACK.
  return m_Db != nullptr && sqlite3_get_autocommit(m_Db) == 0;
}

int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(m_Db); }

int SqliteStatement::Prepare(SqliteDb& db, std::string_view sql) {
  Finalize();
  if (!db.IsOpen()) return SQLITE_MISUSE;
  // The length is passed, so sql needs no terminating zero. Only the first statement in the text
  // is compiled.
  return sqlite3_prepare_v3(db.Handle(), sql.data(), static_cast<int>(sql.size()),
                            SQLITE_PREPARE_PERSISTENT, &m_Stmt, nullptr);
}

void SqliteStatement::Finalize() {
  if (m_Stmt == nullptr) return;
  sqlite3_finalize(m_Stmt);
  m_Stmt = nullptr;
}

int SqliteStatement::Bind(int pos, int64_t value) { return sqlite3_bind_int64(m_Stmt, pos, value); }

int SqliteStatement::Bind(int pos, double value) { return sqlite3_bind_double(m_Stmt, pos, value); }

int SqliteStatement::Bind(int pos, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
  return sqlite3_bind_text(m_Stmt, pos, value.data(), static_cast<int>(value.size()),
                           SQLITE_TRANSIENT);
}

int SqliteStatement::BindBlob(int pos, std::string_view bytes) {
  // A pointer even for no bytes: a zero-length blob, not NULL.
  static const char kNone = 0;
  return sqlite3_bind_blob(m_Stmt, pos, bytes.empty() ? &kNone : bytes.data(),
                           static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::Step() { return sqlite3_step(m_Stmt); }

void SqliteStatement::Reset() {
  // Must come before new values are bound, since SQLite refuses binds on a statement still in
  // mid-run. Its result repeats the last Step's error, which StepDone has already kept.
  sqlite3_reset(m_Stmt);
  sqlite3_clear_bindings(m_Stmt);
}

int64_t SqliteStatement::Int(int col) const { return sqlite3_column_int64(m_Stmt, col); }

double SqliteStatement::Real(int col) const { return sqlite3_column_double(m_Stmt, col); }

std::string SqliteStatement::Text(int col) const {
  const unsigned char* text = sqlite3_column_text(m_Stmt, col);
  // SQL NULL comes back as empty text; IsNull tells the two apart.
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::string SqliteStatement::Blob(int col) const {
  const void* bytes = sqlite3_column_blob(m_Stmt, col);
  // Asked after the blob pointer, so that the size matches the form the value was fetched in.
  const int size = sqlite3_column_bytes(m_Stmt, col);
  return bytes != nullptr ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
                          : std::string();
}

bool SqliteStatement::IsNull(int col) const {
  return sqlite3_column_type(m_Stmt, col) == SQLITE_NULL;
}

bool IsCorruptionCode(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusyCode(int rc) {
  // The low byte holds the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is SQLITE_BUSY.
  const int primary = rc & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsReadOnlyCode(int rc) {
  const int primary = rc & 0xFF;
  // SQLITE_CANTOPEN counts too, as a folder where the log cannot be made reports it; the store
  // then turns to reading only.
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

}  // namespace orvanta
