#include "keyboard/key_rect.h"

#include <array>

namespace orvanta {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The side of "SHIFT1" or "SHIFT2" in any case; 0 for any other name.
int16_t ShiftName(std::string_view name) {
  static constexpr std::string_view kShift = "SHIFT";
  if (name.size() != kShift.size() + 1) return 0;
  for (size_t i = 0; i < kShift.size(); ++i) {
    if (Upper(name[i]) != kShift[i]) return 0;
  }
  if (name.back() == '1') return kLeftShift;
  if (name.back() == '2') return kRightShift;
  return 0;
}

}  // namespace

KeyArea KeyRect(std::string_view name) {
  // Both cases of a letter are on its key, so a character needs no upper-casing.
  if (name.size() == 1) {
    const KeyStroke stroke = StrokeOf(name[0]);
    return stroke.key ? stroke.key->area : KeyArea{};
  }
  return ShiftKeyRect(ShiftName(name));
}

KeyArea ShiftKeyRect(int16_t side) {
  // Looked up once: the key guide asks with every key that needs Shift.
  static const auto kAreas = [] {
    std::array<KeyArea, 3> areas{};  // by side; side 0 has none
    for (const KeyCap& key : KeyboardLayout()) {
      if (key.kind == KeyKind::Shift && key.index > 0 && key.index < 3) areas[key.index] = key.area;
    }
    return areas;
  }();
  return side == kLeftShift || side == kRightShift ? kAreas[side] : KeyArea{};
}

void KeyRect(std::string_view name, KeyArea& area) { area = KeyRect(name); }

KeyArea KeyRect(int16_t index) {
  const KeyCap* key = FindKey(index);
  return key ? key->area : KeyArea{};
}

}  // namespace orvanta
