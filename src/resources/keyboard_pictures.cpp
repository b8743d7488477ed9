/*
 * Paints the whole keyboard cap by cap, in the plain or the finger tint. Each lit picture starts
 * from its unlit twin and adds rings over it, so that the two agree wherever no ring lies. Both
 * kinds of ring take their place from RingRect.
 */
#include "resources/keyboard_pictures.h"

#include <QPainter>

#include "resources/keycap_painter.h"

namespace orvanta {
namespace {

constexpr qreal kRingWidth = 3;
constexpr qreal kRingEdgeWidth = 1;
const QColor kRingEdgeColor{20, 0, 0};

bool CanBeLit(KeyKind kind) { return kind != KeyKind::Other; }

QImage KeyboardPicture(qreal ratio, KeycapTint tint) {
  QImage image(QSize(kKeyboardWidth, kKeyboardHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kBodyColor);
  QPainter painter(&image);
  for (const KeyShape& cap : KeyShapes()) PaintKeycap(painter, cap, tint);
  return image;
}

}  // namespace

QRectF RingRect(const KeyArea& area) {
  // The pen lies half on each side of its path, so 3 pixels in with a 3-pixel pen leaves 1.5
  // pixels free inside the key's edge.
  const qreal inset = kRingWidth;  // half the pen, antialiasing and a pixel of air
  return QRectF(area.Left, area.Top, area.Width, area.Height)
      .adjusted(inset, inset, -inset, -inset);
}

QImage NormalKeyboardPicture(qreal ratio) { return KeyboardPicture(ratio, KeycapTint::Plain); }

QImage LitKeyboardPicture(qreal ratio) {
  QImage image = NormalKeyboardPicture(ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kRingColor, kRingWidth));
  painter.setBrush(Qt::NoBrush);
  for (const KeyCap& key : KeyboardLayout()) {
    if (CanBeLit(key.kind)) painter.drawEllipse(RingRect(key.area));
  }
  return image;
}

QImage FingerKeyboardPicture(qreal ratio) { return KeyboardPicture(ratio, KeycapTint::Fingers); }

QImage FingerLitKeyboardPicture(qreal ratio) {
  QImage image = FingerKeyboardPicture(ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const KeyCap& key : KeyboardLayout()) {
    if (!CanBeLit(key.kind)) continue;
    // The same ring on a dark line half a pixel in from where the plain ring's edge lies.
    const QRectF ring = RingRect(key.area).adjusted(0.5, 0.5, -0.5, -0.5);
    // Dark first, red over it: the dark pen is 3 + 2 = 5 wide, so 1 pixel of it shows on either
    // side, and its outer edge stays 3.5 - 2.5 = 1 pixel inside the key.
    painter.setPen(QPen(kRingEdgeColor, kRingWidth + 2 * kRingEdgeWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(kRingColor, kRingWidth));
    painter.drawEllipse(ring);
  }
  return image;
}

}  // namespace orvanta
