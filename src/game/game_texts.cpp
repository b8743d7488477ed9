#include "game/game_texts.h"

#include <charconv>
#include <cmath>

#include "common/program_files.h"

namespace orvanta {
namespace {

std::string LastTwoDigits(int32_t n) {
  const std::string s = "00" + std::to_string(n);
  return s.substr(s.size() - 2);
}

}  // namespace

std::string RemainingCaption(int32_t remaining) {
  // Nothing is left once the time is up; a game time of zero or less shows 00:00 too.
  if (remaining < 0) remaining = 0;
  return LastTwoDigits(remaining / 60) + ":" + LastTwoDigits(remaining % 60);
}

double ErrorRate(int32_t lngKeyCount, int32_t lngMissCount) {
  const double d = lngKeyCount == 0 ? 1.0 : static_cast<double>(lngKeyCount);
  const double rate = static_cast<double>(lngMissCount) / d * 100.0;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  return std::nearbyint(rate * 100.0) / 100.0;
}

std::string FormatRate(double rate) {
  // to_chars writes a decimal point whatever the user's locale (the window sets it).
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, rate, std::chars_format::fixed, 2);
  std::string s(buf, result.ptr);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string StatisticsText(int32_t lngKeyCount, int32_t lngMissCount, int32_t lngCharCount) {
  return "押したキーの数：" + std::to_string(lngKeyCount) + "\r\n" + "タイプミス：" +
         std::to_string(lngMissCount) + "(" + FormatRate(ErrorRate(lngKeyCount, lngMissCount)) +
         "％)\r\n" + "入力文字数：" + std::to_string(lngCharCount);
}

std::string AnySpellingHintText(const std::string& kana, const std::string& spelling) {
  return "このゲームで、" + kana + " を「" + spelling +
         "」と打とうとしてミスになったところがありました。\r\n\r\n"
         "設定... の「その他」で「どの綴りでも入力できる」をオンにすると、読みに書かれた綴りの"
         "ほかに「" +
         spelling + "」のような別の綴りでも入力できます。";
}

std::string RecordsSaveFailedText(const std::string& why) {
  return "ゲームの記録を保存できません。\r\n(" + why +
         ")\r\n\r\nゲームはこのまま続けられますが、記録は残りません。記録ファイル (" +
         kRecordsFileName +
         ") とそのフォルダーに書き込めるか、ディスクに空きがあるか確かめてください。";
}

std::string RecordsNotKeptText(int count, const std::string& why) {
  return "記録ファイルをほかのプログラムが使っているため、" + std::to_string(count) +
         " ゲームの記録を保存できませんでした。\r\n(" + why + ")";
}

}  // namespace orvanta
