// The property every import keeps, for the tests and the fuzzer: no kana of a piece's shown text
// is silently left out of its reading.
#pragma once

#include <string>
#include <string_view>

#include "common/code_points.h"
#include "common/utf8.h"
#include "text_import/kana_text.h"

namespace orvanta::testing {

// True when every kana of `display` comes in `kana`, in order: a repeat mark stands for any
// kana, ヶ and ヵ (read か or こ by counters) for none.
inline bool KeepsEveryKana(std::string_view display, std::string_view kana) {
  const std::string reading = ToHiragana(kana);
  size_t from = 0;
  for (size_t at = 0; at < display.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(display, at);
    if (c == U'ヶ' || c == U'ヵ' || !(IsHiragana(c) || IsKatakana(c) || IsRepeatMark(c))) continue;
    if (IsRepeatMark(c)) {
      if (from >= reading.size()) return false;
      NextCodePoint(reading, from);
      continue;
    }
    const size_t found = reading.find(ToHiragana(display.substr(start, at - start)), from);
    if (found == std::string::npos) return false;
    from = found + (at - start);
  }
  return true;
}

}  // namespace orvanta::testing
