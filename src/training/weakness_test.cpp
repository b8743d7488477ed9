#include "training/weakness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// Keys by name, for the tables: the model only sees their indices.
constexpr int16_t A = 1, B = 2, C = 3, D = 4, X = 5;

// One game: per key, presses (accepted and missed), misses, and the mean time of its timed
// keystrokes, of which there are as many as accepted keystrokes.
struct KeyPlay {
  int16_t key;
  int presses;
  int misses;
  int meanMs;
};

// A play of 100 presses with 20 misses at 200 ms becomes 80 accepted keystrokes, all timed, with
// 16,000 ms in total. A key listed twice would keep only its last play.
GameRecord Game(const std::vector<KeyPlay>& plays) {
  GameRecord r;
  for (const KeyPlay& p : plays) {
    const int accepted = p.presses - p.misses;
    r.PerKey[p.key] = {p.presses, p.misses, accepted, int64_t{accepted} * p.meanMs};
  }
  return r;
}

// The same game n times.
std::vector<GameRecord> Times(int n, const std::vector<KeyPlay>& plays) {
  return std::vector<GameRecord>(static_cast<size_t>(n), Game(plays));
}

// The order of the arguments matters: first holds the older games, which weigh less.
std::vector<GameRecord> Then(std::vector<GameRecord> first, const std::vector<GameRecord>& last) {
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

// Keeps the order of the report, so a comparison with the result checks the ranking as well as the
// choice.
std::vector<int16_t> Weakest(const std::vector<GameRecord>& games) {
  std::vector<int16_t> keys;
  for (const KeyWeakness& k : ScoreWeakness(games).WeakestKeys(3)) keys.push_back(k.Key);
  return keys;
}

// Three keys typed alike: 100 presses, 1 miss, 200 ms.
const std::vector<KeyPlay> kSteady{{B, 100, 1, 200}, {C, 100, 1, 200}, {D, 100, 1, 200}};

// With one key added, three of the four rates are 1 % and three of the four times 200 ms, so the
// medians stay there however badly the added key goes.
std::vector<KeyPlay> SteadyAnd(std::vector<KeyPlay> plays) {
  plays.insert(plays.end(), kSteady.begin(), kSteady.end());
  return plays;
}

TEST(Weakness, TheWeakestKeysAndWhy) {
  // In the last case the five newer games weigh 4.10 together and the five older ones 2.42. A
  // therefore misses 12.6 % and X 7.4 %, which score 0.58 and 0.32 against the middle's 1 %: both
  // are weak, A first.
  const struct {
    const char* why;
    std::vector<GameRecord> games;  // oldest first
    std::vector<int16_t> weakest;
  } cases[] = {
      {"missed often: 20 % against the middle's 1 % scores 5 × 0.19 = 0.95",
       Times(3, SteadyAnd({{A, 100, 20, 200}})),
       {A}},
      {"slow and never missed: 400 ms against 200 ms scores 1.0, its 0 % misses −0.05",
       Times(3, SteadyAnd({{A, 100, 0, 400}})),
       {A}},
      {"a key seen twice with one miss is not judged, however it went",
       Times(1, SteadyAnd({{X, 2, 1, 900}})),
       {}},
      {"a rare key judged once its weighted presses reach 20: 8 + 7.2 + 6.48 = 21.7",
       Times(3, SteadyAnd({{X, 8, 4, 200}})),
       {X}},
      {"misses weigh more than a little slowness: A (10 %: 0.45) before B (260 ms: 0.3)",
       Times(3, {{A, 100, 10, 200}, {B, 100, 1, 260}, {C, 100, 1, 200}, {D, 100, 1, 200}}),
       {A, B}},
      {"a player who misses every key alike has no weak key",
       Times(3, {{A, 100, 10, 200}, {B, 100, 10, 200}, {C, 100, 10, 200}}),
       {}},
      {"old misses are forgotten after 40 good games: 0.9^40 leaves 0.7 of 50 misses",
       Then(Times(1, SteadyAnd({{A, 100, 50, 200}})), Times(40, SteadyAnd({{A, 10, 0, 200}}))),
       {}},
      {"but not after 5: the bad game still weighs 0.59",
       Then(Times(1, SteadyAnd({{A, 100, 50, 200}})), Times(5, SteadyAnd({{A, 10, 0, 200}}))),
       {A}},
      {"recent misses count more than old ones: A missed lately, B long ago",
       Then(Times(5, SteadyAnd({{A, 50, 0, 200}, {X, 50, 10, 200}})),
            Times(5, SteadyAnd({{A, 50, 10, 200}, {X, 50, 0, 200}}))),
       {A, X}},
  };
  // After 40 good games A has 0.74 weighted misses in 100 weighted presses, under the middle's 1
  // %; after 5 it still has 29.5 in 100.
  for (const auto& c : cases) EXPECT_EQ(Weakest(c.games), c.weakest) << c.why;
}

TEST(Weakness, WeighsEachGameLessTheFurtherBack) {
  // The game with the misses comes first and so is the older one, weighing 0.9.
  const auto report = ScoreWeakness(Then(Times(1, {{A, 10, 5, 300}}), Times(1, {{A, 10, 0, 100}})));
  ASSERT_EQ(report.Keys.size(), 1u);
  const Weakness& a = report.Keys[0].Of;
  EXPECT_DOUBLE_EQ(a.Presses, 10 + 0.9 * 10);
  EXPECT_DOUBLE_EQ(a.Misses, 0.9 * 5);
  EXPECT_DOUBLE_EQ(a.Timed, 10 + 0.9 * 5);
  // The older game has only 5 timed keystrokes: (1000 + 1350) ÷ 14.5 is about 162 ms, not the
  // plain mean of 200.
  EXPECT_DOUBLE_EQ(a.MeanMs(), (10 * 100 + 0.9 * 5 * 300) / (10 + 0.9 * 5));
  EXPECT_FALSE(a.Judged) << "19 presses fall short of 20";
}

// A key is judged from 20 weighted presses on, not before: one game of 19, 20 and 21 presses,
// each missed half the time.
TEST(Weakness, AKeyIsJudgedFromTwentyPressesOn) {
  for (const int presses : {19, 20, 21}) {
    const WeaknessReport report =
        ScoreWeakness(Times(1, SteadyAnd({{X, presses, presses / 2, 200}})));
    ASSERT_EQ(report.Keys.back().Key, X);
    const bool judged = presses >= 20;
    EXPECT_EQ(report.Keys.back().Of.Judged, judged) << presses;
    EXPECT_EQ(report.WeakestKeys(3).size(), judged ? 1u : 0u) << presses;
  }
}

// Kana are judged among kana, with the same rule; a kana never timed is judged by its misses.
TEST(Weakness, KanaAreJudgedAmongKana) {
  // The keys are all typed alike, so any weak key in this report could only come from the kana
  // counts.
  GameRecord r = Game(kSteady);
  r.PerKana = {{"し", {100, 1, 99, 99 * 250}},
               {"つ", {100, 15, 0, 0}},
               {"か", {100, 1, 99, 99 * 250}},
               {"きゃ", {100, 1, 99, 99 * 500}},
               {"ぬ", {3, 3, 0, 0}}};
  const WeaknessReport report = ScoreWeakness(std::vector<GameRecord>(4, r));
  std::vector<std::string> weakest;
  for (const KanaWeakness& k : report.WeakestKana(3)) weakest.push_back(k.Kana);
  // つ: 5 × (0.15 − 0.01) = 0.7; きゃ: 500 ÷ 250 − 1 = 1.0; ぬ has 3 × 3.44 presses only.
  EXPECT_EQ(weakest, (std::vector<std::string>{"きゃ", "つ"}));
  // つ has no time to give, so this is the middle of 250, 250 and 500.
  EXPECT_DOUBLE_EQ(report.MedianKanaMs, 250.0);
  EXPECT_TRUE(report.WeakestKeys(3).empty());
}

}  // namespace
}  // namespace orvanta
