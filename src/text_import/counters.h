// The counters after numbers: the dictionary reads each numeral and each counter on its own
// (三 + 本 "さんほん"); these give the reading as it is said (さんぼん), from a table of the
// common counters with their sound changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text_import/numbers.h"

namespace orvanta {

struct CountedReading {
  std::string kana;    // the keys' kana: the number as SpokenNumber::Typed, then the counter
  bool guess = false;  // the number and counter are read in more than one way (一日)
};

// The reading of `number` followed by `counter`: 一人 "ひとり", 三本 "さんぼん", 六分
// "ろっぷん", 二十日 "はつか", 3本 "3ぼん", 5万円 "5まんえん", 6月 "6がつ". A number's own
// readings (ふつか, ひとり, はたち) go only with kanji numerals; after Arabic digits the
// counter is the one said after them (2日 "2にち"). `afterMonth`: the number follows a month
// (四月一日), where 一日 is "ついたち". Nothing for a counter the table does not hold.
std::optional<CountedReading> CounterReading(SpokenNumber number, std::string_view counter,
                                             bool afterMonth);

// True when `text` is a counter of the table (本, 世帯, ヶ所, 週間).
bool IsKnownCounter(std::string_view text);

}  // namespace orvanta
