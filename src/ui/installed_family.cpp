#include "ui/installed_family.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace orvanta {

QString InstalledFamily(const QString& family) {
  // Only a family found missing has substitutes (InstallFontSubstitutes); the stand-ins are
  // installed under their own names, so the plain list of families tells.
  const QStringList substitutes = QFont::substitutes(family);
  if (substitutes.isEmpty()) return family;
  const QStringList installed = QFontDatabase::families();
  for (const QString& substitute : substitutes) {
    // As the database spells it: the substitution table keeps names in lower case.
    for (const QString& name : installed) {
      if (name.compare(substitute, Qt::CaseInsensitive) == 0) return name;
    }
  }
  return family;
}

}  // namespace orvanta
