#include "course/course_progress.h"

#include <algorithm>
#include <map>

#include "training/weakness.h"

namespace orvanta {
namespace {

// Room for the rounding of weighted sums: 19 presses of 20 accepted make 95 %.
constexpr double kSlack = 1e-9;
// The accuracy of typing at random between two keys: no better than not having learnt the unit.
constexpr double kChanceAccuracy = 0.5;

void Add(UnitFigures& f, const Weakness& w) {
  f.Presses += w.Presses;
  f.Misses += w.Misses;
  f.Timed += w.Timed;
  f.TimeMs += w.TimeMs;
}

void Judge(UnitProgress& u, int target) {
  const UnitFigures& f = u.Figures;
  u.EnoughPresses = f.Presses + kSlack >= kCourseMinPresses;
  u.FastEnough = f.KeysPerMinute() + kSlack >= target;
  u.AccurateEnough = f.Accuracy() + kSlack >= kCourseMinAccuracy;
  // Accuracy counts from the chance level up: a unit missed every other time is as far from
  // learnt as one never typed.
  const double accuracy =
      std::max(0.0, (f.Accuracy() - kChanceAccuracy) / (kCourseMinAccuracy - kChanceAccuracy));
  u.Readiness = std::min({f.Presses / kCourseMinPresses, f.KeysPerMinute() / target, accuracy});
}

void Settle(CourseProgress& p) {
  const UnitSet unlocked = p.Unlocked();
  p.Focus = -1;
  for (size_t i = 0; i < p.Units.size(); ++i) {
    UnitProgress& u = p.Units[i];
    const bool learnt = u.EnoughPresses && u.FastEnough && u.AccurateEnough;
    u.State = !unlocked.test(i) ? UnitState::Locked : learnt ? UnitState::Learnt : UnitState::Open;
    if (u.State == UnitState::Locked) continue;
    // The one furthest from being learnt; a unit not learnt before any that is.
    const auto before = [&](const UnitProgress& other) {
      const bool otherLearnt = other.State == UnitState::Learnt;
      if (learnt != otherLearnt) return !learnt;
      if (u.Readiness != other.Readiness) return u.Readiness < other.Readiness;
      return u.Figures.Misses > other.Figures.Misses;  // of two as far, the one missed more
    };
    if (p.Focus < 0 || before(p.Units[static_cast<size_t>(p.Focus)])) p.Focus = static_cast<int>(i);
  }
  if (p.Focus < 0) p.Focus = 0;
}

}  // namespace

bool CourseProgress::Complete() const {
  return StagesReached >= Layout().StageCount() &&
         std::all_of(Units.begin(), Units.end(),
                     [](const UnitProgress& u) { return u.State == UnitState::Learnt; });
}

CourseProgress AssessCourse(std::span<const GameRecord> games, bool kanaInput, int stagesReached,
                            int target) {
  const CourseLayout& layout = CourseLayout::Of(kanaInput);
  const WeaknessReport weakness = ScoreWeakness(games);
  std::map<int16_t, const Weakness*> keys;
  for (const KeyWeakness& k : weakness.Keys) keys[k.Key] = &k.Of;
  std::map<std::string_view, const Weakness*> kana;
  for (const KanaWeakness& k : weakness.Kana) kana[k.Kana] = &k.Of;

  CourseProgress p;
  p.KanaInput = kanaInput;
  p.StagesReached = std::clamp(stagesReached, 1, layout.StageCount());
  p.Target = std::max(target, 1);
  p.Units.resize(static_cast<size_t>(layout.UnitCount()));
  for (int i = 0; i < layout.UnitCount(); ++i) {
    UnitProgress& u = p.Units[static_cast<size_t>(i)];
    const UnitInfo& info = layout.Unit(i);
    for (const int16_t key : info.keys) {
      if (const auto it = keys.find(key); it != keys.end()) Add(u.Figures, *it->second);
    }
    for (const std::string_view k : info.kana) {
      if (const auto it = kana.find(k); it != kana.end()) Add(u.Figures, *it->second);
    }
    Judge(u, p.Target);
  }
  Settle(p);
  return p;
}

int OpenStages(CourseProgress& p) {
  const CourseLayout& layout = p.Layout();
  int opened = 0;
  while (p.StagesReached < layout.StageCount()) {
    const int end = layout.FirstUnit(p.StagesReached);
    const bool allLearnt =
        std::all_of(p.Units.begin(), p.Units.begin() + end,
                    [](const UnitProgress& u) { return u.State == UnitState::Learnt; });
    if (!allLearnt) break;
    ++p.StagesReached;
    ++opened;
    Settle(p);
  }
  return opened;
}

}  // namespace orvanta
