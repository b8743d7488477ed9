// The places the reference windows of the window benchmarks share with the game's window.
#pragma once

#include <QRect>

namespace bench {

// The game's client area: 11415 x 4995 twips at 15 twips to a pixel.
inline constexpr int kWindowWidth = 761;
inline constexpr int kWindowHeight = 333;
// Where the game shows its reading; the key probe watches this area.
inline constexpr QRect kReadingBox(7, 48, 635, 41);

}  // namespace bench
