// The prepared statements of the records store and the helpers its saving and its queries share.
#pragma once

#include <cstdint>
#include <optional>

#include "records/game_record.h"
#include "records_sqlite/sqlite_db.h"
#include "records_sqlite/sqlite_records_store.h"

namespace orvanta::records_sql {

// The games of one input mode in a query, as its parameter: -1 for either mode, else the
// kana_input wanted.
inline int64_t ModeParameter(std::optional<bool> kanaInput) {
  return kanaInput ? (*kanaInput ? 1 : 0) : -1;
}

// Binds a key's or a kana's counts to parameters 3 to 6.
inline SqliteStatement& BindCounts(SqliteStatement& stmt, const KeyCount& count) {
  stmt.Bind(3, count.Expected);
  stmt.Bind(4, count.Missed);
  stmt.Bind(5, count.Timed);
  stmt.Bind(6, count.TimeMs);
  return stmt;
}

// The counts in columns first to first + 3 of a row.
inline KeyCount CountsAt(const SqliteStatement& row, int first) {
  return {row.Int(first), row.Int(first + 1), row.Int(first + 2), row.Int(first + 3)};
}

// Steps a statement that returns no rows and makes it ready for its next use.
inline int StepDone(SqliteStatement& stmt) {
  const int rc = stmt.Step();
  stmt.Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace orvanta::records_sql

namespace orvanta {

struct SqliteRecordsStore::Statements {
  SqliteStatement insertGame, insertKey, insertKana, insertConfusion;
  SqliteStatement foldCutoff, foldKeys, foldKana, foldConfusions, dropKeys, dropKana,
      dropConfusions;
  SqliteStatement totals, recent, keyRates;

  int Prepare(SqliteDb& db);
};

}  // namespace orvanta
