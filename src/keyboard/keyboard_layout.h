// The keyboard, as one table: every key of the 630 x 218 keyboard picture with its rectangle,
// its place on a real keyboard, what is printed on it, the finger that presses it and, for the
// keys that type, the characters and kana it types and the Shift key each of them needs. The
// character map
// (KeyIndex, ShiftSide), the kana map (StrokesOfKana), the key rectangles (KeyRect), the
// pictures and the window's key buttons are all derived from this table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "common/code_points.h"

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
  Character,  // types characters: light grey, legends on it, lit with a ring
  Space,      // the space bar: light grey, lit with a ring
  Shift,      // a Shift key: green, lit with a ring
  Other,      // green, types nothing, never lit
};

// Key indexes are 0 to kKeyIndexCount - 1: a key's index is the code of a character it types
// less that of the space (moved onto the key of its partner for some), so there are as many as
// printable ASCII characters.
inline constexpr int kKeyIndexCount = kPrintableAsciiCount;

// The Shift key a character needs. A character of the left hand needs the right Shift key,
// one of the right hand the left Shift key.
inline constexpr int16_t kNoShift = 0;
inline constexpr int16_t kLeftShift = 1;
inline constexpr int16_t kRightShift = 2;

// The finger that presses a key in touch typing on a JIS keyboard, the left hand's from the
// little finger inwards, then the right hand's from the index finger outwards. The thumbs press
// the space bar and the keys beside it; no finger is given to the keys that type nothing and
// lie outside the little fingers' reach (Win, Alt, Menu).
enum class Finger : int8_t {
  None,
  LeftLittle,
  LeftRing,
  LeftMiddle,
  LeftIndex,
  RightIndex,
  RightMiddle,
  RightRing,
  RightLittle,
  Thumb,
};
inline constexpr int kFingerCount = 9;  // the fingers after None

// The finger's name for the player: 「左手小指」 ... 「右手小指」, 「親指」; empty for None.
std::string_view FingerName(Finger finger);

// One character a key types, and the Shift key pressed with it.
struct KeyChar {
  char ch = '\0';  // '\0': none
  int16_t shift = kNoShift;
  bool operator==(const KeyChar&) const = default;
};

// One key of the picture.
struct KeyCap {
  KeyKind kind = KeyKind::Other;
  KeyArea area;
  // Where the key sits on the keyboard, whatever the desktop's layout makes it type: its Linux
  // input event code (KEY_Q is 16). The X server and Wayland compositors number keys by the
  // same code plus 8.
  int16_t place = 0;
  // Keys that type: the key index, which is also the index of the key's cmdKey button.
  // Shift keys: their side. Other keys: -1.
  int16_t index = -1;
  int row = 0;            // 1 (digits) to 5 (space bar)
  std::string_view name;  // what the key is called: "1", "Q", "¥", "ろ", "Space", "Tab", ...
  KeyChar plain;          // typed without Shift
  KeyChar shifted;        // typed with Shift
  // Printed on a character key: the shifted character top left, the unshifted one bottom left
  // and the kana on the right; a letter key shows its capital letter top left alone. Keys
  // that type nothing show their name.
  std::string_view legendTop, legendBottom, kana;
  // Kana input: the kana typed with Shift (ぁ, を, っ, 「, 、, ...; empty for none) and the Shift
  // key it needs. The kana above is the one typed without Shift.
  std::string_view kanaShifted;
  int16_t kanaShift = kNoShift;
  // Touch typing: the finger that presses the key, and whether the finger rests on it (the home
  // keys A S D F and J K L ;).
  Finger finger = Finger::None;
  bool home = false;

  constexpr bool Types() const { return kind == KeyKind::Character || kind == KeyKind::Space; }
};

// Every key of the picture, row by row from the top left, each row from left to right. The
// Enter key is two rows high and L-shaped; it is listed as its two parts, both named "Enter".
std::span<const KeyCap> KeyboardLayout();

// The keys that type (48 character keys and the space bar), in the order of the layout.
std::span<const std::reference_wrapper<const KeyCap>> TypingKeys();

// The key that types with the given key index; nullptr when there is none.
const KeyCap* FindKey(int16_t index);

// The key that types c, and the Shift key c needs. key is nullptr for a character no key
// types (anything outside printable ASCII).
struct KeyStroke {
  const KeyCap* key = nullptr;
  int16_t shift = kNoShift;
};
KeyStroke StrokeOf(char c);

// A key as the player pressed it, known by its place: the key that types by its index (-1 for a
// key that types nothing, or that is not on the picture), and whether Shift was held.
struct PressedKey {
  int16_t index = -1;
  bool shift = false;
  bool operator==(const PressedKey&) const = default;
};

// The key at a place of the keyboard, by its Linux input event code; nullptr for a place no key
// of the picture has.
const KeyCap* KeyAtPlace(int place);

// Kana input: the keys that type a kana, one after the other. One stroke for a kana printed on
// a key (with Shift for the small kana, を and the punctuation printed with them), two for a
// voiced or semi-voiced kana: its unvoiced kana, then the key of ゛ or ゜ (が is か then ゛).
struct KanaStrokes {
  std::array<KeyStroke, 2> strokes{};
  int count = 0;  // 0: no key types this kana

  std::span<const KeyStroke> Strokes() const {
    return {strokes.data(), static_cast<size_t>(count)};
  }
};
KanaStrokes StrokesOfKana(char32_t kana);

}  // namespace orvanta
