#include "resources/key_legend.h"

#include <QPainter>

#include "resources/keycap_painter.h"

namespace orvanta {

QImage KeyLegendPicture(const KeyCap& key) {
  // Drawn in grey levels, then cut to one bit: the painter cannot draw on 1-bit images.
  QImage image(kLegendWidth, kLegendHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    PaintLegend(painter, LegendOf(key), QRectF(0, 0, kLegendWidth, kLegendHeight), Qt::black);
  }
  return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

}  // namespace orvanta
