/*
 * Paints a finger's name on its tint inside a one-pixel frame, working in logical pixels that the
 * image's ratio scales to device pixels.
 */
#include "resources/finger_chip.h"

#include <QPainter>
#include <QString>

#include "resources/keycap_painter.h"

namespace orvanta {

QImage FingerChip(Finger finger, const QSize& size, const QFont& font, int indent, qreal ratio) {
  if (finger == Finger::None) return {};
  QImage chip(size * ratio, QImage::Format_RGB32);
  chip.setDevicePixelRatio(ratio);
  chip.fill(kLegendColor);  // the frame, one logical pixel round the tint
  QPainter painter(&chip);
  painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), FingerColor(finger));
  painter.setPen(kLegendColor);
  const std::string_view name = FingerName(finger);
  painter.setFont(font);
  // The box gives up indent on its left only: 100 wide with indent 6 leaves 94, ending at the
  // chip's right edge.
  painter.drawText(QRect(QPoint(indent, 0), size - QSize(indent, 0)),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return chip;
}

}  // namespace orvanta
