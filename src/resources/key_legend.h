// The small monochrome legend pictures of the character-key buttons (26 x 25).
#pragma once

#include <QImage>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

inline constexpr int kLegendWidth = 26;
inline constexpr int kLegendHeight = 25;

// Black legends on white, one bit per pixel. key must be a character key.
QImage KeyLegendPicture(const KeyCap& key);

}  // namespace orvanta
