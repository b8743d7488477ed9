// Moving on in the course: when units are learnt, when a stage opens, and which unit is the
// focus, on small games made by hand.
#include "course/course_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/testing/unit_named.h"
#include "keyboard/keyboard_layout.h"

namespace orvanta {
namespace {

using testing::UnitNamed;

// One kana of a game: its presses (accepted and missed), misses, and the mean time of its
// timed keystrokes, all of its accepted ones.
struct Play {
  std::string kana;
  int presses;
  int misses = 0;
  int meanMs = 200;  // 300 keys per minute
};

GameRecord Game(const std::vector<Play>& plays) {
  GameRecord r;
  for (const Play& p : plays) {
    const int accepted = p.presses - p.misses;
    r.PerKana[p.kana] = {p.presses, p.misses, accepted, int64_t{accepted} * p.meanMs};
  }
  return r;
}

std::vector<Play> Vowels(int presses, int misses = 0, int meanMs = 200) {
  std::vector<Play> plays;
  for (const char* k : {"あ", "い", "う", "え", "お"})
    plays.push_back({k, presses, misses, meanMs});
  return plays;
}

TEST(CourseProgress, OneSlowUnitHoldsTheStage) {
  std::vector<Play> plays = Vowels(30);
  plays[4].meanMs = 500;  // お at 120 keys per minute
  CourseProgress p = AssessCourse(std::vector{Game(plays)}, false, 1, 150);
  EXPECT_EQ(OpenStages(p), 0);
  EXPECT_EQ(p.StagesReached, 1);
  const int o = UnitNamed(false, "お");
  EXPECT_EQ(p.Focus, o);
  const UnitProgress& u = p.Units[static_cast<size_t>(o)];
  EXPECT_EQ(u.State, UnitState::Open);
  EXPECT_TRUE(u.EnoughPresses && u.AccurateEnough && !u.FastEnough);
  EXPECT_DOUBLE_EQ(u.Figures.KeysPerMinute(), 120.0);
  EXPECT_DOUBLE_EQ(u.Readiness, 0.8);
  EXPECT_EQ(p.Units[0].State, UnitState::Learnt);
  EXPECT_EQ(p.Units[static_cast<size_t>(UnitNamed(false, "か"))].State, UnitState::Locked);
}

// The last of the vowels reaching the target opens か行, whose first unit, never typed, is the
// focus then.
TEST(CourseProgress, TheLastUnitReachingTheTargetOpensTheNextStage) {
  std::vector<Play> slow = Vowels(30);
  slow[4].meanMs = 500;
  const std::vector<GameRecord> games{Game(slow), Game(Vowels(30))};
  CourseProgress p = AssessCourse(games, false, 1, 150);
  EXPECT_EQ(OpenStages(p), 1);
  EXPECT_EQ(p.StagesReached, 2);
  EXPECT_EQ(p.Focus, UnitNamed(false, "か"));
  EXPECT_TRUE(p.Unlocked().test(static_cast<size_t>(UnitNamed(false, "こ"))));
  EXPECT_FALSE(p.Unlocked().test(static_cast<size_t>(UnitNamed(false, "さ"))));
}

TEST(CourseProgress, AStageOpensOnlyWithEnoughPressesAccuracyAndSpeed) {
  const struct {
    int presses, misses, meanMs, target;
    bool opens;
  } cases[] = {
      {19, 0, 200, 150, false},                            // one press short
      {20, 0, 200, 150, true},  {20, 1, 200, 150, true},   // 95 %
      {20, 2, 200, 150, false},                            // 90 %
      {40, 0, 400, 150, true},                             // exactly 150 keys per minute
      {40, 0, 401, 150, false}, {40, 0, 400, 160, false},  // a higher target
  };
  for (const auto& c : cases) {
    CourseProgress p =
        AssessCourse(std::vector{Game(Vowels(c.presses, c.misses, c.meanMs))}, false, 1, c.target);
    EXPECT_EQ(OpenStages(p) == 1, c.opens) << c.presses << " presses, " << c.misses << " misses, "
                                           << c.meanMs << " ms, target " << c.target;
  }
}

// Older games weigh less: twenty presses two games back count as 16.2.
TEST(CourseProgress, RecentPressesWeighMost) {
  const std::vector<GameRecord> games{Game(Vowels(20)), GameRecord{}, GameRecord{}};
  CourseProgress p = AssessCourse(games, false, 1, 150);
  EXPECT_NEAR(p.Units[0].Figures.Presses, 16.2, 1e-9);
  EXPECT_EQ(OpenStages(p), 0);
}

// A unit missed every other time is as far from learnt as one never typed, and of the two it is
// the focus: the player keeps practising it.
TEST(CourseProgress, AUnitMissedHalfTheTimeIsTheFocus) {
  std::vector<Play> plays = Vowels(30);
  plays[3] = {"え", 30, 15, 200};  // え missed one time in two
  plays.erase(plays.begin() + 4);  // お never typed
  const CourseProgress p = AssessCourse(std::vector{Game(plays)}, false, 1, 150);
  EXPECT_EQ(p.Focus, UnitNamed(false, "え"));
  EXPECT_DOUBLE_EQ(p.Units[3].Readiness, 0.0);
  EXPECT_DOUBLE_EQ(p.Units[4].Readiness, 0.0);
}

TEST(CourseProgress, AStageReachedIsNeverTakenBackAndEveryStageLearntOpensSeveral) {
  CourseProgress kept = AssessCourse({}, false, 3, 150);
  EXPECT_EQ(OpenStages(kept), 0);
  EXPECT_EQ(kept.StagesReached, 3);
  EXPECT_EQ(kept.Focus, 0);  // あ, never typed, comes first among the untyped

  // Vowels and か行 learnt at once, from games of another level: both open.
  std::vector<Play> plays = Vowels(30);
  for (const char* k : {"か", "き", "く", "け", "こ"}) plays.push_back({k, 30});
  CourseProgress p = AssessCourse(std::vector{Game(plays)}, false, 1, 150);
  EXPECT_EQ(OpenStages(p), 2);
  EXPECT_EQ(p.StagesReached, 3);
  EXPECT_EQ(p.Focus, UnitNamed(false, "さ"));
}

// In kana input a unit is a key: measured by the key's counts, those of the readings' kana
// left aside; a kana typed with Shift is measured by the kana that hold it.
TEST(CourseProgress, KanaInputMeasuresTheKeys) {
  GameRecord r;
  for (const KeyCap& key : KeyboardLayout()) {
    if (key.kind != KeyKind::Character || key.row != 3 || key.kana == "む") continue;
    r.PerKey[key.index] = {30, 0, 30, 30 * 200};
  }
  r.PerKana["ち"] = {30, 10, 20, 20 * 900};  // says nothing of the key A
  CourseProgress p = AssessCourse(std::vector{r}, true, 1, 150);
  EXPECT_EQ(OpenStages(p), 1);
  EXPECT_EQ(p.Layout().Stages()[1].name, "上段");

  GameRecord shifted;
  shifted.PerKana["きゃ"] = {12, 0, 12, 12 * 200};
  shifted.PerKana["ゃ"] = {10, 0, 10, 10 * 200};
  const CourseProgress s = AssessCourse(std::vector{shifted}, true, 5, 150);
  EXPECT_DOUBLE_EQ(s.Units[static_cast<size_t>(UnitNamed(true, "ゃ"))].Figures.Presses, 22.0);
}

}  // namespace
}  // namespace orvanta
