// Saving a game, folding the counts of old games into the totals, and clearing the records.
#include <string>
#include <utility>

#include "records/key_times.h"
#include "records_sqlite/records_schema.h"
#include "records_sqlite/records_statements.h"
#include "records_sqlite/sqlite_records_store.h"

namespace orvanta {

using records_sql::BindCounts;
using records_sql::StepDone;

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
  // Only a game played out can be a best whose pace a later game is measured against.
  if (PlayedOut(r)) {
    SqliteStatement& times = m_Stmts->insertKeyTimes;
    times.Bind(1, id);
    times.BindBlob(2, EncodeKeyTimes(r.KeyTimesMs));
    if ((rc = StepDone(times)) != SQLITE_OK) return Fail(rc);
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

// Moves the per-key counts of every game before the last DetailedGames into the totals, and
// drops their key times unless the game is still a best.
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
  for (SqliteStatement* stmt :
       {&m_Stmts->foldKeys, &m_Stmts->foldKana, &m_Stmts->foldConfusions, &m_Stmts->dropKeys,
        &m_Stmts->dropKana, &m_Stmts->dropConfusions, &m_Stmts->dropKeyTimes}) {
    stmt->Bind(1, last);
    if ((rc = StepDone(*stmt)) != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

SaveResult SqliteRecordsStore::SaveCourseStage(bool kanaInput, int32_t stage, int lockWaitMs) {
  const int rc = Run(lockWaitMs, [&] {
    if (m_ReadOnly) return CannotWrite();
    SqliteStatement save;
    // A stage kept that is no whole number is damaged, and the new one takes its place.
    int result = save.Prepare(m_Db,
                              "INSERT INTO course_progress (kana_input, stage) VALUES (?1, ?2) "
                              "ON CONFLICT (kana_input) DO UPDATE SET stage = CASE WHEN "
                              "typeof(stage) = 'integer' AND stage > excluded.stage THEN stage "
                              "ELSE excluded.stage END");
    if (result != SQLITE_OK) return Fail(result);
    save.Bind(1, int64_t{kanaInput ? 1 : 0});
    save.Bind(2, int64_t{stage});
    if ((result = StepDone(save)) != SQLITE_OK) return Fail(result);
    return SQLITE_OK;
  });
  if (rc == SQLITE_OK) return SaveResult::Saved;
  return IsBusyCode(rc) ? SaveResult::Busy : SaveResult::Failed;
}

// Empties every table the schema made, in one transaction: a table left out would keep rows of
// the old games under the ids the next games take again.
bool SqliteRecordsStore::Clear() {
  return Run(kLockWaitMs, [&] {
           if (m_ReadOnly) return CannotWrite();
           std::string why;
           int rc = m_Db.Exec("BEGIN IMMEDIATE");
           if (rc == SQLITE_OK) rc = ClearRecordsFile(m_Db, why);
           if (rc == SQLITE_OK) rc = m_Db.Exec("COMMIT");
           return rc == SQLITE_OK ? rc : Fail(rc);
         }) == SQLITE_OK;
}

}  // namespace orvanta
