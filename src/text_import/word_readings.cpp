#include "text_import/word_readings.h"

#include <algorithm>

#include "common/utf8.h"
#include "text_import/counters.h"
#include "text_import/homographs.h"
#include "text_import/kana_text.h"
#include "text_import/numbers.h"

namespace orvanta {
namespace {

// A word the analyser would read another way for no more than this extra cost is a guess: the
// cost of the other reading with the rest of the parse as it is. The dictionary's words cost a
// few thousand each; its true homographs (術 じゅつ and すべ) come within a few hundred.
constexpr int32_t kDoubtCost = 500;

bool AllOf(std::string_view text, bool (*test)(char32_t)) {
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size();) {
    if (!test(NextCodePoint(text, at))) return false;
  }
  return true;
}

bool AnyOf(std::string_view text, bool (*test)(char32_t)) {
  for (size_t at = 0; at < text.size();) {
    if (test(NextCodePoint(text, at))) return true;
  }
  return false;
}

bool IsArabicDigit(char c) { return c >= '0' && c <= '9'; }

bool IsArabic(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsArabicDigit);
}

bool IsKanjiNumber(const Morpheme& m, std::string_view surface) {
  return m.pos == "名詞" && m.pos1 == "数" && AllOf(surface, IsKanjiNumeral);
}

bool IsCounterWord(const Morpheme& m) { return m.pos1 == "接尾" && m.pos2 == "助数詞"; }

bool IsAsciiAlnum(char c) {
  return IsArabicDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Marks and symbols outside ASCII carry no sound: 「」、… ・ and the like. ※ standing for a
// character the text could not hold, and the two-kana repeat marks 〳〵 〴〵, stand for sounds.
bool HoldsLetters(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (IsHiragana(c) || IsKatakana(c) || IsKanji(c) || IsRepeatMark(c)) return true;
    if (c == U'※' || (c >= U'〳' && c <= U'〵')) return true;
    if (c < 0x80 && IsAsciiAlnum(static_cast<char>(c))) return true;
    // Letters of other scripts (é, Ω, 한) have sounds, though not ones we can type.
    if (c >= 0xC0 && c < 0x2000) return true;
    if (c >= 0xAC00 && c <= 0xD7A3) return true;
  }
  return false;
}

// ASCII marks at the ends of Latin text are punctuation, shown but not typed.
bool IsLatinMark(char c) {
  return std::string_view("()[]{}\"'`,.;:!?<>").find(c) != std::string_view::npos;
}

// Words that begin no phrase: particles, auxiliary verbs, suffixes and dependent words.
bool Attaches(const Morpheme& m) {
  return m.pos == "助詞" || m.pos == "助動詞" || m.pos1 == "接尾" || m.pos1 == "非自立";
}

// True when every kana that `written` holds (but ヶ and ヵ, which counters read か or こ)
// comes in `kana`, in order: a reading that leaves one out is no reading of the word.
bool KeepsKanaOf(std::string_view written, std::string_view kana) {
  size_t from = 0;
  for (size_t at = 0; at < written.size();) {
    const char32_t c = NextCodePoint(written, at);
    if (!IsHiragana(c) && !IsKatakana(c)) continue;
    if (c == U'ヶ' || c == U'ヵ') continue;
    for (;;) {
      if (from >= kana.size()) return false;
      if (HiraganaOf(NextCodePoint(kana, from)) == HiraganaOf(c)) break;
    }
  }
  return true;
}

// The reading of a weekday written with one kanji in brackets after a date: 3月10日（月）.
std::string_view WeekdayReading(std::string_view surface) {
  constexpr std::pair<std::string_view, std::string_view> kWeekdays[] = {
      {"月", "げつ"}, {"火", "か"}, {"水", "すい"}, {"木", "もく"},
      {"金", "きん"}, {"土", "ど"}, {"日", "にち"}, {"祝", "しゅく"}};
  for (const auto& [day, kana] : kWeekdays) {
    if (surface == day) return kana;
  }
  return {};
}

bool IsOpeningBracket(std::string_view s) { return s == "（" || s == "(" || s == "［" || s == "["; }
bool IsClosingBracket(std::string_view s) { return s == "）" || s == ")" || s == "］" || s == "]"; }
bool IsDaySeparator(std::string_view s) { return s == "・" || s == "･" || s == "、" || s == ","; }

class WordReader {
 public:
  WordReader(std::string_view text, std::span<const Morpheme> words,
             std::span<const GivenWord> given)
      : m_Text(text), m_Words(words), m_Given(given) {}

  std::vector<WordReading> Run() {
    m_Out.reserve(m_Words.size());
    for (size_t i = 0; i < m_Words.size();) i = ReadAt(i);
    return std::move(m_Out);
  }

 private:
  std::string_view Surface(const Morpheme& m) const {
    return m_Text.substr(m.begin, m.end - m.begin);
  }
  std::string_view Surface(size_t i) const { return Surface(m_Words[i]); }

  // The given word that begins at or before `at` and ends after it, if any.
  const GivenWord* GivenAt(size_t at) const {
    const auto g = std::lower_bound(m_Given.begin(), m_Given.end(), at,
                                    [](const GivenWord& w, size_t a) { return w.end <= a; });
    return g != m_Given.end() && g->begin <= at ? &*g : nullptr;
  }
  // True when the word at i may join the one before into a number or a Latin word.
  bool Joins(size_t i) const {
    return i < m_Words.size() && !m_Words[i].blankBefore && !GivenAt(m_Words[i].begin);
  }

  // True when a phrase (文節) begins with the word at i: not a word that attaches to the one
  // before, nor one after a prefix, nor a noun right after a noun (a compound: Wi-Fi完備).
  bool StartsPhrase(size_t i) const {
    const Morpheme& m = m_Words[i];
    if (Attaches(m)) return false;
    if (i == 0) return true;
    const Morpheme& before = m_Words[i - 1];
    if (before.pos == "接頭詞") return false;
    return !(m.pos == "名詞" && before.pos == "名詞" && !m.blankBefore);
  }

  // Reads the word at i, or the number or Latin word that starts there; returns the index after
  // it.
  size_t ReadAt(size_t i) {
    const Morpheme& m = m_Words[i];
    if (const GivenWord* g = GivenAt(m.begin)) return ReadGiven(i, *g);
    const std::string_view surface = Surface(m);
    WordReading r;
    r.begin = m.begin;
    r.end = m.end;
    r.phraseStart = StartsPhrase(i);
    if (IsKanjiNumber(m, surface) || IsArabic(surface) ||
        (surface == "何" && CounterAt(i + 1) > 0)) {
      if (const size_t next = ReadNumber(i, r)) {
        m_Out.push_back(std::move(r));
        return next;
      }
    }
    size_t next = i + 1;
    if (IsAsciiOnly(surface)) return ReadLatin(i);
    if (IsKanaOnly(surface)) {
      r.kana = ToHiragana(surface);
    } else if (!HoldsLetters(surface)) {
      r.kind = ReadingKind::kUntyped;
    } else if (const std::string_view day = Weekday(i); !day.empty()) {
      r.kana = day;
    } else if (!m.reading.empty() && !AnyOf(surface, IsRepeatMark)) {
      r.kana = ToHiragana(m.reading);
      Doubt(m, surface, r);
    } else {
      r.kana = surface;
      r.kind = ReadingKind::kMissing;
    }
    m_Out.push_back(std::move(r));
    return next;
  }

  size_t ReadGiven(size_t i, const GivenWord& g) {
    WordReading r;
    r.begin = g.begin;
    r.end = g.end;
    r.kana = ToHiragana(g.kana);
    r.phraseStart = true;
    m_Out.push_back(std::move(r));
    while (i < m_Words.size() && m_Words[i].begin < g.end) ++i;
    return i;
  }

  // Marks a word read by the dictionary as a guess where its reading is in doubt: a given
  // name (written with kanji of many readings; the dictionary knows one), a word the analyser
  // finds nearly as likely read another way, a homograph whose readings rest on the meaning,
  // and a word whose reading leaves out a kana it is written with.
  void Doubt(const Morpheme& m, std::string_view surface, WordReading& r) const {
    const bool givenName = m.pos1 == "固有名詞" && m.pos2 == "人名" && m.pos3 != "姓";
    auto offer = [&](std::string kana) {
      if (kana != r.kana && KeepsKanaOf(surface, kana) &&
          std::find(r.alternatives.begin(), r.alternatives.end(), kana) == r.alternatives.end()) {
        r.alternatives.push_back(std::move(kana));
      }
    };
    const std::span<const std::string_view> homograph = HomographReadings(surface);
    const bool isHomograph =
        std::find(homograph.begin(), homograph.end(), r.kana) != homograph.end();
    for (const OtherReading& o : m.others) {
      if (o.cost > kDoubtCost && !givenName) break;
      offer(ToHiragana(o.reading));
    }
    if (isHomograph) {
      for (const std::string_view kana : homograph) offer(std::string(kana));
    }
    if (givenName || !r.alternatives.empty() || !KeepsKanaOf(surface, r.kana)) {
      r.kind = ReadingKind::kGuess;
    }
  }

  // The reading of a weekday kanji in brackets after a date (10日（月・祝）), else nothing.
  std::string_view Weekday(size_t i) const {
    const std::string_view day = WeekdayReading(Surface(i));
    if (day.empty() || i + 1 >= m_Words.size()) return {};
    const std::string_view after = Surface(i + 1);
    if (!IsClosingBracket(after) && !IsDaySeparator(after)) return {};
    size_t k = i;
    while (k > 0 && (IsDaySeparator(Surface(k - 1)) || !WeekdayReading(Surface(k - 1)).empty())) {
      --k;
    }
    return k >= 2 && IsOpeningBracket(Surface(k - 1)) && Surface(k - 2).ends_with("日")
               ? day
               : std::string_view();
  }

  // How many words from i make a counter: one of the table (the longest, up to three words:
  // 日 + 目), or the analyser's counter; 0 when none follows.
  size_t CounterAt(size_t i) {
    size_t found = 0;
    std::string counter;
    for (size_t k = i; k < i + 3 && Joins(k); ++k) {
      counter += Surface(k);
      if (IsKnownCounter(counter)) found = k - i + 1;
    }
    if (found == 0 && Joins(i) && IsCounterWord(m_Words[i])) found = 1;
    return found;
  }

  // A number from i on (kanji numerals, Arabic digits, or 何) with the counter after it. Returns
  // the index after it, or 0 when there is no number to read there.
  size_t ReadNumber(size_t i, WordReading& r) {
    size_t next = i + 1;
    if (Surface(i) != "何") {
      while (Joins(next)) {
        const std::string_view s = Surface(next);
        const bool numeral = IsKanjiNumber(m_Words[next], s) || IsArabic(s);
        const bool point = (s == "," || s == ".") && Joins(next + 1) && IsArabic(Surface(next + 1));
        if (!numeral && !point) break;
        next += point ? 2 : 1;
      }
    }
    const std::string_view written =
        m_Text.substr(m_Words[i].begin, m_Words[next - 1].end - m_Words[i].begin);
    const std::optional<SpokenNumber> number = orvanta::ReadNumber(written);
    const size_t counterWords = CounterAt(next);
    const size_t end = next + counterWords;
    // Arabic digits are typed as they stand; a lone unit (万 of 数万) is a word.
    if (!number && !AnyOf(written, IsKanjiDigit)) return 0;
    r.end = m_Words[(number && counterWords == 0 ? next : end) - 1].end;
    if (!number) {
      r.kana = m_Text.substr(r.begin, r.end - r.begin);
      r.kind = ReadingKind::kMissing;
      r.number = true;
      return end;
    }
    if (counterWords == 0) {
      r.kana = number->Typed();
      return next;
    }
    std::string counter;
    for (size_t k = next; k < end; ++k) counter += Surface(k);
    const bool afterMonth =
        !m_Out.empty() &&
        m_Text.substr(m_Out.back().begin, m_Out.back().end - m_Out.back().begin).ends_with("月");
    if (const auto counted = CounterReading(*number, counter, afterMonth)) {
      r.kana = counted->kana;
      if (counted->guess) r.kind = ReadingKind::kGuess;
    } else if (!m_Words[next].reading.empty() && counterWords == 1) {
      // A counter our table lacks: the analyser's reading, for the player to check.
      r.kana = number->Typed() + ToHiragana(m_Words[next].reading);
      r.kind = ReadingKind::kGuess;
    } else {
      r.kana = m_Text.substr(r.begin, r.end - r.begin);
      r.kind = ReadingKind::kMissing;
    }
    return end;
  }

  // Latin text: what stands together is one word, never cut ("Wi-Fi", "e-mail"), typed as it
  // stands but for the punctuation at its ends.
  size_t ReadLatin(size_t i) {
    size_t next = i + 1;
    while (Joins(next) && IsAsciiOnly(Surface(next))) ++next;
    size_t begin = m_Words[i].begin;
    size_t end = m_Words[next - 1].end;
    const bool phraseStart = StartsPhrase(i);
    const size_t runBegin = begin;
    const size_t runEnd = end;
    while (begin < end && IsLatinMark(m_Text[begin])) ++begin;
    while (end > begin && IsLatinMark(m_Text[end - 1])) --end;
    const std::string_view core = m_Text.substr(begin, end - begin);
    if (!std::any_of(core.begin(), core.end(), IsAsciiAlnum)) {
      begin = end = runEnd;
    }
    if (begin > runBegin) PushUntyped(runBegin, begin);
    if (end > begin) {
      WordReading r;
      r.begin = begin;
      r.end = end;
      r.kana = m_Text.substr(begin, end - begin);
      r.phraseStart = phraseStart;
      m_Out.push_back(std::move(r));
    }
    if (runEnd > end) PushUntyped(end, runEnd);
    return next;
  }

  void PushUntyped(size_t begin, size_t end) {
    WordReading r;
    r.begin = begin;
    r.end = end;
    r.kind = ReadingKind::kUntyped;
    m_Out.push_back(std::move(r));
  }

  std::string_view m_Text;
  std::span<const Morpheme> m_Words;
  std::span<const GivenWord> m_Given;
  std::vector<WordReading> m_Out;
};

}  // namespace

std::vector<WordReading> ReadWords(std::string_view text, std::span<const Morpheme> words,
                                   std::span<const GivenWord> given) {
  return WordReader(text, words, given).Run();
}

}  // namespace orvanta
