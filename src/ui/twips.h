// Layout units of the windows: positions and sizes are given in twips, 15 to a pixel.
#pragma once

#include <QRect>

namespace orvanta {

inline constexpr int kTwipsPerPixel = 15;

// To the nearest pixel.
constexpr int Px(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace orvanta
