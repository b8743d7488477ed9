/*
 * Brings a records database up to the latest layout by running the steps its version still lacks,
 * in order. Each step commits its tables together with its new version number, so a failure leaves
 * the file at the last finished step and a later call goes on from there.
 */
#include "records/records_schema.h"

#include <array>
#include <string_view>

namespace orvanta {
namespace {

// Step i brings a file from version i to version i + 1. Steps are only ever appended.
constexpr std::array<std::string_view, 1> kSteps{
    // 1: every game's summary; per-key counts and the wrong keys typed for the recent games;
    // the per-key counts of older games folded into totals.
    R"sql(
CREATE TABLE games (
  id INTEGER PRIMARY KEY,
  played_at TEXT NOT NULL,
  level INTEGER NOT NULL,
  game_time INTEGER NOT NULL,
  seconds_played INTEGER NOT NULL,
  keys INTEGER NOT NULL,
  errors INTEGER NOT NULL,
  chars INTEGER NOT NULL,
  kpm REAL NOT NULL
);
CREATE TABLE game_keys (
  game_id INTEGER NOT NULL,
  key INTEGER NOT NULL,
  expected INTEGER NOT NULL,
  missed INTEGER NOT NULL,
  PRIMARY KEY (game_id, key)
) WITHOUT ROWID;
CREATE TABLE game_confusions (
  game_id INTEGER NOT NULL,
  expected_key INTEGER NOT NULL,
  typed_key INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (game_id, expected_key, typed_key)
) WITHOUT ROWID;
CREATE TABLE key_totals (
  key INTEGER PRIMARY KEY,
  expected INTEGER NOT NULL,
  missed INTEGER NOT NULL
);
CREATE TABLE confusion_totals (
  expected_key INTEGER NOT NULL,
  typed_key INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (expected_key, typed_key)
) WITHOUT ROWID;
)sql",
};

// Writes version only when a row was read. Any other outcome of the step is returned as its code,
// which is not SQLITE_OK, so the caller stops.
int UserVersion(SqliteDb& db, int& version) {
  SqliteStatement stmt;
  int rc = stmt.Prepare(db, "PRAGMA user_version");
  if (rc != SQLITE_OK) return rc;
  rc = stmt.Step();
  if (rc != SQLITE_ROW) return rc;
  version = static_cast<int>(stmt.Int(0));
  return SQLITE_OK;
}

}  // namespace

int LatestRecordsSchemaVersion() { return static_cast<int>(kSteps.size()); }

int MigrateRecordsSchema(SqliteDb& db, std::string& error) {
  int version = 0;
  int rc = UserVersion(db, version);
  if (rc != SQLITE_OK) {
    error = db.ErrorMessage();
    return rc;
  }
  // Without this check the loop would find nothing to do and report success for a layout this
  // program does not know.
  if (version > LatestRecordsSchemaVersion()) {
    error = "the records file was written by a newer version of the program (version " +
            std::to_string(version) + ")";
    return SQLITE_ERROR;
  }
  for (int step = version; step < LatestRecordsSchemaVersion(); ++step) {
    // IMMEDIATE takes the write lock at once, so a file locked by another writer fails here and
    // not halfway through the step.
    rc = db.Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = db.Exec(kSteps[static_cast<size_t>(step)]);
    if (rc == SQLITE_OK) rc = db.Exec("PRAGMA user_version = " + std::to_string(step + 1));
    if (rc == SQLITE_OK) rc = db.Exec("COMMIT");
    if (rc != SQLITE_OK) {
      // Read before the ROLLBACK, which would replace the connection's last error. When BEGIN
      // itself failed, the ROLLBACK has nothing to undo and its result is ignored.
      error = db.ErrorMessage();
      db.Exec("ROLLBACK");
      return rc;
    }
  }
  return SQLITE_OK;
}

}  // namespace orvanta
