#include "text_import/counters.h"

#include <span>
#include <unordered_map>

#include "text_import/kana_text.h"

namespace orvanta {
namespace {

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

// h-row counters (本 匹 杯): p after a doubled consonant, b after ん; p after ん too (分 泊 発),
// or after every ん but よん's (歩: さんぽ, よんほ).
constexpr SoundChange kHRow[] = {
    {"いち", "いっ", kP}, {"ろく", "ろっ", kP}, {"はち", "はっ", kP}, {"じゅう", "じゅっ", kP},
    {"ゃく", "ゃっ", kP}, {"さん", "さん", kB}, {"せん", "せん", kB}, {"ぜん", "ぜん", kB},
    {"まん", "まん", kB}, {"なん", "なん", kB}};
constexpr SoundChange kHRowP[] = {
    {"いち", "いっ", kP}, {"ろく", "ろっ", kP}, {"はち", "はっ", kP}, {"じゅう", "じゅっ", kP},
    {"ゃく", "ゃっ", kP}, {"さん", "さん", kP}, {"よん", "よん", kP}, {"せん", "せん", kP},
    {"ぜん", "ぜん", kP}, {"まん", "まん", kP}, {"なん", "なん", kP}};
constexpr SoundChange kSteps[] = {
    {"いち", "いっ", kP}, {"ろく", "ろっ", kP}, {"はち", "はっ", kP}, {"じゅう", "じゅっ", kP},
    {"ゃく", "ゃっ", kP}, {"さん", "さん", kP}, {"せん", "せん", kP}, {"ぜん", "ぜん", kP},
    {"まん", "まん", kP}, {"なん", "なん", kP}};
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
// 四 is よ before 人 年 円, 七 しち and 九 く before 時, and 四日 is よっか; 四月 しがつ.
constexpr SoundChange kYo[] = {{"よん", "よ", kPlain}};
constexpr SoundChange kHour[] = {
    {"よん", "よ", kPlain}, {"なな", "しち", kPlain}, {"きゅう", "く", kPlain}};
constexpr SoundChange kMonth[] = {
    {"よん", "し", kPlain}, {"なな", "しち", kPlain}, {"きゅう", "く", kPlain}};
constexpr SoundChange kDay[] = {
    {"よん", "よっ", kP}, {"なな", "しち", kPlain}, {"きゅう", "く", kPlain}};

constexpr WholeNumber kPeople[] = {{1, "ひとり"}, {2, "ふたり"}};
constexpr WholeNumber kYears[] = {{20, "はたち"}};
constexpr WholeNumber kDays[] = {{2, "ふつか"},        {3, "みっか"},   {4, "よっか"},
                                 {5, "いつか"},        {6, "むいか"},   {7, "なのか"},
                                 {8, "ようか"},        {9, "ここのか"}, {10, "とおか"},
                                 {14, "じゅうよっか"}, {20, "はつか"},  {24, "にじゅうよっか"}};

constexpr Counter kCounters[] = {
    // h-row
    {"本", "ほん", "ぽん", "ぼん", kHRow},
    {"匹", "ひき", "ぴき", "びき", kHRow},
    {"杯", "はい", "ぱい", "ばい", kHRow},
    {"分", "ふん", "ぷん", "", kHRowP},
    {"泊", "はく", "ぱく", "", kHRowP},
    {"発", "はつ", "ぱつ", "", kHRowP},
    {"敗", "はい", "ぱい", "", kHRowP},
    {"歩", "ほ", "ぽ", "", kSteps},
    // k-row
    {"回", "かい", "", "", kKRow},
    {"個", "こ", "", "", kKRow},
    {"件", "けん", "", "", kKRow},
    {"曲", "きょく", "", "", kKRow},
    {"巻", "かん", "", "", kKRow},
    {"校", "こう", "", "", kKRow},
    {"局", "きょく", "", "", kKRow},
    {"課", "か", "", "", kKRow},
    {"ヶ月", "かげつ", "", "", kKRow},
    {"か月", "かげつ", "", "", kKRow},
    {"カ月", "かげつ", "", "", kKRow},
    {"ヵ月", "かげつ", "", "", kKRow},
    {"ヶ所", "かしょ", "", "", kKRow},
    {"か所", "かしょ", "", "", kKRow},
    {"カ所", "かしょ", "", "", kKRow},
    {"ヵ所", "かしょ", "", "", kKRow},
    {"箇所", "かしょ", "", "", kKRow},
    {"ヶ国", "かこく", "", "", kKRow},
    {"か国", "かこく", "", "", kKRow},
    {"カ国", "かこく", "", "", kKRow},
    {"ヵ国", "かこく", "", "", kKRow},
    {"階", "かい", "", "がい", kKRowB},
    {"軒", "けん", "", "げん", kKRowB},
    // s- and t-row
    {"冊", "さつ", "", "", kSRow},
    {"歳", "さい", "", "", kSRow, kYears},
    {"才", "さい", "", "", kSRow, kYears},
    {"着", "ちゃく", "", "", kSRow},
    {"通", "つう", "", "", kSRow},
    {"点", "てん", "", "", kSRow},
    {"頭", "とう", "", "", kSRow},
    {"週", "しゅう", "", "", kSRow},
    {"世帯", "せたい", "", "", kSRow},
    {"社", "しゃ", "", "", kSRow},
    {"席", "せき", "", "", kSRow},
    {"種類", "しゅるい", "", "", kSRow},
    {"章", "しょう", "", "", kSRow},
    {"勝", "しょう", "", "", kSRow},
    {"戦", "せん", "", "", kSRow},
    {"足", "そく", "", "ぞく", kSRowB},
    // no sound change
    {"台", "だい", "", "", {}},
    {"枚", "まい", "", "", {}},
    {"秒", "びょう", "", "", {}},
    {"度", "ど", "", "", {}},
    {"番", "ばん", "", "", {}},
    {"倍", "ばい", "", "", {}},
    {"部", "ぶ", "", "", {}},
    {"名", "めい", "", "", {}},
    {"位", "い", "", "", {}},
    {"問", "もん", "", "", {}},
    {"行", "ぎょう", "", "", {}},
    {"文字", "もじ", "", "", {}},
    {"代", "だい", "", "", {}},
    {"号", "ごう", "", "", {}},
    {"割", "わり", "", "", {}},
    {"両", "りょう", "", "", {}},
    {"分の", "ぶんの", "", "", {}},
    // 四 as よ, 七 as しち, 九 as く
    {"人", "にん", "", "", kYo, kPeople},
    {"年", "ねん", "", "", kYo},
    {"円", "えん", "", "", kYo},
    {"時間", "じかん", "", "", kYo},
    {"時", "じ", "", "", kHour},
    {"月", "がつ", "", "", kMonth},
    {"日", "にち", "か", "", kDay, kDays},
};

// Words after a counter that make one with it (週間, 年生, 日目, 年前).
struct CounterSuffix {
  std::string_view written;
  std::string_view kana;
};
constexpr CounterSuffix kSuffixes[] = {
    {"間", "かん"}, {"目", "め"},         {"生", "せい"},   {"前", "まえ"},     {"後", "ご"},
    {"半", "はん"}, {"以上", "いじょう"}, {"以下", "いか"}, {"近く", "ちかく"}, {"線", "せん"}};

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

const Counter* FindCounter(std::string_view written) {
  static const std::unordered_map<std::string_view, const Counter*> byWritten = [] {
    std::unordered_map<std::string_view, const Counter*> map;
    for (const Counter& c : kCounters) map.emplace(c.written, &c);
    return map;
  }();
  const auto it = byWritten.find(written);
  return it == byWritten.end() ? nullptr : it->second;
}

// The counter of the table that `text` is, and what follows it of kSuffixes.
struct FoundCounter {
  const Counter* counter = nullptr;
  std::string_view suffix;
};

std::optional<FoundCounter> FindWithSuffix(std::string_view text) {
  if (const Counter* c = FindCounter(text)) return FoundCounter{c, {}};
  for (const CounterSuffix& s : kSuffixes) {
    if (!text.ends_with(s.written)) continue;
    const Counter* c = FindCounter(text.substr(0, text.size() - s.written.size()));
    // 時間 is a counter of its own (七時間 ななじかん, 七時 しちじ).
    if (c && !(c->written == "時" && s.written == "間")) return FoundCounter{c, s.kana};
  }
  return std::nullopt;
}

bool IsKatakanaWord(std::string_view text) { return IsKanaOnly(text) && ToHiragana(text) != text; }

}  // namespace

bool IsKnownCounter(std::string_view text) {
  return FindWithSuffix(text).has_value() || IsKatakanaWord(text);
}

std::optional<CountedReading> CounterReading(SpokenNumber number, std::string_view counter,
                                             bool afterMonth) {
  if (number.parts.empty()) return std::nullopt;
  // Katakana counters (ページ, キロ, パーセント) are read as written.
  if (IsKatakanaWord(counter)) return CountedReading{number.Typed() + ToHiragana(counter), false};
  const std::optional<FoundCounter> found = FindWithSuffix(counter);
  if (!found) return std::nullopt;
  const Counter& c = *found->counter;
  const std::string after(found->suffix);
  SpokenNumber::Part& last = number.parts.back();
  const bool digits = !last.digits.empty();
  const std::optional<int64_t> value = number.kanjiValue;
  if (c.written == "日" && value == 1) {
    // The first of a month, or one day.
    if (afterMonth && after.empty()) return CountedReading{"ついたち", false};
    return CountedReading{"いちにち" + after, after.empty()};
  }
  if (value) {
    for (const WholeNumber& w : c.whole) {
      if (w.value == *value) return CountedReading{std::string(w.kana) + after, false};
    }
  }
  // After Arabic digits a day is にち whatever the number (4日 "4にち", not よっか).
  if (!(digits && c.written == "日")) {
    for (const SoundChange& change : c.changes) {
      if (!change.numberEnd.empty() && last.said.ends_with(change.numberEnd)) {
        last.said.replace(last.said.size() - change.numberEnd.size(), change.numberEnd.size(),
                          change.numberSaid);
        return CountedReading{number.Typed() + std::string(FormOf(c, change.form)) + after, false};
      }
    }
  }
  return CountedReading{number.Typed() + std::string(c.plain) + after, false};
}

}  // namespace orvanta
