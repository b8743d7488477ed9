// The keyboard pictures of the main window, drawn from the key geometry table: the normal
// picture and the lit picture with a red ring on every key the guide can light. Each is drawn
// at a device pixel ratio: 630 x 218 logical pixels, ratio times as many device pixels, with
// the image's device pixel ratio set.
#pragma once

#include <QImage>
#include <QRectF>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// No key lit.
QImage NormalKeyboardPicture(qreal ratio = 1);

// The normal picture with a ring on every character key, the space bar and both Shift keys.
QImage LitKeyboardPicture(qreal ratio = 1);

// The finger guide's pictures: every key tinted by the finger that presses it (KeycapTint::
// Fingers), without and with the rings. On a tinted key the ring is edged in a dark line, so
// that it stands out over any tint for a colour-blind eye as well.
QImage FingerKeyboardPicture(qreal ratio = 1);
QImage FingerLitKeyboardPicture(qreal ratio = 1);

// Where the ring of a key is drawn: well inside the key's rectangle, so that copying the
// rectangle carries the whole ring and nothing of its neighbours.
QRectF RingRect(const KeyArea& area);

}  // namespace orvanta
