// The geometry of the keyboard picture: every key drawn on it, with its rectangle in
// pixels of the 630 x 218 picture. The pictures, the key guide and the tests all take their
// geometry from this one table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orvanta {

inline constexpr int kKeyboardWidth = 630;
inline constexpr int kKeyboardHeight = 218;

struct KeyArea {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;  // 0: no key
  int32_t Height = 0;
  bool operator==(const KeyArea&) const = default;
};

enum class KeyKind {
  Character,  // types a character: light grey, legends on it, lit with a ring
  Space,      // the space bar: light grey, lit with a ring
  Shift,      // a Shift key: green, lit with a ring
  Other,      // green, never lit
};

// One key of the picture.
struct KeyCap {
  KeyKind kind;
  KeyArea area;
  int16_t index;             // cmdKey index (character keys and space), Shift side, or -1
  std::string_view lower;    // unshifted character, or the key's name for other keys
  std::string_view upper;    // shifted character ("" when none)
  std::string_view kana;     // the kana printed on the key ("" when none)
};

// Every key of the picture, row by row from the top left.
std::span<const KeyCap> KeyboardLayout();

// The rectangle of the key named (upper-cased first): a printable ASCII character, or
// "SHIFT1" / "SHIFT2"; all zero for a name not in the table.
void KeyRect(std::string_view name, KeyArea& area);
KeyArea KeyRect(std::string_view name);

}  // namespace orvanta
