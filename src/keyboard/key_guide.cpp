/*
 * Puts out the previously lit key and Shift from remembered state, then lights the new stroke and
 * remembers it.
 */
#include "keyboard/key_guide.h"

namespace orvanta {

void KeyGuide::ShowKeyGuide(std::string_view ch) {
  // A character no key types (outside printable ASCII) lights nothing.
  ShowKeyStroke(ch.size() == 1 ? StrokeOf(ch[0]) : KeyStroke{});
}

void KeyGuide::ShowKeyStroke(const KeyStroke& stroke) {
  // Width stays 0 until a first key is lit, so there is nothing to restore before then.
  if (LitArea.Width != 0) {
    m_Surface.SetKeyBackColor(intLitKey, kColorButtonFace);
    m_Surface.CopyArea(KeyPicture::Normal, LitArea);
    if (intLitShift != 0) {
      m_Surface.SetShiftBackColor(intLitShift, kColorButtonFace);
      m_Surface.CopyArea(KeyPicture::Normal, ShiftKeyRect(intLitShift));
    }
  }
  m_Lit = {};
  if (!stroke.key) return;

  intLitKey = stroke.key->index;
  m_Surface.SetKeyBackColor(intLitKey, kColorRed);
  LitArea = stroke.key->area;
  m_Surface.CopyArea(KeyPicture::Lit, LitArea);
  // Stored even when 0, so the next call has no Shift key to put out.
  intLitShift = stroke.shift;
  m_Lit = {stroke.key, intLitShift};
  if (intLitShift == 0) return;
  m_Surface.SetShiftBackColor(intLitShift, kColorRed);
  m_Surface.CopyArea(KeyPicture::Lit, ShiftKeyRect(intLitShift));
}

}  // namespace orvanta
