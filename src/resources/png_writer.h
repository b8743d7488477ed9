// Writes the drawn pictures as PNG files that are quick to read at start: rows stored without
// a PNG filter and packed with zlib's best compression. The toolkit's own writer picks a
// filter for each row, mostly Paeth, whose undoing made reading the keyboard 2.5 times as slow
// and the file a fifth larger.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

namespace orvanta {

// A 1-bit picture with its two colours as a palette, an opaque one as RGB, any other as RGBA;
// its dots per metre as the pHYs chunk. False when the file cannot be written.
bool WritePng(const QImage& image, const QString& path);
bool WritePng(const QImage& image, QIODevice& device);

}  // namespace orvanta
