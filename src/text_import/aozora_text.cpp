#include "text_import/aozora_text.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/text_file.h"
#include "common/utf8.h"
#include "text_import/gaiji.h"
#include "text_import/kana_text.h"
#include "text_import/latin_accents.h"

namespace orvanta {
namespace {

constexpr std::string_view kRubyOpen = "《";
constexpr std::string_view kRubyClose = "》";
constexpr std::string_view kBaseMark = "｜";
constexpr std::string_view kNoteOpen = "［＃";
constexpr std::string_view kBracketOpen = "［";
constexpr std::string_view kBracketClose = "］";
constexpr std::string_view kAccentOpen = "〔";
constexpr std::string_view kAccentClose = "〕";
constexpr std::string_view kCharacterMark = "※";
constexpr std::string_view kNotationHeading = "【テキスト中に現れる記号について】";
constexpr std::string_view kColophon = "底本：";

// The header's lines come first; its block of hyphens starts within these many lines and
// ends within as many again after its start. A colophon is this near the end.
constexpr size_t kTitleLines = 15;
constexpr size_t kNotationLines = 120;
constexpr size_t kColophonLines = 80;
// Without that block, the title and author are the few lines before the first blank line.
constexpr size_t kMaxTitleLines = 6;

// The kinds of characters a ruby's base is a run of.
enum class Kind { kKanji, kHiragana, kKatakana, kLatin, kOther };

Kind KindOf(char32_t c) {
  if (IsKanji(c) || c == U'ヶ' || c == U'ヵ' || c == U'仝' || c == U'〻') {
    return Kind::kKanji;
  }
  if (IsHiragana(c) || c == U'ゝ' || c == U'ゞ') return Kind::kHiragana;
  if (IsKatakana(c) || IsLongVowel(c) || c == U'ヽ' || c == U'ヾ') return Kind::kKatakana;
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
      (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) {
    return Kind::kLatin;
  }
  return Kind::kOther;
}

// The start of the character of valid UTF-8 text that ends at `end`.
size_t PreviousStart(std::string_view text, size_t end) {
  size_t at = end - 1;
  while (at > 0 && IsUtf8Continuation(text[at])) --at;
  return at;
}

// Where the run of one kind of character that ends at the end of `text` starts, no earlier
// than `floor`; the end itself when the last character is of no kind a base is made of.
size_t RunStart(std::string_view text, size_t floor) {
  size_t start = text.size();
  std::optional<Kind> kind;
  while (start > floor) {
    const size_t before = PreviousStart(text, start);
    size_t at = before;
    const Kind k = KindOf(NextCodePoint(text, at));
    if (k == Kind::kOther || (kind && k != *kind)) break;
    kind = k;
    start = before;
  }
  return start;
}

// The first place of a mark in a line at or after a place. The last search is remembered:
// asked for places that only go forward, a line is searched once whatever it holds.
class MarkFinder {
 public:
  explicit MarkFinder(std::string_view mark) : m_Mark(mark) {}
  void Reset(std::string_view line) {
    m_Line = line;
    m_From = std::string_view::npos;
  }
  size_t Next(size_t at) {
    const bool known = m_From != std::string_view::npos && at >= m_From &&
                       (m_Found == std::string_view::npos || at <= m_Found);
    if (!known) {
      m_From = at;
      m_Found = m_Line.find(m_Mark, at);
    }
    return m_Found;
  }

 private:
  std::string_view m_Mark;
  std::string_view m_Line;
  size_t m_From = std::string_view::npos;   // the last search started here
  size_t m_Found = std::string_view::npos;  // and found the mark here
};

// The end of the note that opens at `at` (its ］), counting the brackets inside it; npos when
// the line ends first.
size_t NoteEnd(std::string_view line, size_t at) {
  int depth = 0;
  while (at < line.size()) {
    if (line.substr(at).starts_with(kBracketOpen)) {
      ++depth;
      at += kBracketOpen.size();
    } else if (line.substr(at).starts_with(kBracketClose)) {
      if (--depth == 0) return at;
      at += kBracketClose.size();
    } else {
      ++at;
    }
  }
  return std::string_view::npos;
}

std::string_view TrimmedLine(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (line.starts_with("\u3000")) line.remove_prefix(3);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

bool IsHyphenLine(std::string_view line) {
  line = TrimmedLine(line);
  return line.size() >= 10 && line.find_first_not_of('-') == std::string_view::npos;
}

bool IsBlank(std::string_view line) {
  line = TrimmedLine(line);
  while (line.starts_with("\u3000")) line.remove_prefix(3);
  return line.empty();
}

// The lines that are the work: [begin, end).
struct Body {
  size_t begin = 0;
  size_t end = 0;
};

Body FindBody(const std::vector<std::string_view>& lines) {
  const size_t n = lines.size();
  Body body{0, n};
  for (size_t i = n; i-- > 0 && n - i <= kColophonLines;) {
    if (TrimmedLine(lines[i]).starts_with(kColophon)) {
      body.end = i;
      break;
    }
  }
  // The block that explains the mark-up, between two lines of hyphens.
  for (size_t i = 0; i < std::min(n, kTitleLines); ++i) {
    if (!IsHyphenLine(lines[i])) continue;
    for (size_t j = i + 1; j < std::min(n, i + kNotationLines); ++j) {
      if (IsHyphenLine(lines[j])) {
        body.begin = j + 1;
        break;
      }
    }
    break;
  }
  // Without it, a whole book still starts with its title and author before a blank line.
  if (body.begin == 0 && body.end < n) {
    for (size_t i = 1; i <= std::min(n, kMaxTitleLines); ++i) {
      if (i < n && IsBlank(lines[i])) {
        body.begin = i;
        break;
      }
    }
  }
  if (body.begin > body.end) body.begin = body.end;
  return body;
}

class LineReader {
 public:
  explicit LineReader(ReaderText& out) : m_Out(out) {}

  void Read(std::string_view line, int32_t number) {
    m_Line = number;
    m_Floor = m_Out.text.size();
    m_Base.reset();
    m_Mark.reset();
    m_Unknown.reset();
    for (MarkFinder* f : {&m_Opens, &m_Closes, &m_Bars, &m_AccentCloses}) f->Reset(line);
    size_t at = 0;
    while (at < line.size()) {
      const std::string_view rest = line.substr(at);
      if (rest.starts_with(kBaseMark) && StartsBase(at + kBaseMark.size())) {
        m_Base = m_Out.text.size();
        at += kBaseMark.size();
      } else if (rest.starts_with(kRubyOpen) && Ruby(line, at)) {
        // Read.
      } else if (rest.starts_with(kNoteOpen)) {
        const size_t end = NoteEnd(line, at);
        if (end == std::string_view::npos) {
          Broken("［＃", rest);
          return;
        }
        Note(line.substr(at + kNoteOpen.size(), end - at - kNoteOpen.size()));
        at = end + kBracketClose.size();
      } else if (rest.starts_with(kAccentOpen) && Accents(line, at)) {
        // Read.
      } else if (rest.starts_with("／＼")) {
        Put("〳〵");
        at += std::string_view("／＼").size();
      } else if (rest.starts_with("／″＼")) {
        Put("〴〵");
        at += std::string_view("／″＼").size();
      } else {
        size_t next = at;
        NextCodePoint(line, next);
        const std::string_view c = line.substr(at, next - at);
        const size_t put = m_Out.text.size();
        Put(c);
        if (c == kCharacterMark) m_Mark = put;
        at = next;
      }
    }
  }

 private:
  void Put(std::string_view text) {
    m_Out.text += text;
    m_Mark.reset();
  }

  // A ｜ starts a base when a ruby follows it on the line, before any other ｜.
  bool StartsBase(size_t from) {
    const size_t open = m_Opens.Next(from);
    if (open == std::string_view::npos || m_Closes.Next(open) == std::string_view::npos) {
      return false;
    }
    const size_t bar = m_Bars.Next(from);
    return bar == std::string_view::npos || bar > open;
  }

  // The ruby that opens at `at`: false when it has no base, so that 《 is a bracket; moves
  // `at` past it otherwise.
  bool Ruby(std::string_view line, size_t& at) {
    const size_t close = m_Closes.Next(at);
    const size_t next = m_Opens.Next(at + kRubyOpen.size());
    // A 《 closed only after another one opened is not closed.
    if (close == std::string_view::npos || (next != std::string_view::npos && next < close)) {
      Broken("《", line.substr(at));
      at = line.size();
      return true;
    }
    const std::string& text = m_Out.text;
    const size_t from = at + kRubyOpen.size();
    const std::string_view ruby = line.substr(from, close - from);
    size_t begin = m_Base ? *m_Base : RunStart(text, m_Floor);
    // A ※ the file could only describe, with its reading: the reading is all the player needs.
    if (begin >= text.size() && m_Unknown && *m_Unknown + kCharacterMark.size() == text.size() &&
        IsKanaOnly(ruby)) {
      begin = *m_Unknown;
      m_Out.unknown.pop_back();
    }
    if (begin >= text.size()) return false;
    // A ruby that is no reading (Latin letters, a gloss in kanji) is dropped all the same. One
    // that is reads its whole base, in place of the letters of an accented word inside it.
    if (IsKanaOnly(ruby)) {
      std::vector<FixedReading>& fixed = m_Out.fixed;
      while (!fixed.empty() && fixed.back().begin >= begin) fixed.pop_back();
      fixed.push_back({begin, text.size(), ToHiragana(ruby)});
    }
    at = close + kRubyClose.size();
    m_Base.reset();
    m_Floor = text.size();
    m_Mark.reset();
    m_Unknown.reset();
    return true;
  }

  void Note(std::string_view note) {
    // ※ and the note after it describe a character the code page lacked.
    if (m_Mark && *m_Mark + kCharacterMark.size() == m_Out.text.size()) {
      if (std::optional<std::string> c = DescribedCharacter(note)) {
        m_Out.text.resize(*m_Mark);
        m_Out.text += *c;
      } else {
        m_Out.unknown.push_back({m_Line, "※［＃" + std::string(note) + "］"});
        m_Unknown = m_Mark;
      }
      m_Mark.reset();
      return;
    }
    m_Floor = m_Out.text.size();
  }

  // 〔…〕 of Latin letters with accent marks; false when the brackets hold something else.
  bool Accents(std::string_view line, size_t& at) {
    const size_t from = at + kAccentOpen.size();
    const size_t close = m_AccentCloses.Next(from);
    if (close == std::string_view::npos) return false;
    const std::optional<AccentedLatin> latin = ComposeAccents(line.substr(from, close - from));
    if (!latin) return false;
    const size_t begin = m_Out.text.size();
    Put(latin->text);
    if (latin->text != latin->letters) {
      m_Out.fixed.push_back({begin, m_Out.text.size(), latin->letters});
    }
    m_Floor = m_Out.text.size();
    at = close + kAccentClose.size();
    return true;
  }

  // The rest of the line, from an opening mark without its end, as it stands.
  void Broken(std::string_view mark, std::string_view rest) {
    m_Out.warnings.push_back({m_Line, "「" + std::string(mark) +
                                          "」が閉じていないため、ここから行の終わりまでを"
                                          "そのまま読みました"});
    Put(rest);
  }

  ReaderText& m_Out;
  int32_t m_Line = 0;
  size_t m_Floor = 0;               // no ruby's base starts before this
  std::optional<size_t> m_Base;     // where a ｜ put the start of the next ruby's base
  std::optional<size_t> m_Mark;     // where the ※ just put stands
  std::optional<size_t> m_Unknown;  // where the ※ of the last character only described stands
  MarkFinder m_Opens{kRubyOpen};
  MarkFinder m_Closes{kRubyClose};
  MarkFinder m_Bars{kBaseMark};
  MarkFinder m_AccentCloses{kAccentClose};
};

}  // namespace

bool HoldsAozoraMarkUp(std::string_view text) {
  if (text.find(kNoteOpen) != std::string_view::npos) return true;
  if (text.find(kNotationHeading) != std::string_view::npos) return true;
  if (text.starts_with(kColophon) ||
      text.find("\n" + std::string(kColophon)) != std::string_view::npos) {
    return true;
  }
  // A ruby of kana after a base: the last 《 of a line before a 》.
  size_t open = std::string_view::npos;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\n') {
      open = std::string_view::npos;
      ++at;
    } else if (text.substr(at).starts_with(kRubyOpen)) {
      open = at;
      at += kRubyOpen.size();
    } else if (text.substr(at).starts_with(kRubyClose) && open != std::string_view::npos) {
      const size_t from = open + kRubyOpen.size();
      if (IsKanaOnly(text.substr(from, at - from)) && RunStart(text.substr(0, open), 0) < open) {
        return true;
      }
      open = std::string_view::npos;
      at += kRubyClose.size();
    } else {
      ++at;
    }
  }
  return false;
}

ReaderText ReadAozoraText(std::string_view text) {
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  for (std::string_view line; NextLine(rest, line);) lines.push_back(line);
  const Body body = FindBody(lines);

  ReaderText out;
  out.text.reserve(text.size());
  LineReader reader(out);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= body.begin && i < body.end) reader.Read(lines[i], static_cast<int32_t>(i + 1));
    out.text += '\n';
  }
  return out;
}

}  // namespace orvanta
