#include "text_import/word_readings.h"

#include "common/utf8.h"
#include "text_import/counters.h"
#include "text_import/kana_text.h"

namespace orvanta {
namespace {

bool IsNumeral(const Morpheme& m, std::string_view surface) {
  return m.pos == "名詞" && m.pos1 == "数" && KanjiNumberValue(surface).has_value();
}

bool IsCounter(const Morpheme& m) { return m.pos1 == "接尾" && m.pos2 == "助数詞"; }

// Marks and symbols outside ASCII carry no sound: 「」、… ・ ※ and the like.
bool HoldsLetters(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (IsHiragana(c) || IsKatakana(c) || IsKanji(c)) return true;
    if (c < 0x80 && IsPrintableAscii(static_cast<char>(c))) return true;
    // Letters of other scripts (é, Ω, 한) have sounds, though not ones we can type.
    if (c >= 0xC0 && c < 0x2000) return true;
    if (c >= 0xAC00 && c <= 0xD7A3) return true;
  }
  return false;
}

// Words that begin no phrase: particles, auxiliary verbs, suffixes and dependent words.
bool Attaches(const Morpheme& m) {
  return m.pos == "助詞" || m.pos == "助動詞" || m.pos1 == "接尾" || m.pos1 == "非自立";
}

class Reader {
 public:
  Reader(std::string_view sentence, std::span<const Morpheme> words)
      : m_Sentence(sentence), m_Words(words) {}

  std::vector<WordReading> Run() {
    for (size_t i = 0; i < m_Words.size();) i = ReadAt(i);
    return std::move(m_Out);
  }

 private:
  std::string_view Surface(const Morpheme& m) const {
    return m_Sentence.substr(m.begin, m.end - m.begin);
  }

  // Reads the word at i, or the number that starts there; returns the index after it.
  size_t ReadAt(size_t i) {
    const Morpheme& m = m_Words[i];
    const std::string_view surface = Surface(m);
    WordReading r;
    r.begin = m.begin;
    r.end = m.end;
    r.phraseStart = !Attaches(m) && !(i > 0 && m_Words[i - 1].pos == "接頭詞");
    size_t next = i + 1;
    if (IsNumeral(m, surface) ||
        (surface == "何" && i + 1 < m_Words.size() && IsCounter(m_Words[i + 1]))) {
      next = ReadNumber(i, r);
    } else if (IsAsciiOnly(surface)) {
      // The analyser splits Latin text ("3.14" into three words); what stands together is one
      // word, never cut.
      while (next < m_Words.size() && !m_Words[next].blankBefore &&
             IsAsciiOnly(Surface(m_Words[next]))) {
        r.end = m_Words[next++].end;
      }
      // Blanks between two ASCII words are typed too.
      const bool afterAscii = m.blankBefore && !m_Out.empty() && !m_Out.back().kana.empty() &&
                              IsPrintableAscii(m_Out.back().kana.back());
      const std::string_view word = m_Sentence.substr(r.begin, r.end - r.begin);
      r.kana = afterAscii ? " " + std::string(word) : std::string(word);
    } else if (IsKanaOnly(surface)) {
      r.kana = ToHiragana(surface);
    } else if (!HoldsLetters(surface)) {
      r.kind = ReadingKind::kUntyped;
    } else if (!m.reading.empty()) {
      r.kana = ToHiragana(m.reading);
      // Names are written with kanji that have many readings; the dictionary knows one.
      if (m.pos1 == "固有名詞" && m.pos2 == "人名") r.kind = ReadingKind::kGuess;
    } else {
      r.kana = surface;
      r.kind = ReadingKind::kMissing;
    }
    m_Out.push_back(std::move(r));
    return next;
  }

  // A number in kanji, made of the numerals from i on, or 何, with the counter after it.
  size_t ReadNumber(size_t i, WordReading& r) {
    size_t next = i;
    std::string numerals;
    while (next < m_Words.size() && IsNumeral(m_Words[next], Surface(m_Words[next])) &&
           !(next > i && m_Words[next].blankBefore)) {
      numerals += Surface(m_Words[next]);
      ++next;
    }
    const bool what = numerals.empty();  // 何
    if (what) next = i + 1;
    const auto value = what ? std::optional<int64_t>(0) : KanjiNumberValue(numerals);
    std::string kana = what ? "なん" : NumberReading(*value);
    r.end = m_Words[next - 1].end;
    if (next < m_Words.size() && IsCounter(m_Words[next]) && !m_Words[next].blankBefore) {
      const Morpheme& counter = m_Words[next];
      const bool afterMonth = i > 0 && Surface(m_Words[i - 1]).ends_with("月");
      if (const auto counted = CounterReading(*value, kana, Surface(counter), afterMonth)) {
        kana = counted->kana;
        if (counted->guess) r.kind = ReadingKind::kGuess;
      } else if (!counter.reading.empty()) {
        kana += ToHiragana(counter.reading);
      } else {
        kana += Surface(counter);
        r.kind = ReadingKind::kMissing;
      }
      r.end = counter.end;
      ++next;
    }
    r.kana = std::move(kana);
    return next;
  }

  std::string_view m_Sentence;
  std::span<const Morpheme> m_Words;
  std::vector<WordReading> m_Out;
};

}  // namespace

std::vector<WordReading> ReadWords(std::string_view sentence, std::span<const Morpheme> words) {
  return Reader(sentence, words).Run();
}

}  // namespace orvanta
