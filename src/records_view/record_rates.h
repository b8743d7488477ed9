// The rates the records window shows. A miss rate here is the share of all keystrokes that
// missed, so it stays between 0 and 1, unlike the error rate of a game's results, which counts
// the errors against the accepted keys only.
#pragma once

#include <vector>

#include "records/records_store.h"

namespace orvanta {

// A key takes part in the list and in the heat map's scale from this many keystrokes on: one
// miss of a key seen twice says little, and would set the scale for every other key.
inline constexpr int64_t kRatedPresses = 10;

// The game's misses ÷ all its keystrokes (accepted and missed); 0 for a game without any.
double GameMissRate(const GameSummary& game);
// The same over several games.
double GamesMissRate(const std::vector<GameSummary>& games);

// The keys with at least one miss and kRatedPresses keystrokes, the highest miss rate first
// (then more misses, then the lower key index); at most count of them.
std::vector<KeyMissRate> KeysByMissRate(std::vector<KeyMissRate> rates, int count);

// The rate at which the heat map's tint is full: the highest rate among the keys with
// kRatedPresses keystrokes, rounded up to 1, 1.5, 2, 3, 4, 5, 6 or 8 times a power of ten (at
// least 1%, at most 100%); 10% when no such key was missed.
double MissRateScaleTop(const std::vector<KeyMissRate>& rates);

// A key's mean time is shown from this many timed keystrokes on.
inline constexpr int64_t kTimedPresses = 10;

// The range of the heat map's tint by mean time: the fastest and the slowest mean time of the
// keys with kTimedPresses timed keystrokes, widened to whole 50 ms; both 0 when no key has them.
struct TimeScale {
  double FastMs = 0.0;
  double SlowMs = 0.0;
  bool operator==(const TimeScale&) const = default;
};
TimeScale MeanTimeScale(const std::vector<KeyMissRate>& rates);

}  // namespace orvanta
