/*
 * Wraps an SQLite connection and its prepared statements, passing most result codes on unchanged.
 * A statement is prepared on an open connection, bound, stepped and read, then reset before its
 * next use. Parameters count from 1, columns from 0.
 */
#include "records/sqlite_db.h"

namespace orvanta {

int SqliteDb::Open(const std::string& path) {
  Close();
  // NOMUTEX means the connection must not be used by two threads at once. After a failure the
  // handle SQLite may have given is kept, so that ErrorMessage can read the reason.
  const int rc =
      sqlite3_open_v2(path.c_str(), &m_Db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return rc;
  // Keeps result codes primary, so they can be compared directly with constants such as
  // SQLITE_BUSY.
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
  // Copied because sqlite3_exec needs a terminating zero, which a view does not promise.
  return sqlite3_exec(m_Db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteDb::ErrorMessage() const {
  return m_Db != nullptr ? sqlite3_errmsg(m_Db) : "out of memory";
}

void SqliteDb::SetBusyTimeout(int ms) { sqlite3_busy_timeout(m_Db, ms); }

bool SqliteDb::InTransaction() const {
  // Autocommit is off from BEGIN until COMMIT or ROLLBACK.
  return m_Db != nullptr && sqlite3_get_autocommit(m_Db) == 0;
}

int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(m_Db); }

int SqliteStatement::Prepare(SqliteDb& db, std::string_view sql) {
  Finalize();
  if (!db.IsOpen()) return SQLITE_MISUSE;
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
  // SQLITE_TRANSIENT has SQLite copy the text, so value may go away before Step.
  return sqlite3_bind_text(m_Stmt, pos, value.data(), static_cast<int>(value.size()),
                           SQLITE_TRANSIENT);
}

int SqliteStatement::Step() { return sqlite3_step(m_Stmt); }

void SqliteStatement::Reset() {
  sqlite3_reset(m_Stmt);
  // Resetting alone keeps the old bindings; once cleared, a parameter not bound again is NULL.
  sqlite3_clear_bindings(m_Stmt);
}

int64_t SqliteStatement::Int(int col) const { return sqlite3_column_int64(m_Stmt, col); }

double SqliteStatement::Real(int col) const { return sqlite3_column_double(m_Stmt, col); }

std::string SqliteStatement::Text(int col) const {
  const unsigned char* text = sqlite3_column_text(m_Stmt, col);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

bool SqliteStatement::IsNull(int col) const {
  // Ask before reading the column as another type, since a conversion leaves its type undefined.
  return sqlite3_column_type(m_Stmt, col) == SQLITE_NULL;
}

bool IsCorruptionCode(int rc) {
  // The low byte holds the primary code: the extended code 267 gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace orvanta
