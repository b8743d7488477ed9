#include "records_sqlite/records_schema.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <vector>

namespace orvanta {
namespace {

// Step i brings a file from version i to version i + 1. Steps are only ever appended.
constexpr std::array<std::string_view, 5> kSteps{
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
    // 2: how long each key took and how many of its keystrokes were timed; the counts of each
    // kana, per recent game and folded. Games kept before keep their counts and have no times.
    R"sql(
ALTER TABLE game_keys ADD COLUMN timed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE game_keys ADD COLUMN time_ms INTEGER NOT NULL DEFAULT 0;
ALTER TABLE key_totals ADD COLUMN timed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE key_totals ADD COLUMN time_ms INTEGER NOT NULL DEFAULT 0;
CREATE TABLE game_kana (
  game_id INTEGER NOT NULL,
  kana TEXT NOT NULL,
  expected INTEGER NOT NULL,
  missed INTEGER NOT NULL,
  timed INTEGER NOT NULL,
  time_ms INTEGER NOT NULL,
  PRIMARY KEY (game_id, kana)
) WITHOUT ROWID;
CREATE TABLE kana_totals (
  kana TEXT PRIMARY KEY,
  expected INTEGER NOT NULL,
  missed INTEGER NOT NULL,
  timed INTEGER NOT NULL,
  time_ms INTEGER NOT NULL
);
)sql",
    // 3: whether a game was typed in kana input; the games kept before were typed in romaji.
    R"sql(
ALTER TABLE games ADD COLUMN kana_input INTEGER NOT NULL DEFAULT 0;
)sql",
    // 4: when each accepted key of a game played out came (see key_times.h), for a later
    // game's pace; dropped with the game's counts when they are folded, unless the game is
    // still the best of its level and input mode. Games kept before have none. The games
    // played out by level, input mode and speed, for the bests; the seconds played by day,
    // for the calendar of the days played.
    R"sql(
CREATE TABLE game_key_times (
  game_id INTEGER PRIMARY KEY,
  times BLOB NOT NULL
);
CREATE INDEX games_by_speed ON games (level, kana_input, CAST(keys AS REAL) / seconds_played DESC, id)
  WHERE seconds_played > 0 AND seconds_played >= game_time;
CREATE INDEX games_by_day ON games (substr(played_at, 1, 10), seconds_played);
)sql",
    // 5: the stage reached in the course of each input mode (0 romaji, 1 kana input). The
    // figures of its units are worked out from the games; a file made before starts the course.
    R"sql(
CREATE TABLE course_progress (
  kana_input INTEGER PRIMARY KEY,
  stage INTEGER NOT NULL
);
)sql",
};

int ReadInt(SqliteDb& db, const char* sql, int64_t& value) {
  SqliteStatement stmt;
  int rc = stmt.Prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  rc = stmt.Step();
  if (rc != SQLITE_ROW) return rc;
  value = stmt.Int(0);
  return SQLITE_OK;
}

int ReadTexts(SqliteDb& db, const char* sql, std::vector<std::string>& texts) {
  SqliteStatement stmt;
  int rc = stmt.Prepare(db, sql);
  while (rc == SQLITE_OK && (rc = stmt.Step()) == SQLITE_ROW) {
    texts.push_back(stmt.Text(0));
    rc = SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// An SQL identifier in double quotes.
std::string QuotedName(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  return quoted + '"';
}

// What two files must share to have the same layout: every table, index, view and trigger,
// then every column of the tables. The columns are read only when the first part matches,
// as a table of another program may be one that SQLite here cannot read.
struct Layout {
  std::vector<std::string> objects;
  std::vector<std::string> columns;
};

int ReadObjects(SqliteDb& db, Layout& layout) {
  return ReadTexts(db,
                   "SELECT type || ' ' || name || ' on ' || tbl_name FROM sqlite_master "
                   "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY 1",
                   layout.objects);
}

int ReadColumns(SqliteDb& db, Layout& layout) {
  return ReadTexts(db,
                   "SELECT m.name || '.' || c.name || ' ' || c.type || ' ' || c.\"notnull\" || "
                   "' ' || c.pk FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c "
                   "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                   "ORDER BY 1",
                   layout.columns);
}

// The layout the steps up to version make, made for the asking in memory.
int ExpectedLayout(int version, Layout& layout, std::string& error) {
  SqliteDb memory;
  int rc = memory.Open(":memory:");
  for (int step = 0; rc == SQLITE_OK && step < version; ++step) {
    rc = memory.Exec(kSteps[static_cast<size_t>(step)]);
  }
  if (rc == SQLITE_OK) rc = ReadObjects(memory, layout);
  if (rc == SQLITE_OK) rc = ReadColumns(memory, layout);
  if (rc != SQLITE_OK) error = memory.ErrorMessage();
  return rc;
}

// Whether the file has the layout of that version.
int HasLayoutOf(SqliteDb& db, int version, bool& same, std::string& error) {
  Layout expected, found;
  int rc = ExpectedLayout(version, expected, error);
  if (rc != SQLITE_OK) return rc;
  rc = ReadObjects(db, found);
  if (rc == SQLITE_OK && found.objects == expected.objects) rc = ReadColumns(db, found);
  if (rc != SQLITE_OK) {
    error = db.ErrorMessage();
    return rc;
  }
  same = found.objects == expected.objects && found.columns == expected.columns;
  return SQLITE_OK;
}

}  // namespace

int LatestRecordsSchemaVersion() { return static_cast<int>(kSteps.size()); }

int ClearRecordsFile(SqliteDb& db, std::string& error) {
  std::vector<std::string> tables;
  int rc = ReadTexts(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                     "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                     tables);
  for (size_t i = 0; rc == SQLITE_OK && i < tables.size(); ++i) {
    rc = db.Exec("DELETE FROM " + QuotedName(tables[i]));
  }
  if (rc != SQLITE_OK) error = db.ErrorMessage();
  return rc;
}

bool RecordsFileCheck::NeedsUpgrade() const {
  return Kind == RecordsFileKind::Empty ||
         (Kind == RecordsFileKind::Ours && (Version < Known || !Stamped));
}

int CheckRecordsFile(SqliteDb& db, RecordsFileCheck& check, std::string& error, int known) {
  check = {};
  check.Known = std::clamp(known, 1, LatestRecordsSchemaVersion());
  int64_t id = 0, version = 0, objects = 0;
  int rc = ReadInt(db, "PRAGMA application_id", id);
  if (rc == SQLITE_OK) rc = ReadInt(db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) {
    rc = ReadInt(db,
                 "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                 objects);
  }
  if (rc != SQLITE_OK) {
    error = db.ErrorMessage();
    return rc;
  }
  check.Stamped = id == kRecordsApplicationId;
  check.Version = static_cast<int>(std::clamp<int64_t>(version, INT32_MIN, INT32_MAX));
  const bool ourId = check.Stamped || id == 0;
  if (!ourId) {
    check.Kind = RecordsFileKind::Foreign;
  } else if (objects == 0 && version == 0) {
    check.Kind = RecordsFileKind::Empty;
  } else if (!check.Stamped && version != 1) {
    // Every version after the first stamps the file: an unstamped file of another version,
    // or with objects and no version, was made by someone else.
    check.Kind = RecordsFileKind::Foreign;
  } else if (version > check.Known) {
    check.Kind = RecordsFileKind::Newer;
  } else {
    bool same = false;
    if (version >= 1) rc = HasLayoutOf(db, check.Version, same, error);
    if (rc != SQLITE_OK) return rc;
    if (same) {
      check.Kind = RecordsFileKind::Ours;
    } else {
      // Stamped, it is ours and damaged; unstamped, it only looks like a first-version file.
      check.Kind = check.Stamped ? RecordsFileKind::Damaged : RecordsFileKind::Foreign;
    }
  }
  return SQLITE_OK;
}

int UpgradeRecordsFile(SqliteDb& db, const RecordsFileCheck& check, std::string& error) {
  if (check.Kind != RecordsFileKind::Empty && check.Kind != RecordsFileKind::Ours) {
    error = "新しい版にできる記録ファイルではありません";
    return SQLITE_MISUSE;
  }
  int rc = SQLITE_OK;
  for (int step = check.Version; rc == SQLITE_OK && step < check.Known; ++step) {
    rc = db.Exec(kSteps[static_cast<size_t>(step)]);
  }
  if (rc == SQLITE_OK) {
    rc = db.Exec("PRAGMA user_version = " + std::to_string(check.Known) +
                 "; PRAGMA application_id = " + std::to_string(kRecordsApplicationId));
  }
  if (rc != SQLITE_OK) error = db.ErrorMessage();
  return rc;
}

}  // namespace orvanta
