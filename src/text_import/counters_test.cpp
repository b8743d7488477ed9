/*
 * Tables of numbers and counters are run through KanjiNumberValue, NumberReading and
 * CounterReading. The first test checks the value and the reading apart, giving NumberReading the
 * expected value, so a wrong parse does not also spoil the reading check. The second passes
 * NumberReading's result on to CounterReading, then tries 何, 一日 and an unknown counter one by one.
 */
#include "text_import/counters.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Counters, KanjiNumbersHaveTheirValueAndReading) {
  // A unit without a numeral before it counts once: 千九百 is 1000 + 9 × 100. 三億五千万 is 3 × 10^8 plus
  // 5000 × 10^4.
  struct Case {
    std::string written;
    int64_t value;
    std::string kana;
  } cases[] = {
      {"一", 1, "いち"},
      {"十", 10, "じゅう"},
      {"二十四", 24, "にじゅうよん"},
      {"三百", 300, "さんびゃく"},
      {"六百", 600, "ろっぴゃく"},
      {"八百八", 808, "はっぴゃくはち"},
      {"三千", 3000, "さんぜん"},
      {"八千", 8000, "はっせん"},
      {"千九百", 1900, "せんきゅうひゃく"},
      {"一万", 10000, "いちまん"},
      {"一千万", 10000000, "いっせんまん"},
      {"三億五千万", 350000000, "さんおくごせんまん"},
      {"二〇二四", 2024, "にせんにじゅうよん"},
      {"〇", 0, "ぜろ"},
  };
  for (const Case& c : cases) {
    // An empty optional compares unequal to a value, so a failed parse is reported without being
    // dereferenced.
    EXPECT_EQ(KanjiNumberValue(c.written), c.value) << c.written;
    EXPECT_EQ(NumberReading(c.value), c.kana) << c.written;
  }
  // 二三十 puts two digits before a unit, and 一兆 is the first value past the limit.
  for (const char* notANumber : {"", "猫", "一つ", "二三十", "一兆"}) {
    EXPECT_FALSE(KanjiNumberValue(notANumber)) << notANumber;
  }
}

TEST(Counters, NumbersWithCountersAreReadAsSaid) {
  // The sound change follows the end of the number: in 300本 さんびゃく becomes さんびゃっ and ほん becomes ぽん.
  // 一日 has no row, since each row must come back without a guess.
  struct Case {
    int64_t value;
    std::string counter;
    std::string kana;
  } cases[] = {
      {1, "人", "ひとり"},
      {2, "人", "ふたり"},
      {4, "人", "よにん"},
      {11, "人", "じゅういちにん"},
      {1, "本", "いっぽん"},
      {3, "本", "さんぼん"},
      {4, "本", "よんほん"},
      {6, "本", "ろっぽん"},
      {10, "本", "じゅっぽん"},
      {1000, "本", "せんぼん"},
      {300, "本", "さんびゃっぽん"},
      {1, "匹", "いっぴき"},
      {3, "匹", "さんびき"},
      {8, "匹", "はっぴき"},
      {3, "杯", "さんばい"},
      {4, "分", "よんぷん"},
      {5, "分", "ごふん"},
      {6, "回", "ろっかい"},
      {3, "階", "さんがい"},
      {3, "軒", "さんげん"},
      {1, "冊", "いっさつ"},
      {6, "冊", "ろくさつ"},
      {3, "足", "さんぞく"},
      {20, "歳", "はたち"},
      {1, "ヶ月", "いっかげつ"},
      {4, "時", "よじ"},
      {9, "時", "くじ"},
      {4, "円", "よえん"},
      {2, "日", "ふつか"},
      {20, "日", "はつか"},
      {14, "日", "じゅうよっか"},
      {11, "日", "じゅういちにち"},
      {17, "日", "じゅうしちにち"},
  };
  for (const Case& c : cases) {
    const auto counted = CounterReading(c.value, NumberReading(c.value), c.counter, false);
    // ASSERT, because the optional is dereferenced on the next line.
    ASSERT_TRUE(counted) << c.value << c.counter;
    EXPECT_EQ(counted->kana, c.kana) << c.value << c.counter;
    EXPECT_FALSE(counted->guess) << c.value << c.counter;
  }
  // 何 before a counter.
  EXPECT_EQ(CounterReading(0, "なん", "本", false)->kana, "なんぼん");
  // Value 0 keeps 何人 clear of the irregular ひとり and ふたり.
  EXPECT_EQ(CounterReading(0, "なん", "人", false)->kana, "なんにん");
  // 一日: the first of a month after one, else one day, which is only a guess.
  EXPECT_EQ(CounterReading(1, "いち", "日", true)->kana, "ついたち");
  const auto oneDay = CounterReading(1, "いち", "日", false);
  EXPECT_EQ(oneDay->kana, "いちにち");
  EXPECT_TRUE(oneDay->guess);
  // A counter the table does not hold.
  EXPECT_FALSE(CounterReading(3, "さん", "枚", false));
}

}  // namespace
}  // namespace orvanta
