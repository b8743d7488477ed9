// How far the player has come in a course, from the records of the recent games.
//
// Each unit's figures are the weakness model's weighted sums (training/weakness.h) of what
// measures it: the last game weighs 1 and each game before it 0.9 times the one after, so its
// recent presses weigh most. From them
//   presses   the weighted keystrokes made while the unit was the one to type;
//   speed     keys per minute of its timed keystrokes: 60,000 ÷ their weighted mean time;
//   accuracy  1 − its weighted misses ÷ its weighted presses.
// A unit is learnt when it has at least kCourseMinPresses presses, its speed reaches the target
// and its accuracy is at least kCourseMinAccuracy. When every unit of the stages reached is
// learnt, the next stage opens; a stage reached is never taken back. The focus is the open
// unit furthest from being learnt: the lowest readiness, the smallest of presses ÷ 20, speed ÷
// target and accuracy counted from 50 % (none) to 95 % (1); among equals the one missed more,
// then the earlier one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "course/course_table.h"
#include "records/game_record.h"

namespace orvanta {

inline constexpr double kCourseMinPresses = 20.0;
inline constexpr double kCourseMinAccuracy = 0.95;

struct UnitFigures {
  double Presses = 0.0;
  double Misses = 0.0;
  double Timed = 0.0;
  double TimeMs = 0.0;

  // 0 while no keystroke of the unit was timed.
  double KeysPerMinute() const {
    return Timed > 0.0 && TimeMs > 0.0 ? 60000.0 * Timed / TimeMs : 0.0;
  }
  double Accuracy() const { return Presses > 0.0 ? 1.0 - Misses / Presses : 0.0; }
};

enum class UnitState { Locked, Open, Learnt };

struct UnitProgress {
  UnitFigures Figures;
  UnitState State = UnitState::Locked;
  double Readiness = 0.0;  // 1 or more once learnt
  bool EnoughPresses = false, FastEnough = false, AccurateEnough = false;
};

struct CourseProgress {
  bool KanaInput = false;
  int StagesReached = 1;  // stages open, the first ones of the course
  int Target = 150;       // keys per minute
  std::vector<UnitProgress> Units;
  int Focus = 0;  // the unit to practise next

  const CourseLayout& Layout() const { return CourseLayout::Of(KanaInput); }
  UnitSet Unlocked() const { return Layout().UnitsOfStages(StagesReached); }
  bool Complete() const;  // every stage open and every unit learnt
};

// The progress of the course of one input mode, with the stages reached so far (at least the
// first), from games of that mode, the oldest first. Pure.
CourseProgress AssessCourse(std::span<const GameRecord> games, bool kanaInput, int stagesReached,
                            int target);

// Opens the next stage while every unit of the stages reached is learnt; the number of stages
// opened (0 when none). The focus is worked out again.
int OpenStages(CourseProgress& progress);

}  // namespace orvanta
