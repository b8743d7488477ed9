// Numbers as they are written in a Japanese text, in Arabic digits (2024, 1,000, 3.5), in kanji
// numerals (二千二十四, 二〇二四) or in both (5万, 2億5千万), read as they are said and typed:
// Arabic digits are typed as they stand, the rest as said (5万 "5まん", 3百 "3びゃく").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct SpokenNumber {
  struct Part {
    std::string said;    // how this part is said, in hiragana
    std::string digits;  // Arabic digits as written, typed in place of `said`; empty for kanji
  };
  std::vector<Part> parts;
  // The value when the number is all kanji, whole and exact; what a counter's own readings
  // (二日 ふつか, 一人 ひとり) go by. Nothing otherwise.
  std::optional<int64_t> kanjiValue;
  bool approximate = false;  // two numerals in a row for one or the other (二三十 20 or 30)

  std::string Typed() const;  // the keys' kana: digits as written, the rest as said
  std::string Said() const;   // the whole number as said
};

// The number written `text`: Arabic digits (with thousands commas and a decimal point), the
// kanji digits 〇零一二三四五六七八九 and units 十百千万億兆, and 何 (なん). Units follow each
// other from the largest down; kanji digits without units are read digit by digit (二〇二四,
// up to 12 of them), except two in a row that count on (二三, 五六十), which are an approximate
// number said with both (にさん, ごろくじゅう). Nothing for any other text: 十一一, 九千億九千億,
// thirteen digits or more without units, 1兆 × 1万 and more.
std::optional<SpokenNumber> ReadNumber(std::string_view text);

// The value of a number in kanji numerals with units (二千二十四, 三万) or digit by digit
// (二〇二四); nothing for any other text, for approximate numbers and from 10¹⁶ on.
std::optional<int64_t> KanjiNumberValue(std::string_view text);

// A whole number below 10¹⁶ as said, in hiragana: 324 "さんびゃくにじゅうよん", 8000
// "はっせん", 0 "ぜろ".
std::string NumberReading(int64_t value);

// A kanji digit (〇零一二三四五六七八九), and a kanji numeral: a digit or a unit (十百千万億兆).
bool IsKanjiDigit(char32_t c);
bool IsKanjiNumeral(char32_t c);

}  // namespace orvanta
