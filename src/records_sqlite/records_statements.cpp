#include "records_sqlite/records_statements.h"

#include <string>
#include <utility>

namespace orvanta {
namespace {

// The best game of the level and input mode of the game m: of the games played out, the one of
// the most keys a second, the earliest of those alike. The index games_by_speed finds it.
constexpr const char* kBestOf =
    "(SELECT b.id FROM games AS b WHERE b.level = m.level AND b.kana_input = m.kana_input AND "
    "b.seconds_played > 0 AND b.seconds_played >= b.game_time "
    "ORDER BY CAST(b.keys AS REAL) / b.seconds_played DESC, b.id LIMIT 1)";

}  // namespace

int SqliteRecordsStore::Statements::Prepare(SqliteDb& db) {
  // The columns of kSummaryColumns, of the best game g of each level and input mode m.
  const std::string bestGames =
      std::string(
          "SELECT g.id, g.played_at, g.level, g.seconds_played, g.keys, g.errors, g.kpm, "
          "g.game_time, g.chars, g.kana_input, "
          "EXISTS (SELECT 1 FROM game_key_times WHERE game_id = g.id) FROM (SELECT DISTINCT "
          "level, kana_input FROM games WHERE seconds_played > 0 AND seconds_played >= "
          "game_time) AS m JOIN games AS g ON g.id = ") +
      kBestOf + " ORDER BY g.level, g.kana_input";
  // The key times of the games folded: each kept only while it is the best of its level and
  // input mode.
  const std::string dropTimes =
      std::string("DELETE FROM game_key_times WHERE game_id <= ?1 AND game_id IS NOT (SELECT ") +
      kBestOf + " FROM games AS m WHERE m.id = game_key_times.game_id)";
  const std::string recentGames = std::string("SELECT ") + records_sql::kSummaryColumns +
                                  " FROM games ORDER BY id DESC LIMIT ?1";
  const std::pair<SqliteStatement*, const char*> all[] = {
      {&insertGame,
       "INSERT INTO games (played_at, level, game_time, seconds_played, keys, errors, chars, "
       "kpm, kana_input) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"},
      {&insertKey,
       "INSERT INTO game_keys (game_id, key, expected, missed, timed, time_ms) "
       "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
      {&insertKana,
       "INSERT INTO game_kana (game_id, kana, expected, missed, timed, time_ms) "
       "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
      {&insertConfusion,
       "INSERT INTO game_confusions (game_id, expected_key, typed_key, count) "
       "VALUES (?1, ?2, ?3, ?4)"},
      {&insertKeyTimes, "INSERT INTO game_key_times (game_id, times) VALUES (?1, ?2)"},
      // The newest game whose per-key counts are folded: the one before the kept ones.
      {&foldCutoff, "SELECT id FROM games ORDER BY id DESC LIMIT 1 OFFSET ?1"},
      {&foldKeys,
       "INSERT INTO key_totals (key, expected, missed, timed, time_ms) "
       "SELECT key, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM game_keys "
       "WHERE game_id <= ?1 GROUP BY key "
       "ON CONFLICT (key) DO UPDATE SET expected = expected + excluded.expected, "
       "missed = missed + excluded.missed, timed = timed + excluded.timed, "
       "time_ms = time_ms + excluded.time_ms"},
      {&foldKana,
       "INSERT INTO kana_totals (kana, expected, missed, timed, time_ms) "
       "SELECT kana, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM game_kana "
       "WHERE game_id <= ?1 GROUP BY kana "
       "ON CONFLICT (kana) DO UPDATE SET expected = expected + excluded.expected, "
       "missed = missed + excluded.missed, timed = timed + excluded.timed, "
       "time_ms = time_ms + excluded.time_ms"},
      {&foldConfusions,
       "INSERT INTO confusion_totals (expected_key, typed_key, count) "
       "SELECT expected_key, typed_key, sum(count) FROM game_confusions WHERE game_id <= ?1 "
       "GROUP BY expected_key, typed_key "
       "ON CONFLICT (expected_key, typed_key) DO UPDATE SET count = count + excluded.count"},
      {&dropKeys, "DELETE FROM game_keys WHERE game_id <= ?1"},
      {&dropKana, "DELETE FROM game_kana WHERE game_id <= ?1"},
      {&dropConfusions, "DELETE FROM game_confusions WHERE game_id <= ?1"},
      {&dropKeyTimes, dropTimes.c_str()},
      {&totals, "SELECT count(*), coalesce(max(kpm), 0), coalesce(avg(kpm), 0) FROM games"},
      {&recent, recentGames.c_str()},
      // The keys of the last ?1 games of the input mode ?2: the rows of that mode's games
      // from the oldest of them on; none when it has no games.
      {&keyRates,
       "SELECT key, sum(expected), sum(missed), sum(timed), sum(time_ms) FROM game_keys "
       "JOIN games ON games.id = game_id WHERE (?2 < 0 OR kana_input = ?2) AND game_id >= "
       "(SELECT coalesce(min(id), 9223372036854775807) FROM "
       "(SELECT id FROM games WHERE ?2 < 0 OR kana_input = ?2 ORDER BY id DESC LIMIT ?1)) "
       "GROUP BY key ORDER BY key"},
      // The wrong keys typed in the same games.
      {&confusionRates,
       "SELECT expected_key, typed_key, sum(count) FROM game_confusions "
       "JOIN games ON games.id = game_id WHERE (?2 < 0 OR kana_input = ?2) AND game_id >= "
       "(SELECT coalesce(min(id), 9223372036854775807) FROM "
       "(SELECT id FROM games WHERE ?2 < 0 OR kana_input = ?2 ORDER BY id DESC LIMIT ?1)) "
       "GROUP BY expected_key, typed_key"},
      {&bests, bestGames.c_str()},
      {&keyTimes, "SELECT times FROM game_key_times WHERE game_id = ?1"},
      {&daily,
       "SELECT substr(played_at, 1, 10), sum(seconds_played) FROM games "
       "GROUP BY substr(played_at, 1, 10) ORDER BY 1"},
  };
  for (const auto& [stmt, sql] : all) {
    const int rc = stmt->Prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

}  // namespace orvanta
