/*
 * Sums the key and kana counts of all games with a weight that falls game by game, then scores
 * each sum against the medians of its kind. ScoreWeakness must add up every game before it calls
 * Judge, since both the verdicts and the medians rest on the full sums. The weakest lists are
 * filtered and sorted afresh from the finished report at each call.
 */
#include "training/weakness.h"

#include <algorithm>
#include <map>

namespace orvanta {
namespace {

void Add(Weakness& w, const KeyCount& count, double weight) {
  w.Presses += weight * static_cast<double>(count.Expected);
  w.Misses += weight * static_cast<double>(count.Missed);
  w.Timed += weight * static_cast<double>(count.Timed);
  w.TimeMs += weight * static_cast<double>(count.TimeMs);
}

// Takes a copy because nth_element reorders it. Of 9, 1, 5, 3 the upper middle is 5 and the lower
// 3, giving 4.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
  const double upper = values[mid];
  if (values.size() % 2 == 1) return upper;
  // nth_element leaves nothing greater than the upper middle before it, so the largest there is
  // the lower middle.
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
  return (lower + upper) / 2.0;
}

// Judges each item among its kind and scores it against their middle.
template <typename Item>
void Judge(std::vector<Item>& items, double& medianMissRate, double& medianMs) {
  // Two passes: the medians need the rates and times of all judged items before a single one can
  // be scored.
  std::vector<double> rates, times;
  for (Item& item : items) {
    Weakness& w = item.Of;
    w.Judged = w.Presses >= kMinPresses;
    // An item not judged keeps its parts and score at 0 and stays out of the medians.
    if (!w.Judged) continue;
    rates.push_back(w.MissRate());
    if (w.HasTime()) times.push_back(w.MeanMs());
  }
  medianMissRate = Median(std::move(rates));
  medianMs = Median(std::move(times));
  for (Item& item : items) {
    Weakness& w = item.Of;
    if (!w.Judged) continue;
    w.MissPart = kMissWeight * (w.MissRate() - medianMissRate);
    // 260 ms against a median of 200 gives 0.3; a faster item gets a negative part, which offsets
    // misses.
    w.TimePart = w.HasTime() && medianMs > 0.0 ? w.MeanMs() / medianMs - 1.0 : 0.0;
    w.Score = w.MissPart + w.TimePart;
  }
}

template <typename Item>
std::vector<Item> Weakest(const std::vector<Item>& items, int count) {
  std::vector<Item> weak;
  for (const Item& item : items) {
    if (item.Of.Judged && item.Of.Score >= kWeakScore) weak.push_back(item);
  }
  // The items are in key or kana order already: a stable sort keeps it among equal scores.
  std::stable_sort(weak.begin(), weak.end(),
                   [](const Item& a, const Item& b) { return a.Of.Score > b.Of.Score; });
  if (weak.size() > static_cast<size_t>(std::max(count, 0)))
    weak.resize(static_cast<size_t>(count));
  return weak;
}

}  // namespace

std::vector<KeyWeakness> WeaknessReport::WeakestKeys(int count) const {
  return Weakest(Keys, count);
}

std::vector<KanaWeakness> WeaknessReport::WeakestKana(int count) const {
  return Weakest(Kana, count);
}

WeaknessReport ScoreWeakness(std::span<const GameRecord> games) {
  // Ordered maps put the report in key and kana order, which the stable sort in Weakest relies on
  // for ties.
  std::map<int16_t, Weakness> keys;
  std::map<std::string, Weakness, std::less<>> kana;
  double weight = 1.0;
  // Runs from the newest game back, so the weights are 1, 0.9, 0.81 and so on.
  for (auto game = games.rbegin(); game != games.rend(); ++game, weight *= kDecay) {
    for (const auto& [key, count] : game->PerKey) Add(keys[key], count, weight);
    for (const auto& [text, count] : game->PerKana) Add(kana[text], count, weight);
  }
  WeaknessReport report;
  report.Keys.reserve(keys.size());
  for (const auto& [key, w] : keys) report.Keys.push_back({key, w});
  report.Kana.reserve(kana.size());
  for (const auto& [text, w] : kana) report.Kana.push_back({text, w});
  Judge(report.Keys, report.MedianKeyMissRate, report.MedianKeyMs);
  Judge(report.Kana, report.MedianKanaMissRate, report.MedianKanaMs);
  return report;
}

}  // namespace orvanta
