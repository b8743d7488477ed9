// The finger guide's name of a finger, as the main window shows it under the keyboard: the
// name in dark text on the finger's tint, framed, as a picture drawn at the window's device
// pixel ratio. Painted as a picture, a change of finger costs the window a copy of pixels
// rather than laying the text out again at every key.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// size logical pixels, ratio times as many device pixels, with the image's ratio set; the name
// left-aligned after indent pixels, in font. A null image for Finger::None.
QImage FingerChip(Finger finger, const QSize& size, const QFont& font, int indent, qreal ratio);

}  // namespace orvanta
