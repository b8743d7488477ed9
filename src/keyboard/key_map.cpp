#include "keyboard/key_map.h"

#include "keyboard/keyboard_layout.h"

namespace orvanta {
namespace {

// The key stroke of a one-character text; none for any other text.
KeyStroke StrokeOfText(std::string_view ch) {
  return ch.size() == 1 ? StrokeOf(ch[0]) : KeyStroke{};
}

}  // namespace

int16_t KeyIndex(std::string_view ch) {
  const KeyStroke stroke = StrokeOfText(ch);
  return stroke.key ? stroke.key->index : int16_t{-1};
}

int16_t ShiftSide(std::string_view ch) { return StrokeOfText(ch).shift; }

PressedKey PressedKeyOfCharacter(char32_t c, bool shiftHeld) {
  const KeyStroke stroke = c < 0x80 ? StrokeOf(static_cast<char>(c)) : KeyStroke{};
  if (stroke.key == nullptr) return {};
  return {stroke.key->index, stroke.shift != kNoShift || shiftHeld};
}

}  // namespace orvanta
