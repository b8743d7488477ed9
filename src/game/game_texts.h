// The texts the game shows, built from its counters; pure functions.
#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

inline constexpr const char* kStartPrompt = "開始ボタン、又はスペースキーを押して下さい";
// Told at the start of a game on the player's own level before any text was imported.
inline constexpr const char* kOwnTextMissingText =
    "「自分の文章」にはまだ文章がありません。\n"
    "設定の「その他」にある「文章を取り込む...」で、練習したい文章を取り込んでください。";
inline constexpr const char* kHiScoreTitle = "ハイスコア";
inline constexpr const char* kHiScorePrompt = "やるな！名前は？";

// "MM:SS" of the remaining seconds; the minutes keep their last two digits.
std::string RemainingCaption(int32_t remaining);

// Typing errors as a percentage of accepted keys (of 1 when none), rounded to two places
// with a half going to the even digit.
double ErrorRate(int32_t lngKeyCount, int32_t lngMissCount);

// Shortest decimal form: 0, 6.25, 12.5, 33.33, 300.
std::string FormatRate(double rate);

// The three statistics lines joined by CR LF.
// Told when the records of games cannot be kept, with the reason why.
std::string RecordsSaveFailedText(const std::string& why);
// Told when the window closes while count finished games could not be kept, as another
// program held the records file, with the reason why.
std::string RecordsNotKeptText(int count, const std::string& why);

std::string StatisticsText(int32_t lngKeyCount, int32_t lngMissCount, int32_t lngCharCount);

// Told once, after a game in which a wrong key began another spelling of a kana (ち typed as
// "chi" where the reading spells "ti"), that every spelling can be accepted.
std::string AnySpellingHintText(const std::string& kana, const std::string& spelling);

}  // namespace orvanta
