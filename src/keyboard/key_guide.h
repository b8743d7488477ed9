// The keyboard guide: lights the key of the next expected character, and the Shift key it
// needs, by copying single key rectangles from the lit picture onto the shown one, and puts
// them out again by copying from the normal picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "keyboard/key_rect.h"
#include "keyboard/keyboard_layout.h"

namespace orvanta {

inline constexpr int32_t kColorRed = 0x0000FF;
inline constexpr int32_t kColorButtonFace = static_cast<int32_t>(0x8000000F);

enum class KeyPicture { Normal /* picKey1 */, Lit /* picKey2 */ };

// What the guide needs of the window that shows the keyboard.
class KeyboardSurface {
 public:
  virtual ~KeyboardSurface() = default;
  // Copies area from the source picture onto the same place of the shown picture.
  virtual void CopyArea(KeyPicture from, const KeyArea& area) = 0;
  virtual void SetKeyBackColor(int16_t index, int32_t color) = 0;   // cmdKey(index)
  virtual void SetShiftBackColor(int16_t side, int32_t color) = 0;  // cmdShift(side)
};

class KeyGuide {
 public:
  explicit KeyGuide(KeyboardSurface& surface) : m_Surface(surface) {}
  // Puts out the key lit last (and its Shift key), then lights ch's key and Shift key.
  // The empty text, or a character with no key, lights nothing.
  void ShowKeyGuide(std::string_view ch);
  // The same for a key stroke of kana input: its key, and its Shift key when it has one.
  void ShowKeyStroke(const KeyStroke& stroke);

  // The key lit now and the Shift key lit with it; no key while the guide is put out.
  const KeyStroke& Lit() const { return m_Lit; }

 private:
  KeyboardSurface& m_Surface;
  int16_t intLitKey = 0;
  int16_t intLitShift = 0;
  KeyArea LitArea;
  KeyStroke m_Lit;
};

}  // namespace orvanta
