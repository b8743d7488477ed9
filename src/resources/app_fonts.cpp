#include "resources/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace orvanta {

void InstallFontSubstitutes() {
  // First choice first; the IPA fonts come from fonts-ipafont-gothic and -mincho. A font that
  // is installed under its own name gets no stand-in, so the windows ask for it directly.
  const auto substitute = [](const char* family, const QStringList& standIns) {
    if (!QFontDatabase::hasFamily(QString::fromUtf8(family))) {
      QFont::insertSubstitutions(QString::fromUtf8(family), standIns);
    }
  };
  substitute(kFontGothic, {"IPAGothic", "IPAexGothic"});
  substitute(kFontPGothic, {"IPAPGothic", "IPAexGothic", "IPAGothic"});
  substitute(kFontMincho, {"IPAMincho", "IPAexMincho"});
  substitute(kFontSerif, {"DejaVu Serif", "Liberation Serif", "IPAMincho"});
}

}  // namespace orvanta
