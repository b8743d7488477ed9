/*
 * Reduces a word's typing plan to its distinct keys and kana, in order of first use.
 */
#include "training/word_units.h"

#include <algorithm>

#include "words/typing_plan.h"

namespace orvanta {
namespace {

template <typename T>
void AddOnce(std::vector<T>& items, const T& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

WordUnits UnitsOfWord(const WordPair& pair, bool kanaInput, bool withKana) {
  WordUnits units;
  for (const PlannedKey& key : PlanOfWord(pair, kanaInput, withKana).keys) {
    // A stroke without a key is skipped; in romaji gakkou the second k adds nothing.
    if (key.stroke.key != nullptr) AddOnce(units.Keys, key.stroke.key->index);
    if (withKana && !key.kana.empty()) AddOnce(units.Kana, key.kana);
  }
  return units;
}

}  // namespace orvanta
