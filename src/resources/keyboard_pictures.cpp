/*
 * Paints the whole keyboard on a body-coloured ground, and a lit version that starts from the same
 * pixels and adds the rings. The two pictures differ in nothing else, so a key's rectangle can be
 * copied from one over the other.
 */
#include "resources/keyboard_pictures.h"

#include <QPainter>

#include "resources/keycap_painter.h"

namespace orvanta {
namespace {

constexpr qreal kRingWidth = 3;

bool CanBeLit(KeyKind kind) { return kind != KeyKind::Other; }

}  // namespace

QRectF RingRect(const KeyArea& area) {
  // The pen reaches 1.5 beyond the ellipse, so 1.5 stays free inside the key's edge.
  const qreal inset = kRingWidth;  // half the pen, antialiasing and a pixel of air
  return QRectF(area.Left, area.Top, area.Width, area.Height)
      .adjusted(inset, inset, -inset, -inset);
}

QImage NormalKeyboardPicture(qreal ratio) {
  QImage image(QSize(kKeyboardWidth, kKeyboardHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kBodyColor);
  QPainter painter(&image);
  for (const KeyShape& cap : KeyShapes()) PaintKeycap(painter, cap);
  return image;
}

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

}  // namespace orvanta
