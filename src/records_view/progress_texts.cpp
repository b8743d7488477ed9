/*
 * Turns games, bests and practice days into the Japanese texts of the records window. The
 * functions keep no state: each takes plain figures and returns finished strings. Speeds and
 * accuracy go through Figures, so the lists work from the same calculation. The row functions
 * return cells in the order of their title functions, and the two must be changed together. A goal
 * of zero or less means that no daily goal is set, and the texts about the goal adapt to that.
 */
#include "records_view/progress_texts.h"

#include "common/level_names.h"
#include "records/game_figures.h"

namespace orvanta {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

GameFigures Figures(const GameSummary& g) { return FiguresOf(g.Keys, g.Errors, g.SecondsPlayed); }

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

QString LevelText(int16_t level) { return Q(LevelName(level)); }

QString PlayedAtText(const std::string& playedAt) {
  // Sixteen characters reach as far as the minutes of a time written YYYY-MM-DD HH:MM:SS. A
  // shorter text is taken whole.
  QString text = Q(playedAt.substr(0, 16));
  text.replace('-', '/');
  return text;
}

QStringList GameColumnTitles() {
  return {QStringLiteral("日時"),    QStringLiteral("レベル"), QStringLiteral("入力"),
          QStringLiteral("秒"),      QStringLiteral("打鍵"),   QStringLiteral("ミス"),
          QStringLiteral("打/秒"),   QStringLiteral("打/分"),  QStringLiteral("正確率"),
          QStringLiteral("ベスト比")};
}

QStringList GameRowTexts(const GameSummary& g, const std::vector<BestGame>& bests) {
  const GameFigures f = Figures(g);
  QString change;
  // The last cell compares the game with the best of the same level and input mode. It stays empty
  // if there is none, and the best game itself is recognised by its Id.
  if (const std::optional<BestGame> best = BestOf(bests, g.Level, g.KanaInput)) {
    if (best->Game.Id == g.Id) {
      change = QStringLiteral("ベスト");
    } else {
      change = Q(SpeedChangeText(f.KeysPerSecond -
                                 KeysPerSecond(best->Game.Keys, best->Game.SecondsPlayed)));
      // Cuts off the unit to leave the bare difference for the narrow column. This counts on
      // SpeedChangeText ending in exactly these characters.
      change.chop(QStringLiteral(" 打/秒").size());
    }
  }
  QString accuracy = Q(AccuracyText(f.Accuracy));
  return {PlayedAtText(g.PlayedAt),
          LevelText(g.Level),
          g.KanaInput ? QStringLiteral("かな") : QStringLiteral("ローマ字"),
          QString::number(g.SecondsPlayed),
          QString::number(g.Keys),
          QString::number(g.Errors),
          Number(f.KeysPerSecond, 2),
          Number(f.KeysPerMinute, 0),
          accuracy,
          change};
}

QStringList BestColumnTitles() {
  return {QStringLiteral("レベル"), QStringLiteral("入力方式"), QStringLiteral("打/秒"),
          QStringLiteral("スコア"), QStringLiteral("日付")};
}

QStringList BestRowTexts(const BestGame& best) {
  const GameSummary& g = best.Game;
  // The first ten characters of the time are its date.
  return {LevelText(g.Level), Q(InputModeName(g.KanaInput)),
          Q(KeysPerSecondText(Figures(g).KeysPerSecond)),
          QStringLiteral("%1点").arg(g.Keys - g.Errors), PlayedAtText(g.PlayedAt).left(10)};
}

QString NoBestsText() {
  return QStringLiteral(
      "最後まで遊んだゲームがまだありません。ゲームを最後まで遊ぶと、"
      "レベルと入力方式ごとの自己ベストがここに出ます。");
}

// Rounds down: 119 seconds are one minute.
QString MinutesText(int64_t seconds) { return QStringLiteral("%1分").arg(seconds / 60); }

QString TodayText(const Habit& habit, int goalMinutes) {
  const QString today = QStringLiteral("今日の練習: ") + MinutesText(habit.TodaySeconds);
  if (goalMinutes <= 0) return today + QStringLiteral("（1日の目標なし）");
  const QString goal = QStringLiteral(" / 目標 %1分").arg(goalMinutes);
  if (habit.TodayMet) return today + goal + QStringLiteral("（達成）");
  const int64_t left = int64_t{goalMinutes} * 60 - habit.TodaySeconds;
  // Adding 59 rounds the rest up, so an unmet goal isn't shown with 0 minutes to go. With a goal
  // of 10 minutes and 541 seconds played, 59 are left, and (59 + 59) / 60 gives 1.
  return today + goal + QStringLiteral("（あと %1）").arg(MinutesText(left + 59));
}

QString StreakText(const Habit& habit, int goalMinutes) {
  if (goalMinutes <= 0) {
    return QStringLiteral("1日の目標は 設定... →「その他」の「1日の目標(分)」で決められます");
  }
  if (habit.Streak == 0) return QStringLiteral("目標を達成した日: 連続なし");
  return QStringLiteral("目標を達成した日: %1日連続").arg(habit.Streak);
}

QString DayText(const CalendarDay& day, int goalMinutes) {
  // Starts with Sunday, and Weekday's result is used as the index.
  static const char16_t* const kWeekdays[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
  const std::chrono::year_month_day date{day.Date};
  QString text = QStringLiteral("%1年%2月%3日（%4）: ")
                     .arg(static_cast<int>(date.year()))
                     .arg(static_cast<unsigned>(date.month()))
                     .arg(static_cast<unsigned>(date.day()))
                     .arg(QString::fromUtf16(kWeekdays[Weekday(day.Date)]));
  if (day.Seconds == 0) return text + QStringLiteral("練習なし");
  text += MinutesText(day.Seconds);
  // Below a minute MinutesText has given "0分". Those two characters are replaced by "less than 1
  // minute", so a short practice doesn't read as none.
  if (day.Seconds < 60) text = text.chopped(2) + QStringLiteral("1分未満");
  if (GoalMet(day.Seconds, goalMinutes)) text += QStringLiteral("、目標を達成");
  return text;
}

QString CalendarSummaryText(const Calendar& calendar, int goalMinutes) {
  QString text = QStringLiteral("過去%1週間: 練習した日 %2日")
                     .arg(calendar.Days.size() / 7)
                     .arg(calendar.DaysPlayed);
  if (goalMinutes > 0) text += QStringLiteral("、目標を達成した日 %1日").arg(calendar.DaysMet);
  return text;
}

QStringList PlayLevelTexts(int goalMinutes) {
  const std::array<int64_t, kPlayLevels> starts = PlayLevelStartSeconds(goalMinutes);
  // Whole minutes are told in minutes and anything else in seconds: 300 becomes "5分から", 90 becomes
  // "90秒から".
  const auto from = [](int64_t seconds) {
    return (seconds % 60 == 0 ? QStringLiteral("%1分").arg(seconds / 60)
                              : QStringLiteral("%1秒").arg(seconds)) +
           QStringLiteral("から");
  };
  QStringList texts{QStringLiteral("なし"), QStringLiteral("少し")};
  // The first two levels have fixed words, so the starts are needed from level 2 on. The list ends
  // up with one text for each level, which PlayCalendar::Render counts on when it indexes it.
  for (size_t i = 2; i < kPlayLevels; ++i) texts << from(starts[i]);
  if (goalMinutes > 0) texts[3] += QStringLiteral("（目標）");
  return texts;
}

}  // namespace orvanta
