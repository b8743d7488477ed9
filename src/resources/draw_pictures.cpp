// Build tool: draws the pictures of the windows from the key table and writes them as PNG
// files at 1x and 2x device pixels (picture_files.h, png_writer.h), which the build compiles into
// the program as a resource:
//   orvanta_draw_pictures OUTPUT_DIR NAME...
// The NAMEs are the pictures the build expects; the tool refuses to run when they are not
// exactly the ones it draws and the program reads, so that the lists cannot drift apart.
// Runs with QT_QPA_PLATFORM=offscreen; needs the fonts the program uses.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "resources/app_fonts.h"
#include "resources/app_icon.h"
#include "resources/key_legend.h"
#include "resources/keyboard_pictures.h"
#include "resources/picture_files.h"
#include "resources/png_writer.h"

namespace {

using Drawing = std::function<QImage(qreal ratio)>;

std::map<std::string, Drawing> Drawings() {
  using namespace orvanta;
  return {
      {kKeyboardFile, [](qreal r) { return NormalKeyboardPicture(r); }},
      {kLitKeyboardFile, [](qreal r) { return LitKeyboardPicture(r); }},
      {kFingerKeyboardFile, [](qreal r) { return FingerKeyboardPicture(r); }},
      {kFingerLitKeyboardFile, [](qreal r) { return FingerLitKeyboardPicture(r); }},
      {kKeyLegendsFile, [](qreal r) { return KeyLegendStrip(r); }},
      {kAppIcon16File, [](qreal r) { return AppIconImage(16, r); }},
      {kAppIcon32File, [](qreal r) { return AppIconImage(32, r); }},
  };
}

// Written under a temporary name and then renamed, so that an interrupted build leaves no
// half-written picture behind.
bool Save(const QImage& image, const QString& path) {
  const QString temp = path + ".tmp";
  QFile::remove(path);
  return orvanta::WritePng(image, temp) && QFile::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: orvanta_draw_pictures OUTPUT_DIR NAME...\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  orvanta::InstallFontSubstitutes();

  const std::map<std::string, Drawing> drawings = Drawings();
  const std::set<std::string> asked(argv + 2, argv + argc);
  std::set<std::string> drawn;
  for (const auto& [name, draw] : drawings) drawn.insert(name);
  const std::set<std::string> read(std::begin(orvanta::kPictureFiles),
                                   std::end(orvanta::kPictureFiles));
  if (asked != drawn || read != drawn) {
    std::fprintf(stderr,
                 "orvanta_draw_pictures: the build asks for other pictures than it draws\n");
    return 2;
  }

  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "orvanta_draw_pictures: cannot make %s\n", qPrintable(dir));
    return 1;
  }
  for (const auto& [name, draw] : drawings) {
    for (const int ratio : orvanta::kStoredRatios) {
      const QString path = dir + '/' + orvanta::PictureFileName(name.c_str(), ratio);
      if (!Save(draw(ratio), path)) {
        std::fprintf(stderr, "orvanta_draw_pictures: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
