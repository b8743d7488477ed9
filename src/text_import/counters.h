// Numbers written in kanji and the counters after them: the dictionary reads each numeral and
// each counter on its own (三 + 本 "さんほん"); these give the reading as it is said
// (さんぼん), from a small table of counters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The value of a number in kanji numerals: with units (二千二十四, 三万) or digit by digit
// (二〇二四). Nothing for any other text and for values of a trillion (兆) and more.
std::optional<int64_t> KanjiNumberValue(std::string_view text);

// The reading of a number below a trillion in hiragana: 324 "さんびゃくにじゅうよん",
// 8000 "はっせん", 0 "ぜろ".
std::string NumberReading(int64_t value);

struct CountedReading {
  std::string kana;    // hiragana
  bool guess = false;  // the number and counter are read in more than one way (一日)
};

// The reading of a number read `numberKana` (what NumberReading gives, or "なん" for 何) and
// of value `value` (0 for 何) followed by a counter: 一人 "ひとり", 三本 "さんぼん", 六分
// "ろっぷん", 二十日 "はつか". `afterMonth`: the number follows a month (四月一日), where 一日
// is "ついたち". Nothing for a counter the table does not hold.
std::optional<CountedReading> CounterReading(int64_t value, std::string_view numberKana,
                                             std::string_view counter, bool afterMonth);

}  // namespace orvanta
