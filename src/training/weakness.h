// How weak each key and each kana is for the player, from the records of the recent games.
//
// Every game weighs less the further back it lies: the last game weighs 1 and each game before
// it kDecay (0.9) times the one after, so ten games back weigh 0.35 and thirty games back 0.04;
// a key missed long ago and typed well since is forgotten. For each key the weighted sums give
//   presses    every keystroke made while it was the key to type, accepted or missed;
//   miss rate  its weighted misses ÷ its weighted presses;
//   mean time  the weighted time of its timed keystrokes ÷ their weighted count (a keystroke
//              is timed from the accepted key before it in the same word).
// A key is judged only once its weighted presses reach kMinPresses (20): of a key seen twice
// and missed once nothing is said. The player's own middle is the median miss rate of the
// judged keys and the median mean time of those with at least kMinTimed (10) weighted timed
// keystrokes. The score of a judged key is then
//   score = kMissWeight × (miss rate − median miss rate) + (mean time ÷ median time − 1)
// with kMissWeight 5 and the second part 0 for a key with too few timed keystrokes: a key
// missed ten points more often than the middle key scores 0.5, as does a key typed 50 % slower.
// Above 0 a key is weaker than the player's middle; the weakest are those scoring highest, and
// at least kWeakScore (0.1).
//
// Kana are judged the same way among kana, their mean time being that of their keystrokes.
// Nothing here is random: the same games give the same scores.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/game_record.h"

namespace orvanta {

inline constexpr double kDecay = 0.9;
inline constexpr double kMinPresses = 20.0;
inline constexpr double kMinTimed = 10.0;
inline constexpr double kMissWeight = 5.0;
inline constexpr double kWeakScore = 0.1;
// The games read for the scores: the one before them would weigh 0.9^100 ≈ 0.00003.
inline constexpr int kWeaknessGames = 100;

struct Weakness {
  // Weighted sums over the games.
  double Presses = 0.0;
  double Misses = 0.0;
  double Timed = 0.0;
  double TimeMs = 0.0;

  bool Judged = false;    // enough presses for a verdict; the parts below are 0 otherwise
  double MissPart = 0.0;  // kMissWeight × (miss rate − median miss rate)
  double TimePart = 0.0;  // mean time ÷ median time − 1, or 0 without enough timed keystrokes
  double Score = 0.0;     // MissPart + TimePart

  double MissRate() const { return Presses > 0.0 ? Misses / Presses : 0.0; }
  bool HasTime() const { return Timed >= kMinTimed; }
  double MeanMs() const { return Timed > 0.0 ? TimeMs / Timed : 0.0; }
};

struct KeyWeakness {
  int16_t Key = 0;
  Weakness Of;
};

struct KanaWeakness {
  std::string Kana;
  Weakness Of;
};

struct WeaknessReport {
  std::vector<KeyWeakness> Keys;   // every key of the games, by key index
  std::vector<KanaWeakness> Kana;  // every kana of the games, by kana
  // The player's middle among the judged keys and among the judged kana; 0 when none.
  double MedianKeyMissRate = 0.0;
  double MedianKeyMs = 0.0;
  double MedianKanaMissRate = 0.0;
  double MedianKanaMs = 0.0;

  // The judged keys (kana) scoring at least kWeakScore, the highest score first (then the lower
  // key index, or the kana's order); at most count of them.
  std::vector<KeyWeakness> WeakestKeys(int count) const;
  std::vector<KanaWeakness> WeakestKana(int count) const;
};

// Scores every key and kana of games, the oldest first (as RecordsStore::LastGames gives them).
WeaknessReport ScoreWeakness(std::span<const GameRecord> games);

}  // namespace orvanta
