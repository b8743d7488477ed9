/*
 * Walks UTF-8 text by code point in two ways. Counting and slicing look only at lead or
 * continuation bytes, and so rely on valid text; validation, the kana and kanji search and the
 * hiragana conversion decode each character. Scans move on by at least one byte or stop, so none
 * can stand still.
 */
#include "common/utf8.h"

#include <algorithm>

namespace orvanta {
namespace {

// The bytes to move on by from the byte at i of valid text: its character's length, and at
// least one, so that a scan always moves on.
size_t StepAt(std::string_view text, size_t i) {
  return static_cast<size_t>(std::max(Utf8SequenceLength(static_cast<unsigned char>(text[i])), 1));
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const DecodedChar c = DecodeUtf8(bytes, i);
    // Length 0 marks bytes that form no character; going on would leave i where it is.
    if (c.length == 0) return false;
    i += c.length;
  }
  return true;
}

bool HoldsKanaOrKanji(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (IsKana(c) || IsKanji(c)) return true;
  }
  return false;
}

int32_t CharCount(std::string_view text) {
  int32_t count = 0;
  for (const char c : text) {
    if (!IsUtf8Continuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string CharAt(std::string_view text, int32_t pos) {
  if (pos < 1) return {};
  size_t i = 0;
  for (int32_t k = 1; k < pos && i < text.size(); ++k) i += StepAt(text, i);
  if (i >= text.size()) return {};
  return std::string(text.substr(i, StepAt(text, i)));
}

std::string_view FirstChars(std::string_view text, int32_t n) {
  size_t i = 0;
  for (int32_t k = 0; k < n && i < text.size(); ++k) i += StepAt(text, i);
  // A character cut short at the end can carry i past the text, as its lead byte promises more
  // bytes than are left.
  return text.substr(0, std::min(i, text.size()));
}

char32_t NextCodePoint(std::string_view text, size_t& at) {
  const DecodedChar c = DecodeUtf8(text, at);
  at += std::max<size_t>(c.length, 1);
  return c.cp;
}

std::string CodePointToUtf8(char32_t cp) {
  char bytes[4];
  return std::string(bytes, EncodeUtf8(cp, bytes));
}

std::string ToHiragana(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(text, at);
    if (const char32_t h = HiraganaOf(c); h != c) {
      char bytes[4];
      out.append(bytes, EncodeUtf8(h, bytes));
    } else {
      // Copies the source bytes instead of encoding c again, so a stray byte is kept and not
      // turned into U+FFFD.
      out += text.substr(start, at - start);
    }
  }
  return out;
}

}  // namespace orvanta
