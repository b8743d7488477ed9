// The text to import, from a file or the clipboard: decoded to UTF-8 whatever encoding a
// Japanese text comes in, checked for something to type, full-width Latin letters and digits
// made ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

// The most a text to import may hold: a novel is well below it, and reading it takes seconds.
inline constexpr size_t kMaxImportBytes = size_t{4} << 20;

// The text of the bytes of a file named `name`: UTF-16 with a byte-order mark, or without one
// where it is plainly text in one byte order (GuessUtf16), UTF-8 (a byte-order mark allowed), or
// Shift-JIS; full-width letters and digits made ASCII, line ends
// kept. Throws TextImportError naming `name` when the bytes are empty, larger than
// kMaxImportBytes, binary (NUL and other control characters), in none of these encodings, or
// hold neither Japanese nor ASCII letters.
std::string DecodeImportText(std::string bytes, const std::string& name);

// DecodeImportText of the file at path; TextImportError also when it cannot be read.
std::string ReadImportFile(const std::string& path);

// The text with full-width Latin letters and digits (Ａ-Ｚ, ａ-ｚ, ０-９) made ASCII.
std::string NarrowLatin(std::string_view text);

}  // namespace orvanta
