/*
 * Encodes an image as PNG through libpng into any QIODevice; the path version opens a file and
 * hands it on. InPngLayout first brings the pixels into a layout whose rows libpng can take as
 * they lie in memory. A libpng error after that, or a short write noticed by WriteToDevice, jumps
 * back into WritePng, which frees the structs and returns false.
 */
#include "resources/png_writer.h"

#include <png.h>

#include <QFile>
#include <vector>

namespace orvanta {
namespace {

void WriteToDevice(png_structp png, png_bytep data, size_t length) {
  auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
  if (device->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
    // Does not return: it jumps to the setjmp in WritePng.
    png_error(png, "write failed");
  }
}

// Replaces libpng's default flush, which would take the device pointer for a FILE.
void Flush(png_structp) {}

struct PngRows {
  QImage image;  // in the pixel layout of the PNG colour type
  int colourType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
};

PngRows InPngLayout(const QImage& image) {
  // Format_Mono holds the leftmost pixel in a byte's highest bit, as PNG does, so these rows need
  // no conversion.
  if (image.format() == QImage::Format_Mono) return {image, PNG_COLOR_TYPE_PALETTE, 1};
  if (image.hasAlphaChannel()) {
    return {image.convertToFormat(QImage::Format_RGBA8888), PNG_COLOR_TYPE_RGB_ALPHA, 8};
  }
  return {image.convertToFormat(QImage::Format_RGB888), PNG_COLOR_TYPE_RGB, 8};
}

}  // namespace

bool WritePng(const QImage& image, const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && WritePng(image, file) &&
         file.flush();
}

bool WritePng(const QImage& image, QIODevice& device) {
  if (image.isNull()) return false;
  const PngRows rows = InPngLayout(image);

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Covers both failures, as libpng accepts a null png here.
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports a failure by jumping back here; nothing below owns anything but png, info
  // and the palette, which outlive the jump.
  std::vector<png_color> palette;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &device, WriteToDevice, Flush);
  png_set_IHDR(png, info, png_uint_32(rows.image.width()), png_uint_32(rows.image.height()),
               rows.bitDepth, rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (rows.colourType == PNG_COLOR_TYPE_PALETTE) {
    // The table's order must be kept, because the pixel bits are indices into it.
    for (const QRgb colour : rows.image.colorTable()) {
      palette.push_back(
          {png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))});
    }
    png_set_PLTE(png, info, palette.data(), int(palette.size()));
  }
  png_set_pHYs(png, info, png_uint_32(image.dotsPerMeterX()), png_uint_32(image.dotsPerMeterY()),
               PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  // Everything set above must be in place by now, since this writes the chunks that precede the
  // pixels.
  png_write_info(png, info);
  for (int y = 0; y < rows.image.height(); ++y) {
    png_write_row(png, rows.image.constScanLine(y));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace orvanta
