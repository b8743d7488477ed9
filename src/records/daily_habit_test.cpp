#include "records/daily_habit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace orvanta {
namespace {

Day D(const char* text) { return *ParseDay(text); }

GameSummary Game(const char* playedAt, int seconds) {
  GameSummary g;
  g.PlayedAt = playedAt;
  g.SecondsPlayed = seconds;
  return g;
}

// Sets the clock's time zone for the test's life.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_Old = old;
    Set(zone);
  }
  ~TimeZone() { m_Old ? Set(m_Old->c_str()) : (unsetenv("TZ"), tzset()); }
  static void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> m_Old;
};

// A goal of 10 minutes: met on the 14th (two games adding up to it) and the 15th, missed on
// the 13th (9 minutes) and the 16th (nothing).
TEST(DailyHabitTest, TheStreakCountsDaysInARowUpToTodayOrYesterday) {
  const std::vector<DayPlay> days = DailyPlayOf({
      Game("2026-12-12 20:00:00", 600),
      Game("2026-12-13 20:00:00", 540),
      Game("2026-12-14 08:00:00", 300),
      Game("2026-12-14 22:00:00", 300),
      Game("2026-12-15 21:00:00", 900),
      Game("2026-12-17 07:30:00", 120),
  });
  EXPECT_EQ(days[2], (DayPlay{"2026-12-14", 600}));
  const struct {
    const char* today;
    int goal;
    int streak;
    bool met;
    int64_t seconds;
  } cases[] = {
      {"2026-12-15", 10, 2, true, 900},   // the 14th and today
      {"2026-12-16", 10, 2, false, 0},    // today still open: the 14th and the 15th
      {"2026-12-17", 10, 0, false, 120},  // the 16th was missed
      {"2026-12-14", 10, 1, true, 600},   // the 13th fell a minute short
      {"2026-12-14", 9, 3, true, 600},    // with a goal of 9 it did not
      {"2026-12-15", 0, 0, false, 900},   // no goal, no streak
  };
  for (const auto& c : cases) {
    const Habit habit = HabitOf(days, D(c.today), c.goal);
    EXPECT_EQ(habit.Streak, c.streak) << c.today << " goal " << c.goal;
    EXPECT_EQ(habit.TodayMet, c.met) << c.today << " goal " << c.goal;
    EXPECT_EQ(habit.TodaySeconds, c.seconds) << c.today;
  }
}

// The days are those of the local time each game ended at, as written then; today is the
// local date now, in the clock's zone.
TEST(DailyHabitTest, TodayFollowsTheClocksTimeZoneAndGamesKeepTheirDays) {
  const std::vector<DayPlay> days = DailyPlayOf({
      Game("2026-12-15 23:50:00", 600),  // ended late in Tokyo
      Game("2026-12-16 23:40:00", 600),
  });
  // 2026-12-16 15:30 UTC: already the 17th in Tokyo, still the 16th in London.
  const std::time_t now = 1797435000;
  {
    const TimeZone tokyo("Asia/Tokyo");
    EXPECT_EQ(DayText(LocalDay(now)), "2026-12-17");
    const Habit habit = HabitOf(days, LocalDay(now), 10);
    EXPECT_EQ(habit.TodaySeconds, 0);
    EXPECT_EQ(habit.Streak, 2);  // the 15th and the 16th; the 17th has only begun
  }
  {
    const TimeZone london("Europe/London");
    EXPECT_EQ(DayText(LocalDay(now)), "2026-12-16");
    const Habit habit = HabitOf(days, LocalDay(now), 10);
    EXPECT_EQ(habit.TodaySeconds, 600);
    EXPECT_TRUE(habit.TodayMet);
    EXPECT_EQ(habit.Streak, 2);
  }
}

// 26 columns from a Sunday to the week of today; the days after today stay empty.
TEST(DailyHabitTest, TheCalendarEndsWithTheWeekOfToday) {
  const Day today = D("2026-12-17");  // a Thursday
  EXPECT_EQ(Weekday(today), 4);
  const Calendar calendar = CalendarOf(
      {{"2026-06-21", 60}, {"2026-06-20", 900}, {"2026-12-17", 1200}, {"2026-12-18", 60}}, today,
      10);
  ASSERT_EQ(calendar.Days.size(), 26u * 7);
  EXPECT_EQ(DayText(calendar.First), "2026-06-21");
  EXPECT_EQ(Weekday(calendar.First), 0);
  EXPECT_EQ(calendar.Days.front().Seconds, 60);  // the day before the first is not shown
  EXPECT_EQ(calendar.Days.front().Level, 1);
  const CalendarDay& shownToday = calendar.Days[25 * 7 + 4];
  EXPECT_EQ(shownToday.Date, today);
  EXPECT_EQ(shownToday.Level, 4);  // twice the goal
  EXPECT_FALSE(calendar.Days[25 * 7 + 5].Shown);
  EXPECT_EQ(calendar.Days[25 * 7 + 5].Seconds, 0);
  EXPECT_EQ(calendar.DaysPlayed, 2);
  EXPECT_EQ(calendar.DaysMet, 1);

  // Each level from its first second: under half the goal, under the goal, the goal, twice.
  const struct {
    int64_t seconds;
    int goal, level;
  } levels[] = {{0, 10, 0},   {1, 10, 1},   {299, 10, 1},  {300, 10, 2},
                {599, 10, 2}, {600, 10, 3}, {1199, 10, 3}, {1200, 10, 4},
                {299, 0, 1},  {300, 0, 2},  {899, 0, 2},   {1800, 0, 4}};
  for (const auto& l : levels) {
    EXPECT_EQ(PlayLevel(l.seconds, l.goal), l.level) << l.seconds << " s, goal " << l.goal;
  }
}

TEST(DailyHabitTest, DatesThatAreNoDatesAreLeftOut) {
  EXPECT_FALSE(ParseDay("2026-02-30"));
  EXPECT_FALSE(ParseDay("2026/12/17"));
  EXPECT_FALSE(ParseDay(""));
  EXPECT_EQ(HabitOf({{"yesterday", 900}, {"2026-12-17", 600}}, D("2026-12-17"), 10).Streak, 1);
}

}  // namespace
}  // namespace orvanta
