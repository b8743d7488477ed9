// Which key of the JIS keyboard types a character, and which Shift key goes with it; read
// from the keyboard table.
#pragma once

#include <cstdint>
#include <string_view>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// KeyIndex and ShiftSide stay as the key map's named interface, through which the tests read the
// table; the game takes its keys from a word's typing (StrokeOf, PressedKeyOfCharacter).
// The index of the key (and of its cmdKey button) that types ch. Meaningful for printable
// ASCII; other characters give -1.
int16_t KeyIndex(std::string_view ch);

// 0 no Shift key, 1 the left Shift key, 2 the right Shift key.
int16_t ShiftSide(std::string_view ch);

// The key of the picture that a typed character was pressed on, when the key's place is not
// known (a platform without scan codes, a test typing characters): the key that types it, with
// Shift when the character needs Shift (a key that a program types may carry no other sign of
// it) or when Shift was held, even where the character does not show it: Shift with Caps Lock
// types "z", and in kana input it is Shift that makes the Z key っ, not つ. Index -1, without
// Shift, for a character no key types.
PressedKey PressedKeyOfCharacter(char32_t c, bool shiftHeld = false);

}  // namespace orvanta
