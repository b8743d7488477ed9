// How draw_pictures.cpp stores a picture in the program: the image's own pixel rows, as they
// lie in memory, and its colour table.
#pragma once

#include <QRgb>

#include "resources/packed_picture.h"

namespace orvanta {

struct PrebuiltImage {
  int width = 0;
  int height = 0;
  int bytesPerLine = 0;
  int format = 0;  // a QImage::Format
  const char* bits = nullptr;
  const QRgb* colors = nullptr;
  int colorCount = 0;
};

// Legends are kept by cmdKey index; the highest index is 94.
inline constexpr int kPrebuiltLegendSlots = 95;

// Defined in the generated prebuilt_pictures_data.cpp.
extern const PackedPicture kPrebuiltNormalKeyboard;
extern const PackedPicture kPrebuiltLitKeyboard;
extern const PrebuiltImage kPrebuiltAppIcon32;
extern const PrebuiltImage kPrebuiltAppIcon16;
extern const PrebuiltImage kPrebuiltKeyLegends[kPrebuiltLegendSlots];

}  // namespace orvanta
