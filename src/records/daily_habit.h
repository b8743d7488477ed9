// A habit of practice: the minutes played each local day, the days in a row the daily goal
// was met, and the calendar of the last weeks. A game counts on the day it ended, as the
// local time of that moment wrote it: the days stay those the player lived, wherever the
// clock's time zone is now.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records_store.h"

namespace orvanta {

using Day = std::chrono::sys_days;

// The day of a "YYYY-MM-DD" text, or of the date that begins a record's "YYYY-MM-DD hh:mm:ss".
std::optional<Day> ParseDay(std::string_view text);
std::string DayText(Day day);  // "YYYY-MM-DD"
// The local date of the moment, in the clock's time zone now.
Day LocalDay(std::time_t t);
// 0 for Sunday to 6 for Saturday.
int Weekday(Day day);

// The seconds played on each day, by the day each game ended, oldest first.
std::vector<DayPlay> DailyPlayOf(const std::vector<GameSummary>& games);

inline constexpr int kDefaultDailyGoalMinutes = 10;

// Whether the seconds played on a day meet a goal of so many minutes; never without a goal (0).
bool GoalMet(int64_t seconds, int goalMinutes);

struct Habit {
  int64_t TodaySeconds = 0;
  bool TodayMet = false;
  // Days in a row the goal was met, up to today; while today's goal is still to be met, up to
  // yesterday, as the day is not over. 0 without a goal.
  int Streak = 0;
};
Habit HabitOf(const std::vector<DayPlay>& days, Day today, int goalMinutes);

// How much was played on a day, as the calendar tints it: 0 nothing, 1 less than half the
// goal, 2 less than the goal, 3 the goal, 4 twice the goal or more. Without a goal the steps
// are under 5 minutes, under 15, under 30 and 30 or more.
inline constexpr int kPlayLevels = 5;
int PlayLevel(int64_t seconds, int goalMinutes);
// The least minutes of each level from 1 on (levels 1 to 4), for the legend.
std::array<int64_t, kPlayLevels> PlayLevelStartSeconds(int goalMinutes);

// The calendar of the last weeks: one column a week from Sunday to Saturday, the last column
// the week of today. Days after today are not shown.
inline constexpr int kCalendarWeeks = 26;
struct CalendarDay {
  Day Date;
  int64_t Seconds = 0;
  int Level = 0;
  bool Shown = true;  // false for the days after today
};
struct Calendar {
  Day First;                      // the Sunday of the first column
  std::vector<CalendarDay> Days;  // column by column, each from Sunday
  int DaysPlayed = 0;             // of the days shown
  int DaysMet = 0;                // of the days shown, with the goal met (none without a goal)
};
Calendar CalendarOf(const std::vector<DayPlay>& days, Day today, int goalMinutes,
                    int weeks = kCalendarWeeks);

}  // namespace orvanta
