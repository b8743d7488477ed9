// Build tool: writes the program icon for the menu entry of the installed program, drawn by
// the same code as the window icon, into an icon theme folder:
//   make_icons OUTPUT_DIR ICON_NAME
// gives OUTPUT_DIR/hicolor/NxN/apps/ICON_NAME.png for N = 16 to 256 and
// OUTPUT_DIR/hicolor/scalable/apps/ICON_NAME.svg.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "resources/app_fonts.h"
#include "resources/app_icon.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
// The size of the scalable icon's drawing; 256 gives the letters enough detail.
constexpr int kSvgSize = 256;

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_DIR ICON_NAME\n");
    return 2;
  }
  orvanta::InstallFontSubstitutes();
  const QString root = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (const int size : kSizes) {
    const QString dir = root + QStringLiteral("%1x%1/apps").arg(size);
    const QString path = dir + '/' + name + ".png";
    if (!QDir().mkpath(dir) || !orvanta::AppIconImage(size).save(path, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString dir = root + "scalable/apps";
  const QString path = dir + '/' + name + ".svg";
  if (!QDir().mkpath(dir) || !WriteFile(path, orvanta::AppIconSvg(kSvgSize))) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
