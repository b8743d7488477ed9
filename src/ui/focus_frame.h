// The focus frame the game's own controls draw where the style draws none: a label that works
// as a button, a colour swatch, the keyboard picture, the text boxes of the main window.
#pragma once

#include <QRect>
#include <QWidget>

class QPainter;
class QPalette;

namespace orvanta {

inline constexpr int kFocusFrameWidth = 3;

// Draws the frame just inside rect: two pixels in the highlight colour with a one-pixel line
// of the base colour inside them, so that it shows on any colour beneath.
void PaintFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

// A focus frame of its own, over a place of its parent: it paints the frame and nothing else,
// lets the mouse through and never takes the focus. Move it with setGeometry.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvanta
