// A thin owner of an SQLite connection and its prepared statements. Errors are returned as
// SQLite result codes with a message; nothing throws.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

class SqliteStatement;

class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb() { Close(); }
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  enum class Access {
    ReadWrite,  // created when missing; read-only when the file cannot be written
    ReadOnly,   // never written, with the locks that let others write meanwhile
    Immutable,  // never written, without locks: for files nobody can write (a read-only
                // folder, where not even a lock file can be made)
  };

  // Opens the database file; SQLITE_OK on success.
  int Open(const std::string& path, Access access = Access::ReadWrite);
  void Close();
  bool IsOpen() const { return m_Db != nullptr; }
  // True when the open file cannot be written through this connection.
  bool IsReadOnly() const;

  // Runs one or more statements that return no rows.
  int Exec(std::string_view sql);
  // The message of the last failure on this connection.
  std::string ErrorMessage() const;
  int64_t LastInsertId() const;
  // How long a statement waits for another program's lock before it fails.
  void SetBusyTimeout(int ms);
  // True between BEGIN and its COMMIT or ROLLBACK.
  bool InTransaction() const;
  sqlite3* Handle() const { return m_Db; }

 private:
  sqlite3* m_Db = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement() { Finalize(); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  int Prepare(SqliteDb& db, std::string_view sql);
  void Finalize();
  bool IsPrepared() const { return m_Stmt != nullptr; }

  // Binds by position, counting from 1.
  int Bind(int pos, int64_t value);
  int Bind(int pos, double value);
  int Bind(int pos, std::string_view value);
  int BindBlob(int pos, std::string_view bytes);

  // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
  int Step();
  // Resets the statement and clears its bindings, ready for the next use.
  void Reset();

  int64_t Int(int col) const;
  double Real(int col) const;
  std::string Text(int col) const;
  std::string Blob(int col) const;
  bool IsNull(int col) const;

 private:
  sqlite3_stmt* m_Stmt = nullptr;
};

// True for the result codes of a file that is not a database or is damaged.
bool IsCorruptionCode(int rc);
// True for the result codes of a lock held by another connection.
bool IsBusyCode(int rc);
// True for the result codes of a file or folder that cannot be written.
bool IsReadOnlyCode(int rc);

}  // namespace orvanta
