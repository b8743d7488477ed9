// Where finished games are kept, and what the records page reads back. The game and the page
// reach the store only through this interface; tests use a fake.
#pragma once

#include <cstdint>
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
  double ErrorRate() const { return orvanta::ErrorRate(Errors, Keys); }
  bool operator==(const GameSummary&) const = default;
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
  std::vector<KeyMissRate> MostMissed;   // at most kMostMissedKeys of them, most misses first
  bool ReadOnly = false;                 // the file can be read, but no new game can be kept
};

// The keys of rates with at least one miss, most misses first, then the higher rate, then the
// lower key index; at most count of them.
std::vector<KeyMissRate> MostMissedKeys(std::vector<KeyMissRate> rates, int count);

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
  // Forgets every game.
  virtual bool Clear() = 0;

  // Why the last operation failed.
  virtual std::string LastError() const = 0;
  // When a damaged file or another program's database was found, it was renamed aside and a
  // new one started, and the operation went on with the new file: the name it was given,
  // once (empty otherwise).
  virtual std::string TakeSetAsideFile() = 0;
};

}  // namespace orvanta
