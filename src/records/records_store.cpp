#include "records/records_store.h"

#include <algorithm>
#include <map>
#include <utility>

namespace orvanta {

std::vector<KeyMissRate> MostMissedKeys(std::vector<KeyMissRate> rates, int count) {
  std::erase_if(rates, [](const KeyMissRate& r) { return r.Missed <= 0; });
  std::sort(rates.begin(), rates.end(), [](const KeyMissRate& a, const KeyMissRate& b) {
    if (a.Missed != b.Missed) return a.Missed > b.Missed;
    if (a.Rate() != b.Rate()) return a.Rate() > b.Rate();
    return a.Key < b.Key;
  });
  if (rates.size() > static_cast<size_t>(std::max(count, 0)))
    rates.resize(static_cast<size_t>(count));
  return rates;
}

bool BeatsBest(const GameSummary& game, const GameSummary& best) {
  // Compared as keys × seconds, without a division's rounding.
  return int64_t{game.Keys} * best.SecondsPlayed > int64_t{best.Keys} * game.SecondsPlayed;
}

std::vector<BestGame> BestGamesOf(const std::vector<GameSummary>& games) {
  std::map<std::pair<int16_t, bool>, GameSummary> best;
  for (const GameSummary& g : games) {
    if (!g.PlayedOut()) continue;
    const auto [it, added] = best.try_emplace({g.Level, g.KanaInput}, g);
    if (!added && BeatsBest(g, it->second)) it->second = g;
  }
  std::vector<BestGame> result;
  for (const auto& [key, game] : best) result.push_back({game, false});
  return result;
}

}  // namespace orvanta
