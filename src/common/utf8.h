// Character-level access to UTF-8 text. A character is one Unicode code point, so a
// full-width character counts as one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/code_points.h"

namespace orvanta {

// True when bytes form valid UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Number of characters in valid UTF-8 text.
int32_t CharCount(std::string_view text);

// The character at 1-based position pos as a text, or the empty text when pos lies outside.
std::string CharAt(std::string_view text, int32_t pos);

// The first n characters of text (all of it when it is shorter).
std::string_view FirstChars(std::string_view text, int32_t n);

// True when valid UTF-8 text holds a kana or a kanji (IsKana, IsKanji).
bool HoldsKanaOrKanji(std::string_view text);

// The character of valid UTF-8 text that starts at byte `at`; moves `at` past it. A byte that
// starts no character reads as U+FFFD and is passed alone.
char32_t NextCodePoint(std::string_view text, size_t& at);

// The UTF-8 text of one code point; empty for a value that is no code point.
std::string CodePointToUtf8(char32_t cp);

// The text with every katakana that has a hiragana form (ァ-ヶ) turned into it (HiraganaOf), the
// rest as it stands.
std::string ToHiragana(std::string_view text);

}  // namespace orvanta
