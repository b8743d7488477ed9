#include "text_import/counters.h"

#include <gtest/gtest.h>

#include "text_import/numbers.h"

namespace orvanta {
namespace {

TEST(Numbers, WrittenNumbersAreReadAsSaidWithDigitsTypedAsWritten) {
  struct Case {
    std::string written;
    std::string said;
    std::string typed;
  } cases[] = {
      {"一", "いち", "いち"},
      {"十", "じゅう", "じゅう"},
      {"二十四", "にじゅうよん", "にじゅうよん"},
      {"六百", "ろっぴゃく", "ろっぴゃく"},
      {"八百八", "はっぴゃくはち", "はっぴゃくはち"},
      {"三千", "さんぜん", "さんぜん"},
      {"八千", "はっせん", "はっせん"},
      {"千九百", "せんきゅうひゃく", "せんきゅうひゃく"},
      {"一万", "いちまん", "いちまん"},
      {"一千万", "いっせんまん", "いっせんまん"},
      {"三億五千万", "さんおくごせんまん", "さんおくごせんまん"},
      {"一兆", "いっちょう", "いっちょう"},
      {"十兆", "じゅっちょう", "じゅっちょう"},
      {"二〇二四", "にせんにじゅうよん", "にせんにじゅうよん"},
      {"〇", "ぜろ", "ぜろ"},
      {"何", "なん", "なん"},
      // Arabic digits typed as they stand, the units after them as said after those digits.
      {"2024", "にせんにじゅうよん", "2024"},
      {"1,000", "せん", "1,000"},
      {"3.5", "さんてんご", "3.5"},
      {"5万", "ごまん", "5まん"},
      {"3千", "さんぜん", "3ぜん"},
      {"6百", "ろっぴゃく", "6ぴゃく"},
      {"2億5千万", "におくごせんまん", "2おく5せんまん"},
      // Approximate numbers: two numerals that count on.
      {"二三", "にさん", "にさん"},
      {"二三十", "にさんじゅう", "にさんじゅう"},
      {"四五十", "しごじゅう", "しごじゅう"},
      {"五六十", "ごろくじゅう", "ごろくじゅう"},
      {"七八百", "しちはっぴゃく", "しちはっぴゃく"},
      {"八九", "はっく", "はっく"},
  };
  for (const Case& c : cases) {
    const std::optional<SpokenNumber> number = ReadNumber(c.written);
    ASSERT_TRUE(number) << c.written;
    EXPECT_EQ(number->Said(), c.said) << c.written;
    EXPECT_EQ(number->Typed(), c.typed) << c.written;
  }
  EXPECT_EQ(ReadNumber("1.5億")->Typed(), "1.5おく");
  // Numbers the rules cannot read: digits beside units, units out of order, too many digits,
  // a unit without a number, 10¹⁶ and more.
  for (const char* unreadable :
       {"", "猫", "一つ", "十一一", "九千億九千億", "一二三四五六七八九〇一二三", "万", "千千",
        "一万兆", "25百", "二千二千", "12345678901234567"}) {
    EXPECT_FALSE(ReadNumber(unreadable)) << unreadable;
  }
}

TEST(Numbers, KanjiValuesAreThoseOfExactKanjiNumbersOnly) {
  EXPECT_EQ(KanjiNumberValue("二千二十四"), 2024);
  EXPECT_EQ(KanjiNumberValue("二〇二四"), 2024);
  EXPECT_EQ(KanjiNumberValue("三億五千万"), 350'000'000);
  EXPECT_EQ(NumberReading(350'000'000), "さんおくごせんまん");
  EXPECT_EQ(NumberReading(1'000'000'000'000), "いっちょう");
  for (const char* noValue : {"二三十", "5万", "十一一"}) {
    EXPECT_FALSE(KanjiNumberValue(noValue)) << noValue;
  }
}

std::string Counted(const std::string& number, const std::string& counter,
                    bool afterMonth = false) {
  const auto counted = CounterReading(*ReadNumber(number), counter, afterMonth);
  return counted ? counted->kana : "(none)";
}

TEST(Counters, TheNumbersOwnReadingsGoWithKanjiOnlyAndTheDaysAfterDigitsAreNichi) {
  struct Case {
    std::string number;
    std::string counter;
    std::string kana;
  } cases[] = {
      {"二", "日", "ふつか"},       {"2", "日", "2にち"},         {"十四", "日", "じゅうよっか"},
      {"14", "日", "14にち"},       {"一", "人", "ひとり"},       {"1", "人", "1にん"},
      {"二十", "歳", "はたち"},     {"三", "日間", "みっかかん"}, {"四", "年生", "よねんせい"},
      {"七", "時間", "ななじかん"}, {"七", "時", "しちじ"},       {"3", "ページ", "3ぺーじ"},
      {"二三", "日", "にさんにち"}, {"10", "分", "10ぷん"},       {"300", "本", "300ぽん"},
      {"1000", "本", "1000ぼん"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Counted(c.number, c.counter), c.kana) << c.number << c.counter;
  // 一日: the first of a month after one, else one day, which is only a guess.
  EXPECT_EQ(Counted("一", "日", true), "ついたち");
  const auto oneDay = CounterReading(*ReadNumber("一"), "日", false);
  EXPECT_EQ(oneDay->kana, "いちにち");
  EXPECT_TRUE(oneDay->guess);
  // A counter the table does not hold.
  EXPECT_FALSE(CounterReading(*ReadNumber("三"), "羽", false));
  EXPECT_FALSE(IsKnownCounter("羽"));
  EXPECT_TRUE(IsKnownCounter("週間"));
}

}  // namespace
}  // namespace orvanta
