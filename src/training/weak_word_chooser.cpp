/*
 * Scales the weak keys and kana of a report to shares of the highest score, then draws word
 * indices with odds that rise with the shares a word holds. Next chooses between two ways of
 * drawing by the length of the list; both ask Allowed for variety and WeightAt for the weight,
 * which is kept by word index after its first use. Every draw advances the one generator, so the
 * same calls in the same order repeat the same words.
 */
#include "training/weak_word_chooser.h"

#include <algorithm>

#include "training/word_units.h"

namespace orvanta {
namespace {

// Draws that give up on the rejection and take the last allowed word: with at least one in six
// kept, 0.84^1000 makes that never happen in practice, but it bounds the time of a draw.
constexpr int kMaxTries = 1000;

}  // namespace

WeakWordChooser::WeakWordChooser(const WeaknessReport& weakness, uint64_t seed, bool kanaInput)
    : m_KanaInput(kanaInput), m_Engine(seed) {
  // Keys and kana share one top score: with a key at 1.0 and a kana at 0.7 the shares are 1 and
  // 0.7.
  const auto keys = weakness.WeakestKeys(kWeakItems);
  const auto kana = weakness.WeakestKana(kWeakItems);
  double top = 0.0;
  for (const KeyWeakness& k : keys) top = std::max(top, k.Of.Score);
  for (const KanaWeakness& k : kana) top = std::max(top, k.Of.Score);
  // With nothing weak there is nothing to divide by; both lists stay empty and the top weight
  // stays 1.
  if (top <= 0.0) return;
  for (const KeyWeakness& k : keys) m_Keys.emplace_back(k.Key, k.Of.Score / top);
  for (const KanaWeakness& k : kana) m_Kana.emplace_back(k.Kana, k.Of.Score / top);
  m_MaxWeight = 1.0 + kBoost;
}

// The upper 53 of the 64 bits fill a double exactly, so the largest result is 1 − 2^-53 and 1 is
// never reached.
double WeakWordChooser::Uniform() { return static_cast<double>(m_Engine() >> 11) * 0x1.0p-53; }

double WeakWordChooser::Weight(const WordPair& pair) const {
  if (m_Keys.empty() && m_Kana.empty()) return 1.0;
  const WordUnits units = UnitsOfWord(pair, m_KanaInput, !m_Kana.empty());
  double strength = 0.0;
  for (const auto& [key, share] : m_Keys) {
    if (std::find(units.Keys.begin(), units.Keys.end(), key) != units.Keys.end()) strength += share;
  }
  for (const auto& [kana, share] : m_Kana) {
    if (std::find(units.Kana.begin(), units.Kana.end(), kana) != units.Kana.end())
      strength += share;
  }
  // Shares of 1 and 0.7 add up to 1.7, are cut to 1 and weigh 6; 0.7 alone weighs 4.5.
  return 1.0 + kBoost * std::min(strength, 1.0);
}

double WeakWordChooser::WeightAt(std::span<const WordPair> words, int32_t index) {
  float& w = m_Weights[static_cast<size_t>(index)];
  // A weight is at least 1, so 0 can mark one not worked out yet.
  if (w == 0.0f) w = static_cast<float>(Weight(words[static_cast<size_t>(index)]));
  return w;
}

bool WeakWordChooser::Allowed(int32_t index, int32_t previous, size_t count) const {
  if (index == previous) return false;
  // From ten words up the nine recent ones can be barred and one still remains; below ten they
  // could bar the whole list.
  if (count < static_cast<size_t>(kVariety)) return true;
  return std::find(m_Recent.begin(), m_Recent.end(), index) == m_Recent.end();
}

int32_t WeakWordChooser::Next(std::span<const WordPair> words, int32_t previous) {
  if (m_Weights.size() != words.size()) {
    // Another list: nothing worked out or drawn before holds for it.
    m_Weights.assign(words.size(), 0.0f);
    m_Recent.clear();
  }
  const int32_t index =
      words.size() <= kWeighAll ? DrawFromAll(words, previous) : DrawByRejection(words, previous);
  m_Recent.push_back(index);
  if (m_Recent.size() > static_cast<size_t>(kVariety - 1)) m_Recent.pop_front();
  return index;
}

int32_t WeakWordChooser::DrawFromAll(std::span<const WordPair> words, int32_t previous) {
  const int32_t count = static_cast<int32_t>(words.size());
  double total = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    if (Allowed(i, previous, words.size())) total += WeightAt(words, i);
  }
  double at = Uniform() * total;
  // Stays -1 when no word is allowed: an empty list, or a single word that was just finished.
  int32_t last = -1;
  for (int32_t i = 0; i < count; ++i) {
    if (!Allowed(i, previous, words.size())) continue;
    last = i;
    // Walks the same allowed words in the same order as the total: with weights 1, 6, 1 and at =
    // 4, the steps give 3, then −3, so the second word is taken.
    at -= WeightAt(words, i);
    if (at < 0.0) return i;
  }
  return last;  // rounding left a sliver past the end
}

int32_t WeakWordChooser::DrawByRejection(std::span<const WordPair> words, int32_t previous) {
  const double count = static_cast<double>(words.size());
  int32_t last = -1;
  // Goes on past the limit until one allowed word has been met, so that last is an index on
  // return.
  for (int tries = 0; tries < kMaxTries || last < 0; ++tries) {
    const int32_t i =
        std::min(static_cast<int32_t>(Uniform() * count), static_cast<int32_t>(words.size()) - 1);
    if (!Allowed(i, previous, words.size())) continue;
    last = i;
    // Of a top weight of 6, a word weighing 1 is kept one time in six and one weighing 6 at once.
    if (Uniform() * m_MaxWeight < WeightAt(words, i)) return i;
  }
  return last;
}

}  // namespace orvanta
