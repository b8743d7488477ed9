// Colour values of the settings (24-bit RGB with red in the low byte; with the high bit set,
// a system colour by its index in the low byte) as Qt colours.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace orvanta {

// System colours are taken from palette.
QColor ToQColor(int32_t colorValue, const QPalette& palette);

}  // namespace orvanta
