/*
 * Picks the fastest played-out game of each level and input mode from a list of summaries, and
 * looks one up.
 */
#include "records/records_store.h"

#include <algorithm>
#include <map>
#include <utility>

namespace orvanta {

// 60 keys in 20 s beat 170 in 60 s, as 60 × 60 = 3600 > 170 × 20 = 3400. Equal speeds do not beat.
bool BeatsBest(const GameSummary& game, const GameSummary& best) {
  // Compared as keys × seconds, without a division's rounding.
  return int64_t{game.Keys} * best.SecondsPlayed > int64_t{best.Keys} * game.SecondsPlayed;
}

std::vector<BestGame> BestGamesOf(const std::vector<GameSummary>& games) {
  std::map<std::pair<int16_t, bool>, GameSummary> best;
  for (const GameSummary& g : games) {
    if (!g.PlayedOut()) continue;
    const auto [it, added] = best.try_emplace({g.Level, g.KanaInput}, g);
    // A tie keeps the game met first, so the list's order decides it.
    if (!added && BeatsBest(g, it->second)) it->second = g;
  }
  std::vector<BestGame> result;
  // A summary does not tell whether key times were kept, hence false.
  for (const auto& [key, game] : best) result.push_back({game, false});
  return result;
}

std::optional<BestGame> BestOf(const std::vector<BestGame>& bests, int16_t level, bool kanaInput) {
  const auto it = std::find_if(bests.begin(), bests.end(), [&](const BestGame& b) {
    return b.Game.Level == level && b.Game.KanaInput == kanaInput;
  });
  if (it == bests.end()) return std::nullopt;
  return *it;
}

}  // namespace orvanta
