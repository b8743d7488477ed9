/*
 * Draws the legends of the character keys as black-on-white bitmaps, singly or side by side in a
 * strip. LegendStripRect finds a key's place by counting the character keys before it in
 * KeyboardLayout(), and KeyLegendStrip draws at the places it gives, so drawing and lookup share
 * one order.
 */
#include "resources/key_legend.h"

#include <QPainter>

#include "resources/keycap_painter.h"

namespace orvanta {
namespace {

bool HasLegend(const KeyCap& key) { return key.kind == KeyKind::Character; }

}  // namespace

QImage KeyLegendPicture(const KeyCap& key, qreal ratio) {
  // Drawn in grey levels, then cut to one bit: the painter cannot draw on 1-bit images.
  QImage image(QSize(kLegendWidth, kLegendHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // PaintLegend reads this hint back and then picks unsmoothed, fully hinted fonts without bold,
    // which suit the cut to one bit.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    PaintLegend(painter, LegendOf(key), QRectF(0, 0, kLegendWidth, kLegendHeight), Qt::black);
  }
  return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

QImage KeyLegendStrip(qreal ratio) {
  int count = 0;
  for (const KeyCap& key : KeyboardLayout()) count += HasLegend(key);
  QImage strip(QSize(kLegendWidth * count, kLegendHeight) * ratio, QImage::Format_RGB32);
  strip.setDevicePixelRatio(ratio);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  for (const KeyCap& key : KeyboardLayout()) {
    if (HasLegend(key)) {
      painter.drawImage(LegendStripRect(key.index).topLeft(), KeyLegendPicture(key, ratio));
    }
  }
  painter.end();
  return strip.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

QRect LegendStripRect(int keyIndex) {
  int position = 0;
  for (const KeyCap& key : KeyboardLayout()) {
    if (!HasLegend(key)) continue;
    if (key.index == keyIndex) {
      // The third character key lies at x = 2 * 26 = 52, whatever its cmdKey index.
      return QRect(position * kLegendWidth, 0, kLegendWidth, kLegendHeight);
    }
    ++position;
  }
  return {};
}

}  // namespace orvanta
