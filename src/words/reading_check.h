// Whether a reading of a words file can be typed: every character on a key of the keyboard,
// and short enough to be typed in one go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

// The most characters a reading may have. The longest reading shipped has 31; 256 is more than
// a fast typist types in most of a minute, the default game time, and keeps the work each key
// does on the reading (the rest shown in the preferred spellings, the reading box) small.
inline constexpr int32_t kMaxReadingChars = 256;

// Why the reading cannot be typed, as a phrase about it ("読みが空です"); empty when it can. A
// reading must be non-empty, at most kMaxReadingChars long and made only of characters a key
// of the keyboard types (printable ASCII, the space included). Pure.
std::string ReadingFault(std::string_view yomi);

}  // namespace orvanta
