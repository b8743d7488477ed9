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

// The ratios an icon holds pictures for on a screen of this ratio: 1, and 2 as well above 1
// (the window may move to a screen of another ratio). At a ratio between 1 and 2, Qt 6.4's icon
// paints its 1x picture enlarged rather than the 2x one reduced, so such a ratio gets a picture
// of its own, resized from 2x.
std::vector<qreal> RatiosFor(qreal ratio) {
  if (ratio <= 1) return {1};
  if (ratio == 2) return {1, 2};
  return {1, 2, ratio};
}

// The picture drawn by the painter at exactly the ratio's scale (as it is at its own ratio).
// The last device column and row, which the picture may cover only in part, start as its
// corner.
QImage Resized(const QImage& image, qreal ratio) {
  if (image.isNull() || image.devicePixelRatio() == ratio) return image;
  const QSizeF device = image.deviceIndependentSize() * ratio;
  QImage resized(
      qCeil(device.width()), qCeil(device.height()),
      image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  resized.setDevicePixelRatio(ratio);
  resized.fill(image.pixelColor(image.width() - 1, image.height() - 1));
  QPainter painter(&resized);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPointF(0, 0), image);
  return resized;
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

QImage StoredPictureAt(const char* name, qreal ratio) {
  return Resized(StoredPicture(name, ratio > 1 ? 2 : 1), ratio);
}

QImage StoredKeyboardPicture(KeyboardPicture which, qreal ratio, bool byFinger) {
  const bool lit = which == KeyboardPicture::Lit;
  if (byFinger) return StoredPictureAt(lit ? kFingerLitKeyboardFile : kFingerKeyboardFile, ratio);
  return StoredPictureAt(lit ? kLitKeyboardFile : kKeyboardFile, ratio);
}

QRect DevicePixels(const QRect& logical, qreal ratio) {
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

QHash<int, QIcon> StoredKeyLegendIcons(qreal ratio) {
  QHash<int, QIcon> icons;
  const QImage strips[] = {StoredPicture(kKeyLegendsFile, 1),
                           ratio > 1 ? StoredPicture(kKeyLegendsFile, 2) : QImage()};
  for (const qreal stored : RatiosFor(ratio)) {
    const QImage& strip = strips[stored > 1 ? 1 : 0];
    for (const KeyCap& key : KeyboardLayout()) {
      const QRect cell = LegendStripRect(key.index);
      if (cell.isEmpty()) continue;
      QImage legend = strip.copy(DevicePixels(cell, strip.devicePixelRatio()));
      legend.setDevicePixelRatio(strip.devicePixelRatio());
      // A byte a pixel: a quarter of the room of the 32-bit pixmap the icon would otherwise
      // convert it to, and painted alike (a 1-bit pixmap would be painted as a mask in the
      // pen's colour). At a ratio between, grey levels (Qt 6.4 crashed resizing an indexed
      // picture of many greys), cut to the size the icon asks for, so that it is not resized
      // again.
      if (stored != strip.devicePixelRatio()) {
        legend = Resized(legend, stored)
                     .copy(QRect(QPoint(0, 0), QSize(kLegendWidth, kLegendHeight) * stored))
                     .convertToFormat(QImage::Format_Grayscale8);
      } else {
        legend = legend.convertToFormat(QImage::Format_Indexed8);
      }
      legend.setDevicePixelRatio(stored);
      icons[key.index].addPixmap(QPixmap::fromImage(legend, Qt::NoFormatConversion));
    }
  }
  return icons;
}

QIcon StoredAppIcon(qreal ratio) {
  QIcon icon;
  for (const char* name : {kAppIcon16File, kAppIcon32File}) {
    for (const qreal stored : RatiosFor(ratio)) {
      icon.addPixmap(QPixmap::fromImage(StoredPictureAt(name, stored)));
    }
  }
  return icon;
}

}  // namespace orvanta
