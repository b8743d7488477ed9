/*
 * Packs an image into runs of equal colour over a palette and unpacks any rectangle of it.
 * PackPicture notes where each row's runs begin, so UnpackPicture can go straight to the wanted
 * rows and walk their runs from the left. A run never goes on into the next row.
 */
#include "resources/packed_picture.h"

#include <QHash>
#include <algorithm>

namespace orvanta {
namespace {

// The length has 16 bits, so a longer stretch is split: 70000 equal pixels become runs of 65535
// and 4465.
constexpr int kMaxRunLength = 0xffff;

uint32_t Run(int length, int colourIndex) {
  return (static_cast<uint32_t>(length) << 16) | static_cast<uint32_t>(colourIndex);
}
int RunLength(uint32_t run) { return static_cast<int>(run >> 16); }
int RunColour(uint32_t run) { return static_cast<int>(run & 0xffff); }

}  // namespace

PackedPicture PackedPictureData::View() const {
  return {width, height, palette.data(), rowStarts.data(), runs.data()};
}

std::optional<PackedPictureData> PackPicture(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  PackedPictureData packed;
  packed.width = pixels.width();
  packed.height = pixels.height();
  QHash<QRgb, int> indexOf;
  packed.rowStarts.reserve(static_cast<size_t>(packed.height) + 1);
  for (int y = 0; y < packed.height; ++y) {
    packed.rowStarts.push_back(static_cast<uint32_t>(packed.runs.size()));
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < packed.width;) {
      const QRgb colour = row[x];
      int length = 1;
      while (x + length < packed.width && row[x + length] == colour && length < kMaxRunLength) {
        ++length;
      }
      auto found = indexOf.constFind(colour);
      if (found == indexOf.cend()) {
        // Tested before the palette grows, so the highest index is 65535 and fits the run's lower
        // 16 bits.
        if (packed.palette.size() == kMaxPackedColours) return std::nullopt;
        found = indexOf.insert(colour, static_cast<int>(packed.palette.size()));
        packed.palette.push_back(colour);
      }
      packed.runs.push_back(Run(length, *found));
      x += length;
    }
  }
  // The end mark: a row's runs stop where the next row's begin, and the last row needs that bound
  // too.
  packed.rowStarts.push_back(static_cast<uint32_t>(packed.runs.size()));
  return packed;
}

QImage UnpackPicture(const PackedPicture& picture, const QRect& area) {
  const QRect part = area.intersected(QRect(QPoint(0, 0), picture.Size()));
  if (part.isEmpty()) return {};
  QImage image(part.size(), QImage::Format_RGB32);
  for (int y = part.top(); y <= part.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y - part.top()));
    int x = 0;
    for (uint32_t i = picture.rowStarts[y]; i < picture.rowStarts[y + 1] && x <= part.right();
         ++i) {
      // x and end count from the picture's left edge, end being one past the run. For a part of
      // columns 10 to 19, a run over columns 5 to 12 gives from = 10 and to = 13, and fills out[0]
      // to out[2].
      const int end = x + RunLength(picture.runs[i]);
      const int from = std::max(x, part.left());
      const int to = std::min(end, part.right() + 1);
      if (from < to) {
        std::fill(out + (from - part.left()), out + (to - part.left()),
                  picture.palette[RunColour(picture.runs[i])]);
      }
      x = end;
    }
  }
  return image;
}

QImage UnpackPicture(const PackedPicture& picture) {
  return UnpackPicture(picture, QRect(QPoint(0, 0), picture.Size()));
}

}  // namespace orvanta
