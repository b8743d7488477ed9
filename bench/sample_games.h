// The games the benchmarks fill the records with.
#pragma once

#include "records/game_record.h"

namespace orvanta::bench {

// A 60-second game of 600 keystrokes: 570 accepted and 30 misses, over the letter keys and
// eight kana, two keystrokes in three timed. The misses fall on the first `missedKeys` letter
// keys from the seed on: all 26 spreads them, a few make those keys come out weak.
inline GameRecord Game600(int seed, int missedKeys) {
  static const char* const kKana[] = {"か", "し", "つ", "な", "ん", "きゃ", "て", "も"};
  GameRecord r;
  r.PlayedAt = "2026-12-16 10:00:00";
  r.Level = 3;
  r.GameTime = 60;
  r.SecondsPlayed = 60;
  r.Keys = 570;
  r.Errors = 30;
  r.Chars = 180;
  for (int i = 0; i < r.Keys; ++i) {
    CountAccepted(r, static_cast<int16_t>(33 + (seed + i * 7) % 26), kKana[(seed + i) % 8],
                  i % 3 == 0 ? kUntimed : 120 + (seed + i * 13) % 180);
  }
  for (int i = 0; i < r.Errors; ++i) {
    CountMiss(r, static_cast<int16_t>(33 + (seed + i) % missedKeys),
              static_cast<int16_t>(33 + i % 26), kKana[i % 8]);
  }
  return r;
}

}  // namespace orvanta::bench
