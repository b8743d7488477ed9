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
// kRatedPresses keystrokes, rounded up to 1, 2 or 5 times a power of ten (at least 1%, at most
// 100%); 10% when no such key was missed.
double MissRateScaleTop(const std::vector<KeyMissRate>& rates);

}  // namespace orvanta
