// Chooses each next word of a level by the player's weak keys and kana.
//
// Each word weighs 1 + kBoost × strength, where strength is what the word holds of the weakest
// keys and kana (WeaknessReport::WeakestKeys and WeakestKana, kWeakItems of each): the sum of
// their scores, each divided by the highest of them, at most 1. A word holding the weakest key
// thus weighs 1 + kBoost, one holding none of them 1, so every word of the level can still
// come. The next word is drawn in proportion to these weights among the words allowed: never
// the word just finished, and in a level of ten or more words none of the last nine, so that
// no word comes more than once in any ten. Without weak keys or kana every allowed word
// weighs the same.
//
// A level of up to kWeighAll words has every weight worked out at the first draw. A larger one
// draws by rejection: a word taken uniformly is kept with the chance of its weight ÷ 1 + kBoost,
// so a draw parses a handful of readings, not the level (and remembers their weights).
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "training/weakness.h"
#include "words/word_chooser.h"

namespace orvanta {

class WeakWordChooser final : public WordChooser {
 public:
  static constexpr double kBoost = 5.0;
  static constexpr int kWeakItems = 3;
  static constexpr int32_t kVariety = 10;  // no word twice in any this many
  static constexpr size_t kWeighAll = 512;

  // Draws with a generator seeded with seed: the same seed and weakness give the same words.
  // In kana input (kanaInput) a word typed on the kana keys holds the keys of its kana, not of
  // its reading's letters (see UnitsOfWord); weakness should then come from games in kana input.
  WeakWordChooser(const WeaknessReport& weakness, uint64_t seed, bool kanaInput = false);

  int32_t Next(std::span<const WordPair> words, int32_t previous) override;

  // The weight of a word, from 1 to 1 + kBoost.
  double Weight(const WordPair& pair) const;

 private:
  double Uniform();  // in [0, 1)
  double WeightAt(std::span<const WordPair> words, int32_t index);
  bool Allowed(int32_t index, int32_t previous, size_t count) const;
  int32_t DrawFromAll(std::span<const WordPair> words, int32_t previous);
  int32_t DrawByRejection(std::span<const WordPair> words, int32_t previous);

  std::vector<std::pair<int16_t, double>> m_Keys;      // weak key → share of the top score
  std::vector<std::pair<std::string, double>> m_Kana;  // weak kana → share of the top score
  double m_MaxWeight = 1.0;
  bool m_KanaInput = false;
  std::mt19937_64 m_Engine;
  std::vector<float> m_Weights;  // by word index; 0 until worked out
  std::deque<int32_t> m_Recent;  // the last words drawn, the newest last
};

}  // namespace orvanta
