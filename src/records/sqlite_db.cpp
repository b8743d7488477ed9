#include "records/sqlite_db.h"

#include "records/sqlite_library.h"

namespace orvanta {

namespace {

// Only an open connection or statement calls it: opening loaded the library.
const SqliteLibrary& Api() { return *Sqlite(); }

}  // namespace

int SqliteDb::Open(const std::string& path) {
  Close();
  m_LoadError.clear();
  const SqliteLibrary* api = Sqlite();
  if (api == nullptr) {
    m_LoadError = "SQLite cannot be loaded: " + SqliteLoadError();
    return SQLITE_CANTOPEN;
  }
  const int rc =
      api->open_v2(path.c_str(), &m_Db,
                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return rc;
  api->extended_result_codes(m_Db, 0);
  return SQLITE_OK;
}

void SqliteDb::Close() {
  if (m_Db == nullptr) return;
  Api().close_v2(m_Db);
  m_Db = nullptr;
}

int SqliteDb::Exec(std::string_view sql) {
  if (m_Db == nullptr) return SQLITE_MISUSE;
  return Api().exec(m_Db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteDb::ErrorMessage() const {
  if (m_Db != nullptr) return Api().errmsg(m_Db);
  return m_LoadError.empty() ? "out of memory" : m_LoadError;
}

void SqliteDb::SetBusyTimeout(int ms) { Api().busy_timeout(m_Db, ms); }

bool SqliteDb::InTransaction() const { return m_Db != nullptr && Api().get_autocommit(m_Db) == 0; }

int64_t SqliteDb::LastInsertId() const { return Api().last_insert_rowid(m_Db); }

int SqliteStatement::Prepare(SqliteDb& db, std::string_view sql) {
  Finalize();
  if (!db.IsOpen()) return SQLITE_MISUSE;
  return Api().prepare_v3(db.Handle(), sql.data(), static_cast<int>(sql.size()),
                          SQLITE_PREPARE_PERSISTENT, &m_Stmt, nullptr);
}

void SqliteStatement::Finalize() {
  if (m_Stmt == nullptr) return;
  Api().finalize(m_Stmt);
  m_Stmt = nullptr;
}

int SqliteStatement::Bind(int pos, int64_t value) { return Api().bind_int64(m_Stmt, pos, value); }

int SqliteStatement::Bind(int pos, double value) { return Api().bind_double(m_Stmt, pos, value); }

int SqliteStatement::Bind(int pos, std::string_view value) {
  return Api().bind_text(m_Stmt, pos, value.data(), static_cast<int>(value.size()),
                         SQLITE_TRANSIENT);
}

int SqliteStatement::Step() { return Api().step(m_Stmt); }

void SqliteStatement::Reset() {
  Api().reset(m_Stmt);
  Api().clear_bindings(m_Stmt);
}

int64_t SqliteStatement::Int(int col) const { return Api().column_int64(m_Stmt, col); }

double SqliteStatement::Real(int col) const { return Api().column_double(m_Stmt, col); }

std::string SqliteStatement::Text(int col) const {
  const unsigned char* text = Api().column_text(m_Stmt, col);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

bool SqliteStatement::IsNull(int col) const {
  return Api().column_type(m_Stmt, col) == SQLITE_NULL;
}

bool IsCorruptionCode(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace orvanta
