/*
 * Checks UTF-8 text, counts and cuts it by code points, and converts between code points and
 * bytes. IsValidUtf8 alone inspects continuation bytes and value ranges. CharCount counts the
 * bytes that are not continuation bytes, and the other readers step by the length SequenceLength
 * takes from the lead byte, so their results are meaningful only for text that would pass
 * IsValidUtf8. No state is kept between calls.
 */
#include "common/utf8.h"

namespace orvanta {
namespace {

// Length of the sequence that starts with lead byte b (1 for anything that is not a lead of
// a longer sequence).
inline int SequenceLength(unsigned char b) {
  // Stray continuation bytes (0x80 to 0xBF) also get 1, so a walk over malformed text still moves
  // forward.
  if (b < 0xC0) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    int len;
    char32_t cp;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII. Leaving them out here is why the
    // range check below needs no case for two bytes.
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    // Must come before the loop, which reads up to s[i + len - 1].
    if (i + len > n) return false;
    // Each continuation byte adds six bits: E3 81 82 gives 0x03, then 0xC1, then 0x3042, which is
    // あ.
    for (int k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 would be an overlong zero, and F4 90 80
    // 80 comes to 0x110000.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

bool HoldsKanaOrKanji(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size(); i += SequenceLength(s[i])) {
    const int len = SequenceLength(s[i]);
    // One and two bytes reach only U+07FF, below the first kana, so these need no decoding. A last
    // character cut short is passed over.
    if (len < 3 || i + static_cast<size_t>(len) > text.size()) continue;
    char32_t cp = s[i] & (len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    // Starting at U+3041 keeps out the Japanese comma and full stop, U+3001 and U+3002.
    const bool kana = (cp >= 0x3041 && cp <= 0x30FF) || (cp >= 0xFF66 && cp <= 0xFF9D);
    // U+3005, the repetition mark 々, lies among the punctuation and so is tested by itself.
    const bool kanji = cp == 0x3005 || (cp >= 0x3400 && cp <= 0x4DBF) ||
                       (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                       (cp >= 0x20000 && cp <= 0x3FFFF);
    if (kana || kanji) return true;
  }
  return false;
}

int32_t CharCount(std::string_view text) {
  int32_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string CharAt(std::string_view text, int32_t pos) {
  if (pos < 1) return {};
  size_t i = 0;
  // Steps over pos - 1 characters from the start, so the cost grows with pos.
  for (int32_t k = 1; k < pos && i < text.size(); ++k) {
    i += SequenceLength(static_cast<unsigned char>(text[i]));
  }
  if (i >= text.size()) return {};
  return std::string(text.substr(i, SequenceLength(static_cast<unsigned char>(text[i]))));
}

std::string_view FirstChars(std::string_view text, int32_t n) {
  size_t i = 0;
  for (int32_t k = 0; k < n && i < text.size(); ++k) {
    i += SequenceLength(static_cast<unsigned char>(text[i]));
  }
  // A character cut short can carry i past the end; substr then stops at the end of the text. With
  // n of zero or less the result is empty.
  return text.substr(0, i);
}

char32_t NextCodePoint(std::string_view text, size_t& at) {
  // The caller must ensure that at is less than text.size().
  const auto lead = static_cast<unsigned char>(text[at]);
  const int len = SequenceLength(lead);
  char32_t cp = len == 1 ? lead : lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int k = 1; k < len && at + static_cast<size_t>(k) < text.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[at + static_cast<size_t>(k)]) & 0x3F);
  }
  // Moves by the length the lead byte announces, even when the text ends sooner, so at may end up
  // beyond text.size().
  at += static_cast<size_t>(len);
  return cp;
}

std::string CodePointToUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For é, U+00E9, the top bits give 0xC3 and the low six bits 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    if (cp >= 0xD800 && cp <= 0xDFFF) return {};
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp <= 0x10FFFF) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace orvanta
