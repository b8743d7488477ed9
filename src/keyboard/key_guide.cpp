#include "keyboard/key_guide.h"

#include "keyboard/key_map.h"

namespace orvanta {
namespace {

KeyArea ShiftRect(int16_t side) { return KeyRect(side == 1 ? "SHIFT1" : "SHIFT2"); }

}  // namespace

void KeyGuide::ShowKeyGuide(std::string_view ch) {
  if (LitArea.Width != 0) {
    m_Surface.SetKeyBackColor(intLitKey, kColorButtonFace);
    m_Surface.CopyArea(KeyPicture::Normal, LitArea);
    if (intLitShift != 0) {
      m_Surface.SetShiftBackColor(intLitShift, kColorButtonFace);
      m_Surface.CopyArea(KeyPicture::Normal, ShiftRect(intLitShift));
    }
  }
  if (ch.empty()) return;
  // A character no key types (outside printable ASCII) lights nothing.
  const KeyArea area = KeyRect(ch);
  if (area.Width == 0) return;

  intLitKey = KeyIndex(ch);
  m_Surface.SetKeyBackColor(intLitKey, kColorRed);
  LitArea = area;
  m_Surface.CopyArea(KeyPicture::Lit, LitArea);
  intLitShift = ShiftSide(ch);
  if (intLitShift == 0) return;
  m_Surface.SetShiftBackColor(intLitShift, kColorRed);
  m_Surface.CopyArea(KeyPicture::Lit, ShiftRect(intLitShift));
}

}  // namespace orvanta
