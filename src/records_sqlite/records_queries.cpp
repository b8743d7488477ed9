// What the records page, the weakness model and the records window read back.
#include <algorithm>
#include <string>
#include <utility>

#include "records/key_times.h"
#include "records_sqlite/records_statements.h"
#include "records_sqlite/sqlite_records_store.h"

namespace orvanta {

using records_sql::CountsAt;
using records_sql::ModeParameter;
using records_sql::SummaryAt;

// Runs a read that fills a T and hands it back only when the whole read succeeded; a failure at
// any row drops what was gathered and gives nullopt. An empty result is a success, so callers can
// tell no data from no answer.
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

// Prepares sql for this one call and passes each row to the callback while the statement stands on
// it. Rows passed before an error are not taken back. An error has already gone through Fail on
// return, so callers pass the code on as it is.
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

// The input mode narrows only the key rates and the confusions; the totals and the recent games
// are read without it.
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
  // The statement is kept for later calls, so it is reset before the result is judged, on failure
  // too; rc still holds what Step gave.
  totals.Reset();
  if (rc != SQLITE_ROW) return Fail(rc);

  SqliteStatement& recent = m_Stmts->recent;
  recent.Bind(1, int64_t{kRecentGames});
  while ((rc = recent.Step()) == SQLITE_ROW) o.RecentGames.push_back(SummaryAt(recent));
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
  SqliteStatement& confusions = m_Stmts->confusionRates;
  confusions.Bind(1, int64_t{kKeyRateGames});
  confusions.Bind(2, ModeParameter(kanaInput));
  while ((rc = confusions.Step()) == SQLITE_ROW) {
    o.KeyConfusions[{static_cast<int16_t>(confusions.Int(0)),
                     static_cast<int16_t>(confusions.Int(1))}] = confusions.Int(2);
  }
  confusions.Reset();
  if (rc != SQLITE_DONE) return Fail(rc);
  o.ReadOnly = m_ReadOnly;

  if ((rc = m_Db.Exec("COMMIT")) != SQLITE_OK) return Fail(rc);
  return SQLITE_OK;
}

std::optional<std::vector<GameRecord>> SqliteRecordsStore::LastGames(
    int count, std::optional<bool> kanaInput) {
  return Read<std::vector<GameRecord>>([this, count, kanaInput](std::vector<GameRecord>& games) {
    return ReadLastGames(count, kanaInput, games);
  });
}

int SqliteRecordsStore::ReadLastGames(int count, std::optional<bool> kanaInput,
                                      std::vector<GameRecord>& games) {
  // Without one transaction, a save from another connection between the queries could fold a
  // game's counts away after its summary was read.
  int rc = m_Db.Exec("BEGIN");
  if (rc != SQLITE_OK) return Fail(rc);
  SqliteStatement game, keys, kana, confusions;
  // A negative ?2 turns the mode filter off; otherwise 0 is romaji and 1 kana input. The filter
  // comes before the limit, so count is a number of games of that mode.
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
    // The three inner statements are prepared once and bound anew for each game; SQLite refuses a
    // bind on a statement that was stepped and not reset. A game whose counts were folded into the
    // totals has no rows here, and its maps stay empty.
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
  // The newest were read first, but callers get the oldest first: with games 1 to 5 and a count of
  // 3, the order 5, 4, 3 becomes 3, 4, 5.
  std::reverse(games.begin(), games.end());
  if ((rc = m_Db.Exec("COMMIT")) != SQLITE_OK) return Fail(rc);
  return SQLITE_OK;
}

std::optional<std::vector<BestGame>> SqliteRecordsStore::BestGames() {
  return Read<std::vector<BestGame>>([this](std::vector<BestGame>& bests) {
    SqliteStatement& stmt = m_Stmts->bests;
    int rc;
    while ((rc = stmt.Step()) == SQLITE_ROW) bests.push_back({SummaryAt(stmt), stmt.Int(10) != 0});
    stmt.Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : Fail(rc);
  });
}

// Gives nullopt both when the read fails and when no times are kept, as for a game not played out.
// It holds an optional of its own because Read would turn a missing row into an empty value.
std::optional<std::vector<int32_t>> SqliteRecordsStore::KeyTimes(int64_t gameId) {
  std::optional<std::string> bytes;
  const int rc = Run(kLockWaitMs, [&] {
    SqliteStatement& stmt = m_Stmts->keyTimes;
    stmt.Bind(1, gameId);
    int step = stmt.Step();
    bytes.reset();
    if (step == SQLITE_ROW) {
      // One row answers the question, so the step is counted as done without another Step; the
      // blob must be taken before Reset ends the row.
      bytes = stmt.Blob(0);
      step = SQLITE_DONE;
    }
    stmt.Reset();
    return step == SQLITE_DONE ? SQLITE_OK : Fail(step);
  });
  if (rc != SQLITE_OK || !bytes) return std::nullopt;
  return DecodeKeyTimes(*bytes);
}

std::optional<std::vector<DayPlay>> SqliteRecordsStore::DailyPlay() {
  return Read<std::vector<DayPlay>>([this](std::vector<DayPlay>& days) {
    SqliteStatement& stmt = m_Stmts->daily;
    int rc;
    while ((rc = stmt.Step()) == SQLITE_ROW) days.push_back({stmt.Text(0), stmt.Int(1)});
    stmt.Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : Fail(rc);
  });
}

// Streams the games in id order, then the key rows by game and key, straight to the callbacks. A
// false return can come after some rows were handed out, and the caller must then discard them, as
// ExportRecords does with its half-built texts.
bool SqliteRecordsStore::ReadAll(const std::function<void(const GameSummary&)>& game,
                                 const std::function<void(const GameKeyRow&)>& key) {
  return Run(kLockWaitMs, [&] {
           // One read transaction: the keys are those of the games handed out.
           int rc = m_Db.Exec("BEGIN");
           if (rc != SQLITE_OK) return Fail(rc);
           rc = ForEachRow(
               std::string("SELECT ") + records_sql::kSummaryColumns + " FROM games ORDER BY id",
               [&](const SqliteStatement& row) { game(SummaryAt(row)); });
           if (rc != SQLITE_OK) return rc;
           rc = ForEachRow(
               "SELECT game_id, key, expected, missed, timed, time_ms FROM game_keys "
               "ORDER BY game_id, key",
               [&](const SqliteStatement& row) {
                 // Columns 0 and 1 are the game and the key; the four counts start at 2.
                 key({row.Int(0), static_cast<int16_t>(row.Int(1)), CountsAt(row, 2)});
               });
           if (rc != SQLITE_OK) return rc;
           rc = m_Db.Exec("COMMIT");
           return rc == SQLITE_OK ? rc : Fail(rc);
         }) == SQLITE_OK;
}

// The stage starts at 0 and stays so when the mode has no row, so 0 means none kept or a damaged
// one, while nullopt means a failed read. A stage of 3 comes back as 3, and -1 as 0.
std::optional<int32_t> SqliteRecordsStore::CourseStage(bool kanaInput) {
  return Read<int32_t>([this, kanaInput](int32_t& stage) {
    // A stage that is no whole number of one or more is damaged: the course starts again.
    return ForEachRow(
        "SELECT CASE WHEN typeof(stage) = 'integer' AND stage BETWEEN 1 AND "
        "2147483647 THEN stage ELSE 0 END FROM course_progress WHERE kana_input = " +
            std::string(kanaInput ? "1" : "0"),
        [&](const SqliteStatement& row) { stage = static_cast<int32_t>(row.Int(0)); });
  });
}

}  // namespace orvanta
