#include "text_import/sentences.h"

#include "common/utf8.h"

namespace orvanta {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\f' || c == U'\u3000'; }
bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

bool IsFullStop(char32_t c) {
  switch (c) {
    case U'。':
    case U'｡':
    case U'．':
    case U'！':
    case U'？':
    case U'‼':
    case U'⁇':
    case U'⁈':
    case U'⁉':
    case U'、':
    case U'､':
    case U'，':
      return true;
    default:
      return false;
  }
}

bool IsAsciiStop(char32_t c) { return c == U'.' || c == U',' || c == U'!' || c == U'?'; }

bool IsClosing(char32_t c) {
  switch (c) {
    case U'」':
    case U'』':
    case U'）':
    case U'】':
    case U'〉':
    case U'》':
    case U'〕':
    case U'］':
    case U'｝':
    case U'”':
    case U'’':
    case U'｣':
    case U')':
    case U']':
    case U'"':
    case U'\'':
      return true;
    default:
      return false;
  }
}

class Splitter {
 public:
  explicit Splitter(std::string_view text) : m_Text(text) {}

  std::vector<Sentence> Run() {
    size_t at = 0;
    while (at < m_Text.size()) {
      const size_t start = at;
      const char32_t c = NextCodePoint(m_Text, at);
      if (IsLineBreak(c)) {
        Close(start, start);
        // CR LF is one line break.
        if (c == U'\r' && at < m_Text.size() && m_Text[at] == '\n') ++at;
        ++m_Line;
        m_Begin = at;
      } else if (IsFullStop(c) || (IsAsciiStop(c) && EndsHere(at))) {
        at = PastPunctuation(at);
        Close(start, at);
        m_Begin = at;
      }
    }
    Close(m_Text.size(), m_Text.size());
    return std::move(m_Sentences);
  }

 private:
  // True when an ASCII stop at `next` (just past it) ends the sentence: blanks, a line break,
  // or the end follow, or more punctuation does.
  bool EndsHere(size_t next) const {
    if (next >= m_Text.size()) return true;
    size_t at = next;
    const char32_t c = NextCodePoint(m_Text, at);
    return IsBlank(c) || IsLineBreak(c) || IsAsciiStop(c) || IsFullStop(c) || IsClosing(c);
  }

  // Past the stops and closing marks that follow a stop.
  size_t PastPunctuation(size_t at) const {
    while (at < m_Text.size()) {
      size_t next = at;
      const char32_t c = NextCodePoint(m_Text, next);
      if (!IsFullStop(c) && !IsAsciiStop(c) && !IsClosing(c)) break;
      at = next;
    }
    return at;
  }

  // Ends the sentence that began at m_Begin; its punctuation is [typedEnd, end).
  void Close(size_t typedEnd, size_t end) {
    size_t begin = m_Begin;
    while (begin < typedEnd) {
      size_t next = begin;
      if (!IsBlank(NextCodePoint(m_Text, next))) break;
      begin = next;
    }
    size_t trimmed = typedEnd;
    while (trimmed > begin && IsTrailingBlank(trimmed)) trimmed = PreviousStart(trimmed);
    // A line break or the end with only blanks before it ends no sentence.
    if (begin == trimmed && typedEnd == end) return;
    if (typedEnd == end) end = trimmed;
    m_Sentences.push_back({begin, trimmed, end, m_Line});
  }

  bool IsTrailingBlank(size_t end) const {
    size_t at = PreviousStart(end);
    return IsBlank(NextCodePoint(m_Text, at));
  }

  size_t PreviousStart(size_t end) const {
    size_t at = end - 1;
    while (at > 0 && (static_cast<unsigned char>(m_Text[at]) & 0xC0) == 0x80) --at;
    return at;
  }

  std::string_view m_Text;
  std::vector<Sentence> m_Sentences;
  size_t m_Begin = 0;
  int32_t m_Line = 1;
};

}  // namespace

std::vector<Sentence> SplitSentences(std::string_view text) { return Splitter(text).Run(); }

}  // namespace orvanta
