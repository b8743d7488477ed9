// Which key of the JIS keyboard types a character, and which Shift key goes with it; read
// from the keyboard table.
#pragma once

#include <cstdint>
#include <string_view>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// The index of the key (and of its cmdKey button) that types ch. Meaningful for printable
// ASCII; other characters give -1.
int16_t KeyIndex(std::string_view ch);

// 0 no Shift key, 1 the left Shift key, 2 the right Shift key.
int16_t ShiftSide(std::string_view ch);

// The key of the picture that a typed character was pressed on, when the key's place is not
// known (a platform without scan codes, a test typing characters): the key that types it, with
// Shift when the character needs Shift or Shift was held. Shift held counts even where the
// character does not show it, as Shift with Caps Lock types a small letter, and Shift with the
// space bar a space: in kana input it is the Shift key that picks the kana (Shift+Z is っ, not
// つ). Index -1, without Shift, for a character no key types.
PressedKey PressedKeyOfCharacter(char32_t c, bool shiftHeld = false);

}  // namespace orvanta
