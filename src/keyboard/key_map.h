// Which key of the JIS keyboard types a character, and which Shift key goes with it; read
// from the keyboard table.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvanta {

// The index of the key (and of its cmdKey button) that types ch. Meaningful for printable
// ASCII; other characters give -1.
int16_t KeyIndex(std::string_view ch);

// 0 no Shift key, 1 the left Shift key, 2 the right Shift key.
int16_t ShiftSide(std::string_view ch);

}  // namespace orvanta
