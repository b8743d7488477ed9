// Colour values as the settings file holds them: red in the lowest byte, then green, then
// blue; a value with the high bit set names a system colour by the index in its low byte.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace orvanta {

// The colour a value stands for; system colours are taken from the palette.
QColor ColorOfValue(int32_t value, const QPalette& palette);

// The value of a plain colour.
int32_t ValueOfColor(const QColor& color);

}  // namespace orvanta
