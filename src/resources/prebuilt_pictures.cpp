/*
 * Hands out the pictures built into the program. The keyboards are unpacked into new images at
 * each call, while legends and icons are wrapped by Wrap, whose images read the stored rows in
 * place.
 */
#include "resources/prebuilt_pictures.h"

#include <QList>
#include <QPixmap>

#include "resources/prebuilt_image.h"

namespace orvanta {
namespace {

QImage Wrap(const PrebuiltImage& stored) {
  // A slot without pixels gives a null image.
  if (!stored.bits) return {};
  // This constructor copies no pixels, so the stored rows must outlive the image. As they are
  // passed as const, changing the image's pixels makes it copy them first.
  QImage image(reinterpret_cast<const uchar*>(stored.bits), stored.width, stored.height,
               stored.bytesPerLine, static_cast<QImage::Format>(stored.format));
  if (stored.colorCount > 0) {
    image.setColorTable(QList<QRgb>(stored.colors, stored.colors + stored.colorCount));
  }
  return image;
}

}  // namespace

const PackedPicture& PrebuiltNormalKeyboard() { return kPrebuiltNormalKeyboard; }

const PackedPicture& PrebuiltLitKeyboard() { return kPrebuiltLitKeyboard; }

QImage PrebuiltNormalKeyboardPicture() { return UnpackPicture(kPrebuiltNormalKeyboard); }

QImage PrebuiltLitKeyboardPicture() { return UnpackPicture(kPrebuiltLitKeyboard); }

QImage PrebuiltKeyLegendPicture(int keyIndex) {
  if (keyIndex < 0 || keyIndex >= kPrebuiltLegendSlots) return {};
  return Wrap(kPrebuiltKeyLegends[keyIndex]);
}

QImage PrebuiltAppIconImage(int size) {
  if (size == 32) return Wrap(kPrebuiltAppIcon32);
  if (size == 16) return Wrap(kPrebuiltAppIcon16);
  return {};
}

QIcon PrebuiltAppIcon() {
  QIcon icon;
  for (const int size : {32, 16}) icon.addPixmap(QPixmap::fromImage(PrebuiltAppIconImage(size)));
  return icon;
}

}  // namespace orvanta
