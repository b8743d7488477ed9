/*
 * Ranks keys by their misses, working on its own copy of the rates.
 */
#include "records/records_store.h"

#include <algorithm>

namespace orvanta {

std::vector<KeyMissRate> MostMissedKeys(std::vector<KeyMissRate> rates, int count) {
  std::erase_if(rates, [](const KeyMissRate& r) { return r.Missed <= 0; });
  std::sort(rates.begin(), rates.end(), [](const KeyMissRate& a, const KeyMissRate& b) {
    if (a.Missed != b.Missed) return a.Missed > b.Missed;
    if (a.Rate() != b.Rate()) return a.Rate() > b.Rate();
    // Settles full ties by key, since std::sort promises no order for elements that compare equal.
    return a.Key < b.Key;
  });
  if (rates.size() > static_cast<size_t>(std::max(count, 0)))
    rates.resize(static_cast<size_t>(count));
  return rates;
}

}  // namespace orvanta
