#include "text_import/counters.h"

#include <array>
#include <span>
#include <vector>

#include "common/utf8.h"

namespace orvanta {
namespace {

constexpr int64_t kTrillion = 1'000'000'000'000;

int DigitOf(char32_t c) {
  switch (c) {
    case U'〇':
    case U'零':
      return 0;
    case U'一':
      return 1;
    case U'二':
      return 2;
    case U'三':
      return 3;
    case U'四':
      return 4;
    case U'五':
      return 5;
    case U'六':
      return 6;
    case U'七':
      return 7;
    case U'八':
      return 8;
    case U'九':
      return 9;
    default:
      return -1;
  }
}

int64_t UnitOf(char32_t c) {
  switch (c) {
    case U'十':
      return 10;
    case U'百':
      return 100;
    case U'千':
      return 1000;
    case U'万':
      return 10'000;
    case U'億':
      return 100'000'000;
    default:
      return 0;
  }
}

constexpr std::array<const char*, 10> kDigits = {"ぜろ", "いち", "に",   "さん", "よん",
                                                 "ご",   "ろく", "なな", "はち", "きゅう"};

// A number below 10,000; `beforeUnit`: 万 or 億 follows (一千万 "いっせんまん").
std::string BelowTenThousand(int64_t n, bool beforeUnit) {
  std::string out;
  const int64_t thousands = n / 1000;
  const int64_t hundreds = n / 100 % 10;
  const int64_t tens = n / 10 % 10;
  const int64_t ones = n % 10;
  switch (thousands) {
    case 0:
      break;
    case 1:
      out += beforeUnit ? "いっせん" : "せん";
      break;
    case 3:
      out += "さんぜん";
      break;
    case 8:
      out += "はっせん";
      break;
    default:
      out += kDigits[static_cast<size_t>(thousands)];
      out += "せん";
  }
  switch (hundreds) {
    case 0:
      break;
    case 1:
      out += "ひゃく";
      break;
    case 3:
      out += "さんびゃく";
      break;
    case 6:
      out += "ろっぴゃく";
      break;
    case 8:
      out += "はっぴゃく";
      break;
    default:
      out += kDigits[static_cast<size_t>(hundreds)];
      out += "ひゃく";
  }
  if (tens > 1) out += kDigits[static_cast<size_t>(tens)];
  if (tens > 0) out += "じゅう";
  if (ones > 0) out += kDigits[static_cast<size_t>(ones)];
  return out;
}

// Which form of a counter is said after a number.
enum class Form { kPlain, kP, kB };

// When a number's reading ends in `numberEnd`, that end is said `numberSaid` and the counter
// after it takes the form `form`.
struct SoundChange {
  std::string_view numberEnd;
  std::string_view numberSaid;
  Form form;
};

struct WholeNumber {
  int64_t value;
  std::string_view kana;
};

struct Counter {
  std::string_view written;
  std::string_view plain;  // after a number without a sound change
  std::string_view p;      // the form after a doubled consonant (いっぽん), or any other change
  std::string_view b;      // the voiced form after ん (さんぼん)
  std::span<const SoundChange> changes;
  std::span<const WholeNumber> whole = {};  // numbers with a reading of their own
};

using enum Form;

// h-row counters (本 匹 杯): p after a doubled consonant, b after ん; and with p after ん too
// (分 泊 発).
constexpr SoundChange kHRow[] = {
    {"いち", "いっ", kP}, {"ろく", "ろっ", kP}, {"はち", "はっ", kP}, {"じゅう", "じゅっ", kP},
    {"ゃく", "ゃっ", kP}, {"さん", "さん", kB}, {"せん", "せん", kB}, {"ぜん", "ぜん", kB},
    {"まん", "まん", kB}, {"なん", "なん", kB}};
constexpr SoundChange kHRowP[] = {
    {"いち", "いっ", kP}, {"ろく", "ろっ", kP}, {"はち", "はっ", kP}, {"じゅう", "じゅっ", kP},
    {"ゃく", "ゃっ", kP}, {"さん", "さん", kP}, {"よん", "よん", kP}, {"せん", "せん", kP},
    {"ぜん", "ぜん", kP}, {"まん", "まん", kP}, {"なん", "なん", kP}};
// k-row counters: a doubled consonant after 1, 6, 8, 10 and 100; some voiced after ん (階 軒).
constexpr SoundChange kKRow[] = {{"いち", "いっ", kPlain},
                                 {"ろく", "ろっ", kPlain},
                                 {"はち", "はっ", kPlain},
                                 {"じゅう", "じゅっ", kPlain},
                                 {"ゃく", "ゃっ", kPlain}};
constexpr SoundChange kKRowB[] = {{"いち", "いっ", kPlain}, {"ろく", "ろっ", kPlain},
                                  {"はち", "はっ", kPlain}, {"じゅう", "じゅっ", kPlain},
                                  {"ゃく", "ゃっ", kPlain}, {"さん", "さん", kB},
                                  {"なん", "なん", kB}};
// s- and t-row counters: a doubled consonant after 1, 8 and 10; 足 voiced after ん.
constexpr SoundChange kSRow[] = {
    {"いち", "いっ", kPlain}, {"はち", "はっ", kPlain}, {"じゅう", "じゅっ", kPlain}};
constexpr SoundChange kSRowB[] = {{"いち", "いっ", kPlain},
                                  {"はち", "はっ", kPlain},
                                  {"じゅう", "じゅっ", kPlain},
                                  {"さん", "さん", kB},
                                  {"なん", "なん", kB}};
// 四 is よ before 人 時 年 円, 七 しち and 九 く before 時, and 四日 is よっか.
constexpr SoundChange kYo[] = {{"よん", "よ", kPlain}};
constexpr SoundChange kHour[] = {
    {"よん", "よ", kPlain}, {"なな", "しち", kPlain}, {"きゅう", "く", kPlain}};
constexpr SoundChange kDay[] = {
    {"よん", "よっ", kP}, {"なな", "しち", kPlain}, {"きゅう", "く", kPlain}};

constexpr WholeNumber kPeople[] = {{1, "ひとり"}, {2, "ふたり"}};
constexpr WholeNumber kYears[] = {{20, "はたち"}};
constexpr WholeNumber kDays[] = {{2, "ふつか"},        {3, "みっか"},   {4, "よっか"},
                                 {5, "いつか"},        {6, "むいか"},   {7, "なのか"},
                                 {8, "ようか"},        {9, "ここのか"}, {10, "とおか"},
                                 {14, "じゅうよっか"}, {20, "はつか"},  {24, "にじゅうよっか"}};

constexpr Counter kCounters[] = {
    {"本", "ほん", "ぽん", "ぼん", kHRow}, {"匹", "ひき", "ぴき", "びき", kHRow},
    {"杯", "はい", "ぱい", "ばい", kHRow}, {"分", "ふん", "ぷん", "", kHRowP},
    {"泊", "はく", "ぱく", "", kHRowP},    {"発", "はつ", "ぱつ", "", kHRowP},
    {"回", "かい", "", "", kKRow},         {"個", "こ", "", "", kKRow},
    {"件", "けん", "", "", kKRow},         {"曲", "きょく", "", "", kKRow},
    {"ヶ月", "かげつ", "", "", kKRow},     {"か月", "かげつ", "", "", kKRow},
    {"カ月", "かげつ", "", "", kKRow},     {"階", "かい", "", "がい", kKRowB},
    {"軒", "けん", "", "げん", kKRowB},    {"冊", "さつ", "", "", kSRow},
    {"歳", "さい", "", "", kSRow, kYears}, {"才", "さい", "", "", kSRow, kYears},
    {"着", "ちゃく", "", "", kSRow},       {"通", "つう", "", "", kSRow},
    {"点", "てん", "", "", kSRow},         {"頭", "とう", "", "", kSRow},
    {"足", "そく", "", "ぞく", kSRowB},    {"人", "にん", "", "", kYo, kPeople},
    {"年", "ねん", "", "", kYo},           {"円", "えん", "", "", kYo},
    {"時間", "じかん", "", "", kYo},       {"時", "じ", "", "", kHour},
    {"日", "にち", "か", "", kDay, kDays},
};

std::string_view FormOf(const Counter& c, Form form) {
  switch (form) {
    case kP:
      return c.p;
    case kB:
      return c.b;
    case kPlain:
      break;
  }
  return c.plain;
}

}  // namespace

std::optional<int64_t> KanjiNumberValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  bool hasUnit = false;
  std::vector<char32_t> chars;
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (DigitOf(c) < 0 && UnitOf(c) == 0) return std::nullopt;
    hasUnit = hasUnit || UnitOf(c) != 0;
    chars.push_back(c);
  }
  if (!hasUnit) {
    // Digit by digit, as years are written (二〇二四).
    if (chars.size() > 12) return std::nullopt;
    int64_t value = 0;
    for (const char32_t c : chars) value = value * 10 + DigitOf(c);
    return value < kTrillion ? std::optional(value) : std::nullopt;
  }
  int64_t total = 0;    // the groups of 万 and 億 done so far
  int64_t section = 0;  // below 万
  int64_t digit = -1;   // a digit waiting for its unit
  for (const char32_t c : chars) {
    if (const int d = DigitOf(c); d >= 0) {
      if (digit >= 0) return std::nullopt;  // two digits in a row beside units
      digit = d;
      continue;
    }
    const int64_t unit = UnitOf(c);
    if (unit < 10'000) {
      section += (digit < 0 ? 1 : digit) * unit;
    } else {
      section += digit < 0 ? 0 : digit;
      total += (section == 0 ? 1 : section) * unit;
      section = 0;
    }
    digit = -1;
  }
  total += section + (digit < 0 ? 0 : digit);
  return total < kTrillion ? std::optional(total) : std::nullopt;
}

std::string NumberReading(int64_t value) {
  if (value <= 0) return kDigits[0];
  std::string out;
  const int64_t oku = value / 100'000'000;
  const int64_t man = value / 10'000 % 10'000;
  const int64_t rest = value % 10'000;
  if (oku > 0) out += BelowTenThousand(oku, true) + "おく";
  if (man > 0) out += BelowTenThousand(man, true) + "まん";
  // 一万 and 一億 keep their いち; BelowTenThousand(1) gives it.
  out += BelowTenThousand(rest, false);
  return out;
}

std::optional<CountedReading> CounterReading(int64_t value, std::string_view numberKana,
                                             std::string_view counter, bool afterMonth) {
  for (const Counter& c : kCounters) {
    if (c.written != counter) continue;
    if (c.written == "日" && value == 1 && numberKana == "いち") {
      // The first of a month, or one day.
      if (afterMonth) return CountedReading{"ついたち", false};
      return CountedReading{"いちにち", true};
    }
    if (numberKana != "なん") {
      for (const WholeNumber& w : c.whole) {
        if (w.value == value) return CountedReading{std::string(w.kana), false};
      }
    }
    for (const SoundChange& change : c.changes) {
      if (numberKana.ends_with(change.numberEnd)) {
        std::string kana(numberKana.substr(0, numberKana.size() - change.numberEnd.size()));
        kana += change.numberSaid;
        kana += FormOf(c, change.form);
        return CountedReading{std::move(kana), false};
      }
    }
    return CountedReading{std::string(numberKana) + std::string(c.plain), false};
  }
  return std::nullopt;
}

}  // namespace orvanta
