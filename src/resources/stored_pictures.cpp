#include "resources/stored_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "keyboard/keyboard_layout.h"
#include "resources/key_legend.h"
#include "resources/picture_files.h"

namespace orvanta {
namespace {

// The stored pictures a screen of this ratio needs.
std::vector<int> RatiosFor(qreal ratio) {
  if (ratio > 1) return {1, 2};
  return {1};
}

}  // namespace

QImage StoredPicture(const char* name, int ratio) {
  if (std::find(std::begin(kStoredRatios), std::end(kStoredRatios), ratio) ==
      std::end(kStoredRatios)) {
    return {};
  }
  QImage image(QStringLiteral(":/pictures/") + PictureFileName(name, ratio), "PNG");
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage StoredKeyboardPicture(KeyboardPicture which, qreal ratio) {
  const char* name = which == KeyboardPicture::Lit ? kLitKeyboardFile : kKeyboardFile;
  const int stored = ratio > 1 ? 2 : 1;
  const QImage image = StoredPicture(name, stored);
  if (ratio == stored || image.isNull()) return image;
  // Drawn by the painter at exactly the ratio's scale; the last device column and row, which
  // the picture may cover only in part, start as its corner.
  const QSizeF device = image.deviceIndependentSize() * ratio;
  QImage resized(qCeil(device.width()), qCeil(device.height()), image.format());
  resized.setDevicePixelRatio(ratio);
  resized.fill(image.pixel(image.width() - 1, image.height() - 1));
  QPainter painter(&resized);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPointF(0, 0), image);
  return resized;
}

QRect DevicePixels(const QRect& logical, qreal ratio) {
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

QHash<int, QIcon> StoredKeyLegendIcons(qreal ratio) {
  QHash<int, QIcon> icons;
  for (const int stored : RatiosFor(ratio)) {
    const QImage strip = StoredPicture(kKeyLegendsFile, stored);
    for (const KeyCap& key : KeyboardLayout()) {
      const QRect cell = LegendStripRect(key.index);
      if (cell.isEmpty()) continue;
      // A byte a pixel over the legend's two colours: a quarter of the room of the 32-bit
      // pixmap the icon would otherwise convert it to, and painted alike (a 1-bit pixmap
      // would be painted as a mask in the pen's colour).
      QImage legend =
          strip.copy(DevicePixels(cell, stored)).convertToFormat(QImage::Format_Indexed8);
      legend.setDevicePixelRatio(stored);
      icons[key.index].addPixmap(QPixmap::fromImage(legend, Qt::NoFormatConversion));
    }
  }
  return icons;
}

QIcon StoredAppIcon(qreal ratio) {
  QIcon icon;
  for (const char* name : {kAppIcon16File, kAppIcon32File}) {
    for (const int stored : RatiosFor(ratio)) {
      icon.addPixmap(QPixmap::fromImage(StoredPicture(name, stored)));
    }
  }
  return icon;
}

}  // namespace orvanta
