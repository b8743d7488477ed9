// The texts of the records window's games, bests and days: speed in 打/秒, accuracy, the best
// of each level and input mode, and the daily goal.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "records/daily_habit.h"
#include "records/records_store.h"

namespace orvanta {

// "Level 1", "自分の文章", "練習コース".
QString LevelText(int16_t level);
// "2026/12/17 12:00" of a record's "2026-12-17 12:00:05".
QString PlayedAtText(const std::string& playedAt);

// The columns of the list of games, and one game's row: its date, level, input, seconds,
// keys, misses, 打/秒, 打/分, 正確率, and the change against the best of its level and input
// mode ("ベスト" for the best itself, empty when it has none).
QStringList GameColumnTitles();
QStringList GameRowTexts(const GameSummary& game, const std::vector<BestGame>& bests);

// The columns of the bests, and one best's row: level, input mode, 打/秒, score, date.
QStringList BestColumnTitles();
QStringList BestRowTexts(const BestGame& best);
// Shown when no game has been played out yet.
QString NoBestsText();

// "12分" of seconds, whole minutes.
QString MinutesText(int64_t seconds);
// "今日の練習: 12分 / 目標 10分（達成）", "…（あと 6分）", or "今日の練習: 4分（1日の目標なし）".
QString TodayText(const Habit& habit, int goalMinutes);
// "目標を達成した日: 3日連続", or how to set a goal.
QString StreakText(const Habit& habit, int goalMinutes);
// One day of the calendar: "2026年12月17日（木）: 12分、目標を達成".
QString DayText(const CalendarDay& day, int goalMinutes);
// The calendar in words: "過去26週間: 練習した日 40日、目標を達成した日 25日".
QString CalendarSummaryText(const Calendar& calendar, int goalMinutes);
// The meaning of each level of the calendar's tint, for its legend: "なし", "5分未満", ...
QStringList PlayLevelTexts(int goalMinutes);

}  // namespace orvanta
