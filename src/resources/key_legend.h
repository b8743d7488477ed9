// The small monochrome legend pictures of the character-key buttons (26 x 25 logical pixels).
#pragma once

#include <QImage>
#include <QRect>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

inline constexpr int kLegendWidth = 26;
inline constexpr int kLegendHeight = 25;

// Black legends on white, one bit per pixel, drawn at the device pixel ratio (ratio times as
// many device pixels, with the image's ratio set). key must be a character key.
QImage KeyLegendPicture(const KeyCap& key, qreal ratio = 1);

// The legends of all character keys side by side in one picture, in the order of
// KeyboardLayout(): the drawing tool stores them so.
QImage KeyLegendStrip(qreal ratio = 1);

// Where the legend of the key with this cmdKey index lies in the strip, in logical pixels;
// an empty rectangle for a key without a legend.
QRect LegendStripRect(int keyIndex);

}  // namespace orvanta
