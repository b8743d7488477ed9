// Records of many games for the benchmarks, made quickly: the summaries of all but the last
// games written in one transaction, the last ones saved as a game's end saves them.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "records_sqlite/sqlite_db.h"
#include "records_sqlite/sqlite_records_store.h"
#include "sample_games.h"

namespace orvanta::bench {

// The local date and time of a game that ended `daysAgo` days before 2026-12-16, at 20:00 and
// `minute` minutes.
inline std::string PlayedDaysAgo(int daysAgo, int minute) {
  using namespace std::chrono;
  const year_month_day day{sys_days{2026y / December / 16} - days{daysAgo}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u 20:%02d:00", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), minute % 60);
  return text;
}

// `games` games, spread evenly over the 400 days up to 2026-12-16, of the five levels and both
// input modes; the last `saved` of them saved one by one with their per-key counts and key
// times. False, with why in error, when the file cannot be made.
inline bool FillRecords(const std::string& path, int games, int saved, std::string& error) {
  constexpr int kDays = 400;
  {
    SqliteRecordsStore store(path);
    if (!store.Open()) {
      error = store.LastError();
      return false;
    }
  }
  SqliteDb db;
  SqliteStatement insert;
  int rc = db.Open(path);
  if (rc == SQLITE_OK) rc = db.Exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    rc = insert.Prepare(db,
                        "INSERT INTO games (played_at, level, game_time, seconds_played, keys, "
                        "errors, chars, kpm, kana_input) VALUES (?1, ?2, 60, 60, ?3, ?4, ?5, ?3, "
                        "?6)");
  }
  for (int i = 0; rc == SQLITE_OK && i < games - saved; ++i) {
    const int keys = 200 + (i * 37) % 200;
    insert.Bind(1, PlayedDaysAgo(kDays - i * kDays / games, i));
    insert.Bind(2, int64_t{1 + i % 5});
    insert.Bind(3, int64_t{keys});
    insert.Bind(4, int64_t{(i * 7) % 25});
    insert.Bind(5, int64_t{keys / 3});
    insert.Bind(6, int64_t{i % 3 == 0});
    rc = insert.Step();
    insert.Reset();
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = db.Exec("COMMIT");
  if (rc != SQLITE_OK) {
    error = db.ErrorMessage();
    return false;
  }
  insert.Finalize();
  db.Close();
  SqliteRecordsStore store(path);
  for (int i = games - saved; i < games; ++i) {
    GameRecord game = Game600(i, 26);
    game.PlayedAt = PlayedDaysAgo(kDays - i * kDays / games, i);
    game.Level = static_cast<int16_t>(1 + i % 5);
    game.KanaInput = i % 3 == 0;
    for (int k = 1; k <= game.Keys; ++k) game.KeyTimesMs.push_back(k * 60000 / game.Keys);
    if (store.Save(game, 0) != SaveResult::Saved) {
      error = store.LastError();
      return false;
    }
  }
  return true;
}

}  // namespace orvanta::bench
