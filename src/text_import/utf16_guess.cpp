#include "text_import/utf16_guess.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvanta {
namespace {

// Of the characters of the scripts a Japanese text is written in.
bool IsCommon(char32_t c) {
  return (c >= 0x20 && c < 0x7F) || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' ||
         (c >= 0xA0 && c <= 0xFF) ||      // Latin-1
         (c >= 0x2010 && c <= 0x206F) ||  // dashes, quotes, ellipsis
         (c >= 0x2190 && c <= 0x21FF) ||  // arrows
         (c >= 0x2460 && c <= 0x24FF) ||  // circled numbers
         (c >= 0x25A0 && c <= 0x26FF) ||  // shapes and symbols: ○●■★
         (c >= 0x3000 && c <= 0x30FF) ||  // ideographic punctuation, hiragana, katakana
         (c >= 0x4E00 && c <= 0x9FFF) ||  // kanji
         (c >= 0xFF00 && c <= 0xFFEF);    // full- and half-width forms
}

bool IsRefused(char32_t c) {
  return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r' && c != U'\f') ||
         (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF;
}

// How many characters the bytes make in one order, of which how many are common; nullopt
// when they are no whole characters or hold one that no text holds.
struct Reading {
  size_t characters = 0;
  size_t common = 0;
};

std::optional<Reading> Read(std::string_view bytes, bool bigEndian) {
  auto unit = [&](size_t at) -> char16_t {
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
    return static_cast<char16_t>(hi << 8 | lo);
  };
  Reading reading;
  for (size_t at = 0; at < bytes.size(); at += 2) {
    char32_t c = unit(at);
    if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (at + 2 >= bytes.size()) return std::nullopt;
      const char16_t low = unit(at + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    }
    if (IsRefused(c)) return std::nullopt;
    ++reading.characters;
    if (IsCommon(c)) ++reading.common;
  }
  return reading;
}

// Nearly all: one character in twenty may be of another script (an emoji, a rare symbol).
bool IsPlainlyText(const std::optional<Reading>& r) {
  return r && r->characters > 0 && r->common * 20 >= r->characters * 19;
}

}  // namespace

Utf16Guess GuessUtf16(std::string_view bytes) {
  if (bytes.empty() || bytes.size() % 2 != 0) return Utf16Guess::kNone;
  size_t evenNuls = 0;
  size_t oddNuls = 0;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\0') ++(at % 2 == 0 ? evenNuls : oddNuls);
  }
  const std::optional<Reading> le = Read(bytes, false);
  const std::optional<Reading> be = Read(bytes, true);
  const bool leText = IsPlainlyText(le);
  const bool beText = IsPlainlyText(be);
  if (leText && beText)
    return oddNuls >= evenNuls ? Utf16Guess::kLittleEndian : Utf16Guess::kBigEndian;
  if (leText) return Utf16Guess::kLittleEndian;
  if (beText) return Utf16Guess::kBigEndian;
  // Nine NULs in ten on one side of the pairs is how UTF-16 text looks, whatever it holds; one
  // NUL alone tells nothing.
  const size_t nuls = evenNuls + oddNuls;
  const size_t side = evenNuls > oddNuls ? evenNuls : oddNuls;
  return nuls >= 2 && side * 10 >= nuls * 9 ? Utf16Guess::kUnsure : Utf16Guess::kNone;
}

}  // namespace orvanta
