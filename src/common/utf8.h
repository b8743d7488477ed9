// Character-level access to UTF-8 text. A character is one Unicode code point, so a
// full-width character counts as one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

// True when bytes form valid UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Number of characters in valid UTF-8 text.
int32_t CharCount(std::string_view text);

// The character at 1-based position pos as a text, or the empty text when pos lies outside.
std::string CharAt(std::string_view text, int32_t pos);

// The first n characters of text (all of it when it is shorter).
std::string_view FirstChars(std::string_view text, int32_t n);

// True when valid UTF-8 text holds a kana (hiragana, katakana, half-width katakana) or a kanji.
bool HoldsKanaOrKanji(std::string_view text);

// The character of valid UTF-8 text that starts at byte `at`; moves `at` past it.
char32_t NextCodePoint(std::string_view text, size_t& at);

// The UTF-8 text of one code point; empty for a value that is no code point.
std::string CodePointToUtf8(char32_t cp);

// True for printable ASCII, the space (0x20) to the tilde (0x7E): what the keys of the keyboard
// type, each character on exactly one key (the keyboard table checks it).
constexpr bool IsPrintableAscii(char c) { return c >= 0x20 && c <= 0x7E; }

}  // namespace orvanta
