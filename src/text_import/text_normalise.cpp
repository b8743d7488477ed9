#include "text_import/text_normalise.h"

#include <algorithm>

#include "common/code_points.h"
#include "common/utf8.h"
#include "text_import/kana_text.h"

namespace orvanta {
namespace {

constexpr char32_t kCombiningVoiced = 0x3099;
constexpr char32_t kCombiningHalfVoiced = 0x309A;
constexpr char32_t kHalfWidthVoiced = U'ﾞ';
constexpr char32_t kHalfWidthHalfVoiced = U'ﾟ';

// The full-width forms of U+FF61 to U+FF9F, in order.
constexpr char32_t kHalfWidthKatakana[] = {
    U'。', U'「', U'」', U'、', U'・', U'ヲ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ャ', U'ュ',
    U'ョ', U'ッ', U'ー', U'ア', U'イ', U'ウ', U'エ', U'オ', U'カ', U'キ', U'ク', U'ケ', U'コ',
    U'サ', U'シ', U'ス', U'セ', U'ソ', U'タ', U'チ', U'ツ', U'テ', U'ト', U'ナ', U'ニ', U'ヌ',
    U'ネ', U'ノ', U'ハ', U'ヒ', U'フ', U'ヘ', U'ホ', U'マ', U'ミ', U'ム', U'メ', U'モ', U'ヤ',
    U'ユ', U'ヨ', U'ラ', U'リ', U'ル', U'レ', U'ロ', U'ワ', U'ン', U'゛', U'゜'};
// The full-width forms of U+FFE8 to U+FFEE.
constexpr char32_t kHalfWidthSymbols[] = {U'│', U'←', U'↑', U'→', U'↓', U'■', U'○'};

// Characters that show nothing: zero-width spaces and joiners, direction marks, the soft
// hyphen and the byte-order mark (a zero-width no-break space inside a text).
bool ShowsNothing(char32_t c) {
  return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

char32_t FullWidth(char32_t c) {
  // Full-width Latin letters and digits are typed as ASCII.
  if (const char32_t narrow = NarrowedLatin(c); narrow != c) return narrow;
  if (c >= 0xFF61 && c <= 0xFF9F) return kHalfWidthKatakana[c - 0xFF61];
  if (c >= 0xFFE8 && c <= 0xFFEE) return kHalfWidthSymbols[c - 0xFFE8];
  return c;
}

bool IsSoundMark(char32_t c) {
  return c == kCombiningVoiced || c == kCombiningHalfVoiced || c == kHalfWidthVoiced ||
         c == kHalfWidthHalfVoiced;
}

// `base` with the sound mark `mark`; 0 when the two do not make one kana.
char32_t Joined(char32_t base, char32_t mark) {
  const bool voiced = mark == kCombiningVoiced || mark == kHalfWidthVoiced;
  return voiced ? VoicedKana(base) : HalfVoicedKana(base);
}

}  // namespace

NormalisedText::NormalisedText(std::string_view text) {
  m_Text.reserve(text.size());
  size_t shift = 0;  // how many bytes shorter the text has become so far
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(text, at);
    // Most characters stay as they are.
    if (!ShowsNothing(c) && (c < 0x3040 || c > 0x30FF) && (c < 0xFF10 || c > 0xFFEE)) {
      m_Text.append(text.substr(start, at - start));
      continue;
    }
    if (!ShowsNothing(c)) {
      const char32_t out = FullWidth(c);
      char32_t joined = 0;
      size_t next = at;
      if (at < text.size() && out >= 0x3000 && out <= 0x30FF) {
        if (const char32_t mark = NextCodePoint(text, next); IsSoundMark(mark)) {
          joined = Joined(out, mark);
        }
      }
      if (joined) {
        m_Text += CodePointToUtf8(joined);
        at = next;
      } else if (out == c) {
        m_Text.append(text.substr(start, at - start));
      } else {
        m_Text += CodePointToUtf8(out);
      }
    }
    // Where the lengths part, so that offsets into the text given can be carried over.
    if (at - m_Text.size() != shift) {
      shift = at - m_Text.size();
      m_Shifts.push_back({at, m_Text.size()});
    }
  }
}

size_t NormalisedText::Offset(size_t original) const {
  // The last shift at or before `original`.
  auto it = std::upper_bound(m_Shifts.begin(), m_Shifts.end(), original,
                             [](size_t o, const Shift& s) { return o < s.original; });
  if (it == m_Shifts.begin()) return std::min(original, m_Text.size());
  --it;
  return std::min(it->now + (original - it->original), m_Text.size());
}

std::string SpelledRepeatMarks(std::string_view text) {
  std::string out(text);
  if (out.find("\xE3\x82\x9D") == std::string::npos &&
      out.find("\xE3\x82\x9E") == std::string::npos &&
      out.find("\xE3\x83\xBD") == std::string::npos &&
      out.find("\xE3\x83\xBE") == std::string::npos) {
    return out;  // no ゝゞヽヾ
  }
  char32_t previous = 0;
  for (size_t at = 0; at < out.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(out, at);
    if (IsRepeatMark(c) && (IsHiragana(previous) || IsKatakana(previous))) {
      const char32_t plain = UnvoicedKana(previous) ? UnvoicedKana(previous) : previous;
      const bool voiced = c == U'ゞ' || c == U'ヾ';
      const char32_t repeated = voiced && VoicedKana(plain) ? VoicedKana(plain) : plain;
      const std::string spelled = CodePointToUtf8(repeated);
      if (spelled.size() == at - start) {
        out.replace(start, spelled.size(), spelled);
        previous = repeated;
        continue;
      }
    }
    previous = c;
  }
  return out;
}

}  // namespace orvanta
