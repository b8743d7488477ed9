// The rectangles of the keys on the keyboard picture, in pixels, as the key guide looks them
// up: by character, by "SHIFT1" / "SHIFT2", or by key index.
#pragma once

#include <cstdint>
#include <string_view>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// The rectangle of the key named (upper-cased first): a printable ASCII character, or
// "SHIFT1" / "SHIFT2"; all zero for a name not in the table. The form that fills an area stays
// as the guide's named lookup; only the tests call it, the guide takes a key's area from its key.
void KeyRect(std::string_view name, KeyArea& area);
KeyArea KeyRect(std::string_view name);

// The rectangle of the left (1) or right (2) Shift key; all zero for any other side.
KeyArea ShiftKeyRect(int16_t side);

// The rectangle of the key with the given key index (0 the space bar); all zero for an index
// no key has.
KeyArea KeyRect(int16_t index);

}  // namespace orvanta
