// Telling UTF-16 text saved without a byte-order mark from other bytes that hold NUL: a text
// is taken as UTF-16 only where it is plainly text in one byte order.
#pragma once

#include <string_view>

namespace orvanta {

enum class Utf16Guess {
  kNone,          // not UTF-16 text: binary, or no pairs of bytes
  kLittleEndian,  // plainly text in UTF-16 LE
  kBigEndian,     // plainly text in UTF-16 BE
  kUnsure,        // shaped like UTF-16 (NULs in one half of the pairs), not plainly text
};

// What bytes without a byte-order mark are; pure. Plainly text in an order means: whole
// characters, no control characters but tabs, line ends and form feeds, and nearly all of them
// of the scripts Japanese texts are written in (ASCII, Latin-1, punctuation, kana, kanji,
// full- and half-width forms). When both orders are (the bytes are few or all ASCII and kanji),
// the order that makes NULs the high bytes of ASCII characters is taken.
Utf16Guess GuessUtf16(std::string_view bytes);

}  // namespace orvanta
