#include "window/style_pictures.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QStringList>

namespace orvanta {

void PreloadStylePictures() {
  // The platform plugin is loaded by now; no plugin is needed to read a PNG.
  const QStringList pluginPaths = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  // Cached under the file's name, where the style looks first.
  QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
  QCoreApplication::setLibraryPaths(pluginPaths);
}

}  // namespace orvanta
