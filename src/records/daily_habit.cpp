/*
 * Turns finished games into seconds per date, and those into a streak, tint levels and a calendar
 * grid. DailyPlayOf groups games by date text; HabitOf and CalendarOf parse that text into day
 * numbers, so stepping a day crosses month ends by plain arithmetic. Both judge days through
 * GoalMet, and both take today as an argument instead of reading the clock. Nothing is kept
 * between calls.
 */
#include "records/daily_habit.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

namespace orvanta {
namespace {

// Digits are checked first because from_chars alone would accept "-5" or stop early at "1x". On
// failure out keeps its old value.
bool ReadPart(std::string_view text, size_t at, size_t length, int& out) {
  if (text.size() < at + length) return false;
  const char* first = text.data() + at;
  for (size_t i = 0; i < length; ++i) {
    if (first[i] < '0' || first[i] > '9') return false;
  }
  std::from_chars(first, first + length, out);
  return true;
}

}  // namespace

bool GoalMet(int64_t seconds, int goalMinutes) {
  // Widened before multiplying, so a huge goal can't overflow int.
  return goalMinutes > 0 && seconds >= int64_t{goalMinutes} * 60;
}

std::optional<Day> ParseDay(std::string_view text) {
  int y = 0, m = 0, d = 0;
  // The first ReadPart proves only four characters, so the size test must come before text[4] and
  // text[7] are read.
  if (!ReadPart(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
      !ReadPart(text, 5, 2, m) || !ReadPart(text, 8, 2, d)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{y},
                                         std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // 2026-02-30 passes the digit checks; converted unchecked, it would become 2 March.
  if (!date.ok()) return std::nullopt;
  return Day{date};
}

std::string DayText(Day day) {
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

Day LocalDay(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return Day{std::chrono::year{tm.tm_year + 1900} /
             std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)} /
             std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

int Weekday(Day day) { return static_cast<int>(std::chrono::weekday{day}.c_encoding()); }

std::vector<DayPlay> DailyPlayOf(const std::vector<GameSummary>& games) {
  // Year, month and day have fixed widths in that order, so the map's text order is also date
  // order.
  std::map<std::string, int64_t> seconds;
  for (const GameSummary& g : games) {
    if (g.PlayedAt.size() >= 10) seconds[g.PlayedAt.substr(0, 10)] += g.SecondsPlayed;
  }
  std::vector<DayPlay> result;
  for (const auto& [date, s] : seconds) result.push_back({date, s});
  return result;
}

Habit HabitOf(const std::vector<DayPlay>& days, Day today, int goalMinutes) {
  std::map<Day, int64_t> byDay;
  for (const DayPlay& d : days) {
    if (const std::optional<Day> day = ParseDay(d.Date)) byDay[*day] += d.Seconds;
  }
  const auto played = [&](Day day) {
    const auto it = byDay.find(day);
    return it == byDay.end() ? int64_t{0} : it->second;
  };
  Habit habit;
  habit.TodaySeconds = played(today);
  habit.TodayMet = GoalMet(habit.TodaySeconds, goalMinutes);
  if (goalMinutes <= 0) return habit;
  // With a goal of 10, 120 seconds today after 600 and 900 on the two days before starts at
  // yesterday and gives 2. A day without an entry counts as 0 seconds, which ends the loop.
  Day day = habit.TodayMet ? today : today - std::chrono::days{1};
  while (GoalMet(played(day), goalMinutes)) {
    ++habit.Streak;
    day -= std::chrono::days{1};
  }
  return habit;
}

std::array<int64_t, kPlayLevels> PlayLevelStartSeconds(int goalMinutes) {
  if (goalMinutes <= 0) return {0, 1, 5 * 60, 15 * 60, 30 * 60};
  const int64_t goal = int64_t{goalMinutes} * 60;
  // A goal of 10 gives 0, 1, 300, 600 and 1200.
  return {0, 1, (goal + 1) / 2, goal, 2 * goal};
}

int PlayLevel(int64_t seconds, int goalMinutes) {
  const std::array<int64_t, kPlayLevels> starts = PlayLevelStartSeconds(goalMinutes);
  int level = 0;
  for (int i = 1; i < kPlayLevels; ++i) {
    // The starts ascend, so the last one reached wins: 599 seconds passes 1 and 300 and stays at
    // level 2.
    if (seconds >= starts[static_cast<size_t>(i)]) level = i;
  }
  return level;
}

Calendar CalendarOf(const std::vector<DayPlay>& days, Day today, int goalMinutes, int weeks) {
  std::map<Day, int64_t> byDay;
  for (const DayPlay& d : days) {
    if (const std::optional<Day> day = ParseDay(d.Date)) byDay[*day] += d.Seconds;
  }
  Calendar calendar;
  weeks = std::max(weeks, 1);
  // For Thursday 2026-12-17 and 26 weeks this goes back 4 + 175 days, to Sunday 2026-06-21.
  calendar.First = today - std::chrono::days{Weekday(today) + 7 * (weeks - 1)};
  for (int i = 0; i < 7 * weeks; ++i) {
    CalendarDay cell;
    cell.Date = calendar.First + std::chrono::days{i};
    cell.Shown = cell.Date <= today;
    // Play dated after today is ignored, which keeps it out of both counts below.
    if (const auto it = byDay.find(cell.Date); it != byDay.end() && cell.Shown) {
      cell.Seconds = it->second;
    }
    cell.Level = PlayLevel(cell.Seconds, goalMinutes);
    if (cell.Seconds > 0) ++calendar.DaysPlayed;
    if (GoalMet(cell.Seconds, goalMinutes)) ++calendar.DaysMet;
    calendar.Days.push_back(cell);
  }
  return calendar;
}

}  // namespace orvanta
