// A picture kept as runs of equal pixels over a colour table: the keyboard pictures are mostly
// flat colour, so they take a fifth of their pixels' room this way. Any part can be unpacked on
// its own, so a window paints or copies a part without unpacking the whole picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvanta {

// A packed picture as it lies in memory (built in, or held by PackedPictureData). Each run is
// (length << 16) | colour index; row y's runs are runs[rowStarts[y]] to runs[rowStarts[y+1]-1]
// and cover its width exactly.
struct PackedPicture {
  int width = 0;
  int height = 0;
  const QRgb* palette = nullptr;
  const uint32_t* rowStarts = nullptr;  // height + 1 entries
  const uint32_t* runs = nullptr;

  QSize Size() const { return {width, height}; }
};

// A packed picture that owns its arrays.
struct PackedPictureData {
  int width = 0;
  int height = 0;
  std::vector<QRgb> palette;
  std::vector<uint32_t> rowStarts;
  std::vector<uint32_t> runs;

  PackedPicture View() const;
};

inline constexpr int kMaxPackedColours = 1 << 16;

// The opaque pixels of image, packed; nothing when it has more than kMaxPackedColours colours.
std::optional<PackedPictureData> PackPicture(const QImage& image);

// The part area of the picture (clipped to it) as an RGB32 image.
QImage UnpackPicture(const PackedPicture& picture, const QRect& area);
QImage UnpackPicture(const PackedPicture& picture);

}  // namespace orvanta
