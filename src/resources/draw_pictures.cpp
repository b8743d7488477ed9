// Build tool: draws the pictures of the main window once and writes them, with their pixels,
// as a C++ source file that the program compiles in (see prebuilt_pictures.h).
//   orvanta_draw_pictures OUTPUT.cpp
// Runs with QT_QPA_PLATFORM=offscreen; needs the fonts the program uses.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "keyboard/keyboard_layout.h"
#include "resources/app_fonts.h"
#include "resources/app_icon.h"
#include "resources/key_legend.h"
#include "resources/keyboard_pictures.h"
#include "resources/packed_picture.h"
#include "resources/prebuilt_image.h"

namespace {

// Data the first frame does not show (the lit keyboard, the legends of the covered buttons) is
// kept apart, in a section of its own that starts on a fresh 64 KiB boundary: the kernel maps
// the pages around each one a program touches, and the start-up would otherwise bring the cold
// pictures into memory with the data around them.
// (The attribute follows the declarator, where both GCC and Clang take it.)
const char* const kColdSection = " __attribute__((section(\"orvanta_cold_pictures\")))";
const char* const kColdStart = "alignas(65536) ";

// The pixel rows as one string literal of octal escapes, 32 bytes to a line, in an array
// aligned for 32-bit pixels.
void WriteImage(std::ostream& out, const std::string& name, const QImage& image,
                bool cold = false) {
  out << "alignas(16) const char " << name << "Bits[]" << (cold ? kColdSection : "") << " =";
  const auto* bits = reinterpret_cast<const unsigned char*>(image.constBits());
  const auto size = static_cast<size_t>(image.sizeInBytes());
  char escape[5];
  for (size_t i = 0; i < size; ++i) {
    if (i % 32 == 0) out << "\n    \"";
    std::snprintf(escape, sizeof escape, "\\%03o", bits[i]);
    out << escape;
    if (i % 32 == 31 || i + 1 == size) out << '"';
  }
  out << ";\n";
  if (!image.colorTable().isEmpty()) {
    out << "const QRgb " << name << "Colors[] = {";
    for (const QRgb c : image.colorTable()) out << "0x" << std::hex << c << std::dec << "u, ";
    out << "};\n";
  }
}

std::string Record(const std::string& name, const QImage& image) {
  const bool colors = !image.colorTable().isEmpty();
  return "{" + std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", " +
         std::to_string(image.bytesPerLine()) + ", " + std::to_string(int(image.format())) + ", " +
         name + "Bits, " + (colors ? name + "Colors" : "nullptr") + ", " +
         std::to_string(colors ? image.colorTable().size() : 0) + "}";
}

void WriteNamed(std::ostream& out, const std::string& name, const QImage& image) {
  WriteImage(out, name, image);
  out << "const PrebuiltImage " << name << " = " << Record(name, image) << ";\n\n";
}

template <typename T>
void WriteNumbers(std::ostream& out, const char* type, const std::string& name,
                  const std::vector<T>& numbers, const char* alignment = "",
                  const char* section = "") {
  out << alignment << "const " << type << " " << name << "[]" << section << " = {";
  for (size_t i = 0; i < numbers.size(); ++i) {
    out << (i % 8 == 0 ? "\n    " : " ") << "0x" << std::hex << numbers[i] << std::dec << "u,";
  }
  out << "\n};\n";
}

bool WritePacked(std::ostream& out, const std::string& name, const QImage& image,
                 bool cold = false) {
  const std::optional<orvanta::PackedPictureData> packed = orvanta::PackPicture(image);
  if (!packed) {
    std::fprintf(stderr, "%s has too many colours to pack\n", name.c_str());
    return false;
  }
  const char* const section = cold ? kColdSection : "";
  // The first cold array opens the section, so it carries the section's alignment.
  WriteNumbers(out, "QRgb", name + "Palette", packed->palette, cold ? kColdStart : "", section);
  WriteNumbers(out, "uint32_t", name + "RowStarts", packed->rowStarts, "", section);
  WriteNumbers(out, "uint32_t", name + "Runs", packed->runs, "", section);
  out << "const PackedPicture " << name << " = {" << packed->width << ", " << packed->height << ", "
      << name << "Palette, " << name << "RowStarts, " << name << "Runs};\n\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvanta_draw_pictures OUTPUT.cpp\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  orvanta::InstallFontSubstitutes();

  const std::string path = argv[1];
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << "// Written by orvanta_draw_pictures at build time; do not edit.\n"
        << "#include \"resources/prebuilt_image.h\"\n\nnamespace orvanta {\n\n";
    if (!WritePacked(out, "kPrebuiltNormalKeyboard", orvanta::NormalKeyboardPicture()) ||
        !WritePacked(out, "kPrebuiltLitKeyboard", orvanta::LitKeyboardPicture(), true)) {
      return 1;
    }
    WriteNamed(out, "kPrebuiltAppIcon32", orvanta::AppIconImage(32));
    WriteNamed(out, "kPrebuiltAppIcon16", orvanta::AppIconImage(16));

    std::string legends[orvanta::kPrebuiltLegendSlots];
    for (const orvanta::KeyCap& key : orvanta::KeyboardLayout()) {
      if (key.kind != orvanta::KeyKind::Character) continue;
      if (key.index < 0 || key.index >= orvanta::kPrebuiltLegendSlots) {
        std::fprintf(stderr, "key index %d has no legend slot\n", key.index);
        return 1;
      }
      const std::string name = "kLegend" + std::to_string(key.index);
      // Stored in the format of the button's pixmap, which then reads the stored pixels in
      // place instead of keeping a converted copy of each legend.
      const QImage legend = orvanta::KeyLegendPicture(key).convertToFormat(QImage::Format_RGB32);
      WriteImage(out, name, legend, true);
      legends[key.index] = Record(name, legend);
    }
    out << "const PrebuiltImage kPrebuiltKeyLegends[kPrebuiltLegendSlots] = {\n";
    for (const std::string& record : legends)
      out << "    " << (record.empty() ? "{}" : record) << ",\n";
    out << "};\n\n}  // namespace orvanta\n";
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", temp.c_str());
      return 1;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
