// Where finished games are kept, and what the records page reads back. The game and the page
// reach the store only through this interface; tests use a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/game_record.h"

namespace orvanta {

inline constexpr int kRecentGames = 100;  // games on the chart
inline constexpr int kKeyRateGames = 20;  // games behind each key's miss rate
inline constexpr int kMostMissedKeys = 5;

// One game as the chart shows it.
struct GameSummary {
  int64_t Id = 0;
  std::string PlayedAt;
  int16_t Level = 0;
  int32_t SecondsPlayed = 0;
  int32_t Keys = 0;
  int32_t Errors = 0;
  double KeysPerMinute = 0.0;
  int16_t GameTime = 0;
  int32_t Chars = 0;
  bool KanaInput = false;
  bool PlayedOut() const { return orvanta::PlayedOut(SecondsPlayed, GameTime); }
  bool operator==(const GameSummary&) const = default;
};

// The best game of a level in one input mode: of the games played out, the one of the most
// accepted keys a second (the earlier of two alike).
struct BestGame {
  GameSummary Game;
  // The times of its accepted keys are kept (games recorded before they were have none).
  bool HasKeyTimes = false;
  bool operator==(const BestGame&) const = default;
};
// Whether a game beats a best: more keys a second.
bool BeatsBest(const GameSummary& game, const GameSummary& best);
// The best of each level and input mode among the games, by level, romaji before kana input.
std::vector<BestGame> BestGamesOf(const std::vector<GameSummary>& games);
// The best of a level and input mode among bests; none when it has none.
std::optional<BestGame> BestOf(const std::vector<BestGame>& bests, int16_t level, bool kanaInput);

// The seconds played on one local day, by the day each game ended.
struct DayPlay {
  std::string Date;  // "YYYY-MM-DD"
  int64_t Seconds = 0;
  bool operator==(const DayPlay&) const = default;
};

// One key of one game, as the export writes it.
struct GameKeyRow {
  int64_t GameId = 0;
  int16_t Key = 0;
  KeyCount Count;
};

// A key's counts over some games; its miss rate is the share of its keystrokes that missed,
// and its mean time that of its timed keystrokes (see KeyCount).
struct KeyMissRate {
  int16_t Key = 0;
  int64_t Expected = 0;
  int64_t Missed = 0;
  int64_t Timed = 0;
  int64_t TimeMs = 0;
  double Rate() const {
    return Expected > 0 ? static_cast<double>(Missed) / static_cast<double>(Expected) : 0.0;
  }
  double MeanMs() const {
    return Timed > 0 ? static_cast<double>(TimeMs) / static_cast<double>(Timed) : 0.0;
  }
  bool operator==(const KeyMissRate&) const = default;
};

// Everything the records page shows.
struct RecordsOverview {
  int64_t GameCount = 0;
  double BestKeysPerMinute = 0.0;        // over every game kept
  double AverageKeysPerMinute = 0.0;     // over every game kept
  std::vector<GameSummary> RecentGames;  // the last kRecentGames games, oldest first
  std::vector<KeyMissRate> KeyRates;     // keys expected in the last kKeyRateGames games asked for
  Confusions KeyConfusions;              // the wrong keys typed in those games
  bool ReadOnly = false;                 // the file can be read, but no new game can be kept
};

enum class SaveResult {
  Saved,
  Busy,    // another program was writing the file: nothing was kept, and it may be tried again
  Failed,  // the game cannot be kept; LastError tells why
};

class RecordsStore {
 public:
  virtual ~RecordsStore() = default;

  // Keeps one finished game, waiting at most lockWaitMs for another program that is writing
  // the file.
  virtual SaveResult Save(const GameRecord& record, int lockWaitMs) = 0;
  // What the records page shows; nothing when the records cannot be read. Given kanaInput, the
  // key rates are those of the last games played in kana input (true) or in romaji (false);
  // the other parts count every game.
  virtual std::optional<RecordsOverview> Overview(std::optional<bool> kanaInput = std::nullopt) = 0;
  // The most recent games, at most count of them, oldest first, with their per-key and
  // per-kana counts while those are kept (the last 1,000 games); nothing when the records
  // cannot be read. Given kanaInput, only the games played in kana input (true) or in romaji
  // (false): at most count of that kind. A store that keeps no games one by one has none to
  // give.
  virtual std::optional<std::vector<GameRecord>> LastGames(
      int /*count*/, std::optional<bool> /*kanaInput*/ = std::nullopt) {
    return std::vector<GameRecord>{};
  }
  // The stage reached in the course 練習コース of one input mode, kana input (true) or romaji:
  // how many of its stages are open. 0 when the course has not begun there, or when what was
  // kept of it is damaged, so that it starts again; nothing when the records cannot be read.
  virtual std::optional<int32_t> CourseStage(bool /*kanaInput*/) { return 0; }
  // Keeps the stage reached in the course of one input mode, waiting at most lockWaitMs for
  // another program that is writing the file. A stage below the one kept changes nothing: a
  // stage reached is never taken back.
  virtual SaveResult SaveCourseStage(bool /*kanaInput*/, int32_t /*stage*/, int /*lockWaitMs*/) {
    return SaveResult::Failed;
  }
  // Forgets every game, and how far each course has come.
  virtual bool Clear() = 0;

  // The best game of each level and input mode that has one; nothing when the records cannot
  // be read.
  virtual std::optional<std::vector<BestGame>> BestGames() { return std::vector<BestGame>{}; }
  // The times of the accepted keys of a game, from its start (see GameRecord::KeyTimesMs);
  // nothing when they cannot be read or were not kept.
  virtual std::optional<std::vector<int32_t>> KeyTimes(int64_t /*gameId*/) { return std::nullopt; }
  // The seconds played on each day that has a game, oldest first; nothing when the records
  // cannot be read.
  virtual std::optional<std::vector<DayPlay>> DailyPlay() { return std::vector<DayPlay>{}; }
  // Hands every game, oldest first, then the per-key rows of the games that keep them, to the
  // callbacks, as the file holds them at one moment; false when the records cannot be read.
  virtual bool ReadAll(const std::function<void(const GameSummary&)>& /*game*/,
                       const std::function<void(const GameKeyRow&)>& /*key*/) {
    return true;
  }

  // Why the last operation failed.
  virtual std::string LastError() const = 0;
  // When a damaged file or another program's database was found, it was renamed aside and a
  // new one started, and the operation went on with the new file: the name it was given,
  // once (empty otherwise).
  virtual std::string TakeSetAsideFile() = 0;
};

}  // namespace orvanta
