/*
 * Derives miss rates, the ranking of missed keys and the scales of the two heat maps from recorded
 * counts. Keys with few keystrokes are left out of the ranking and the scales, since a single slip
 * would dominate them.
 */
#include "records_view/record_rates.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// 5 misses and 95 accepted keys give 5 / 100 = 0.05.
double MissShare(int64_t misses, int64_t accepted) {
  const int64_t presses = misses + accepted;
  return presses > 0 ? static_cast<double>(misses) / static_cast<double>(presses) : 0.0;
}

}  // namespace

double GameMissRate(const GameSummary& game) { return MissShare(game.Errors, game.Keys); }

// Adds up the counts before dividing, so longer games weigh more: 1 miss in 10 keystrokes and none
// in 90 give 1%, not the 5% of averaged rates.
double GamesMissRate(const std::vector<GameSummary>& games) {
  int64_t misses = 0;
  int64_t accepted = 0;
  for (const GameSummary& game : games) {
    misses += game.Errors;
    accepted += game.Keys;
  }
  return MissShare(misses, accepted);
}

std::vector<KeyMissRate> KeysByMissRate(std::vector<KeyMissRate> rates, int count) {
  std::erase_if(rates,
                [](const KeyMissRate& r) { return r.Missed <= 0 || r.Expected < kRatedPresses; });
  std::sort(rates.begin(), rates.end(), [](const KeyMissRate& a, const KeyMissRate& b) {
    if (a.Rate() != b.Rate()) return a.Rate() > b.Rate();
    if (a.Missed != b.Missed) return a.Missed > b.Missed;
    // The key index settles full ties, which keeps the order the same from one reading to the
    // next.
    return a.Key < b.Key;
  });
  // A negative count is taken as 0 before the cast, which would otherwise turn it into a huge
  // size.
  if (rates.size() > static_cast<size_t>(std::max(count, 0)))
    rates.resize(static_cast<size_t>(std::max(count, 0)));
  return rates;
}

double MissRateScaleTop(const std::vector<KeyMissRate>& rates) {
  double highest = 0.0;
  for (const KeyMissRate& r : rates) {
    if (r.Expected >= kRatedPresses) highest = std::max(highest, r.Rate());
  }
  if (highest <= 0.0) return 0.10;
  // Round steps close enough that the worst key is never much below the full tint; a hair of
  // tolerance so that exactly 20% stays 20%.
  for (double power = 0.01; power < 1.0; power *= 10) {
    for (double step : {1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0}) {
      if (highest <= step * power * (1 + 1e-9)) return step * power;
    }
  }
  // Reached when the highest rate is above 80%, the last step tried; 17%, for example, stops at
  // 20%.
  return 1.0;
}

TimeScale MeanTimeScale(const std::vector<KeyMissRate>& rates) {
  constexpr double kStepMs = 50.0;
  double fastest = 0.0;
  double slowest = 0.0;
  bool any = false;
  for (const KeyMissRate& r : rates) {
    if (r.Timed < kTimedPresses) continue;
    fastest = any ? std::min(fastest, r.MeanMs()) : r.MeanMs();
    slowest = any ? std::max(slowest, r.MeanMs()) : r.MeanMs();
    any = true;
  }
  if (!any) return {};
  // Means from 180 to 430 ms give a scale of 150 to 450 ms.
  TimeScale scale{std::floor(fastest / kStepMs) * kStepMs, std::ceil(slowest / kStepMs) * kStepMs};
  // When all means are exactly 200 ms both ends round to 200, so the slow end moves to 250 to keep
  // the span above zero.
  if (scale.SlowMs <= scale.FastMs) scale.SlowMs = scale.FastMs + kStepMs;
  return scale;
}

}  // namespace orvanta
