// Drawing of keycaps as they look on a real keyboard: a darker rim, a lighter top face and
// the legends printed on it. Shared by the keyboard pictures and the key-legend pictures.
#pragma once

#include <QColor>
#include <QMargins>
#include <QRectF>
#include <QString>
#include <vector>

#include "keyboard/keyboard_layout.h"

class QPainter;

namespace orvanta {

// The shape of one keycap of the picture: a key of the layout and the rectangles it covers.
// Keys of the layout listed in several parts under one name (the L-shaped Enter key) form one
// shape.
struct KeyShape {
  const KeyCap* key;
  std::vector<QRectF> parts;  // top to bottom; consecutive parts touch
};

// The keycap shapes of KeyboardLayout(), in its order.
std::vector<KeyShape> KeyShapes();

// What is printed on a character key, as the table gives it: the shifted character top left,
// the unshifted one bottom left and the kana on the right. A letter key shows its letter top
// left alone. Empty for other keys.
struct KeyLegend {
  QString topLeft, bottomLeft, kana;
};
KeyLegend LegendOf(const KeyCap& key);

// The corner radius of a keycap, and where its top face lies inside its rim: left, top, right,
// bottom.
inline constexpr qreal kKeycapRadius = 3;
inline constexpr QMarginsF kKeycapFaceInset{3, 2, 3, 5};

// The colours of the keyboard.
inline const QColor kBodyColor{52, 52, 56};
inline const QColor kRingColor{255, 0, 0};
inline const QColor kLegendColor{24, 24, 28};  // on the light grey keys and on the tints

// The finger guide's tint of a key pressed by this finger: Paul Tol's "light" scheme, made for
// areas that carry dark text and told apart with every kind of colour blindness, assigned so
// that neighbouring fingers get the colours that stay furthest apart under each kind; pale grey
// for the thumbs. Invalid for Finger::None.
QColor FingerColor(Finger finger);

// How the keycaps are coloured: grey keys that type and green ones that do not, or each key
// tinted by its finger (keys no finger presses stay green), with the home bumps on F and J.
enum class KeycapTint { Plain, Fingers };

// Draws the keycap with its legends.
void PaintKeycap(QPainter& painter, const KeyShape& cap, KeycapTint tint = KeycapTint::Plain);

// Draws the legends of a character key into rect, in the given colour, with fonts scaled to
// the rectangle's height.
void PaintLegend(QPainter& painter, const KeyLegend& legend, const QRectF& rect,
                 const QColor& color);

}  // namespace orvanta
