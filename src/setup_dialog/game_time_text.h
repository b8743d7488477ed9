// Reading the game time and the daily goal that the player types into the settings dialog.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace orvanta {

// The text as a whole number of seconds: a number in the given locale, blanks around it
// ignored, a fraction rounded to the nearest whole number with halves going to the even one.
// nullopt for an empty text, a text that is no number, and a value outside -32768 to 32767.
std::optional<int16_t> ParseGameTime(const QString& text, const QLocale& locale);

// The text as a course target: a game time (above) from kCourseTargetMin to kCourseTargetMax
// keys per minute; nullopt otherwise.
std::optional<int16_t> ParseCourseTarget(const QString& text, const QLocale& locale);

// What the player is told when the text is no course target.
inline constexpr const char* kCourseTargetHint =
    "コースの目標は 1 分あたりの打鍵数を数字で入力してください（60～600）";

// What the player is told when the text is no game time.
inline constexpr const char* kGameTimeHint =
    "残り時間は秒数を数字で入力してください（-32768～32767）";

// The text as minutes of play a day: a whole number from 0 to clsSetup::kMaxDailyGoal (1440) in
// ASCII or full-width digits, blanks around it ignored; nullopt otherwise.
std::optional<int16_t> ParseDailyGoal(const QString& text);

inline constexpr const char* kDailyGoalHint =
    "1日の目標は分数を数字で入力してください（0～1440、0 は目標なし）";

}  // namespace orvanta
