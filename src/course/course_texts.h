// What the course and the drills tell the player, in Japanese; pure functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "course/course_progress.h"

namespace orvanta {

// The status line while a course game runs: 「練習: か行 (き)」, the focus and its stage.
std::string CourseCaption(const CourseProgress& progress);
// Added to it while a made-up practice string is on show.
inline constexpr const char* kPracticeStringNote = "・練習用の文字列";

// Told after the results of a course game: the stages learnt and the one now open
// (「か行を習得しました。次は さ行 です。」), or the unit that holds the player back and by how
// much. before is the progress the game started with, after that with the game, its new
// stages open.
std::string CourseNewsText(const CourseProgress& before, const CourseProgress& after);

// The course map: a row for each stage, then one for each of its units, in order.
struct CourseMapRow {
  int Stage = 0;
  int Unit = -1;  // -1 for the row of a stage
  UnitState State = UnitState::Locked;
  bool Focus = false;  // the unit practised next
  std::string Name;    // "3. さ行", "し"
  std::string StateText, Speed, Accuracy, Presses;
};
std::vector<CourseMapRow> CourseMapRows(const CourseProgress& progress);
// The map's first lines: the mode, the stage reached, what learning a unit takes, the focus.
std::string CourseSummaryText(const CourseProgress& progress);

// Told once when the dictionary's word list cannot be read: the course goes on without it.
std::string DictionaryMissingText(const std::string& why);

// A drill of one key (a key index): 「U の練習」, in kana input with the kana it types
// 「な (U) の練習」.
std::string DrillCaption(int16_t key, bool kanaInput);
// Told after the results of a drill: the key's miss rate in the records before it (none when
// the key was never typed there) and in the game, 「U の練習: ミス率 42% → 18%」.
std::string DrillNewsText(int16_t key, bool kanaInput, std::optional<double> before,
                          int64_t presses, int64_t misses);

}  // namespace orvanta
