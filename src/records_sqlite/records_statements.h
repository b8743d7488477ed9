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

// The columns of a game's summary, in the order SummaryAt reads them.
inline constexpr const char* kSummaryColumns =
    "id, played_at, level, seconds_played, keys, errors, kpm, game_time, chars, kana_input";

// The summary in columns first to first + 9 of a row, as kSummaryColumns names them.
inline GameSummary SummaryAt(const SqliteStatement& row, int first = 0) {
  GameSummary g;
  g.Id = row.Int(first);
  g.PlayedAt = row.Text(first + 1);
  g.Level = static_cast<int16_t>(row.Int(first + 2));
  g.SecondsPlayed = static_cast<int32_t>(row.Int(first + 3));
  g.Keys = static_cast<int32_t>(row.Int(first + 4));
  g.Errors = static_cast<int32_t>(row.Int(first + 5));
  g.KeysPerMinute = row.Real(first + 6);
  g.GameTime = static_cast<int16_t>(row.Int(first + 7));
  g.Chars = static_cast<int32_t>(row.Int(first + 8));
  g.KanaInput = row.Int(first + 9) != 0;
  return g;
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
  SqliteStatement insertGame, insertKey, insertKana, insertConfusion, insertKeyTimes;
  SqliteStatement foldCutoff, foldKeys, foldKana, foldConfusions, dropKeys, dropKana,
      dropConfusions, dropKeyTimes;
  SqliteStatement totals, recent, keyRates, confusionRates;
  SqliteStatement bests, keyTimes, daily;

  int Prepare(SqliteDb& db);
};

}  // namespace orvanta
