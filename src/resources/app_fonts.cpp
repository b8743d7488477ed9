#include "resources/app_fonts.h"

#include <QFont>
#include <QStringList>

namespace orvanta {

void InstallFontSubstitutes() {
  // First choice first; the IPA fonts come from fonts-ipafont-gothic and -mincho.
  QFont::insertSubstitutions(kFontGothic, {"IPAGothic", "IPAexGothic"});
  QFont::insertSubstitutions(kFontPGothic, {"IPAPGothic", "IPAexGothic", "IPAGothic"});
  QFont::insertSubstitutions(kFontMincho, {"IPAMincho", "IPAexMincho"});
  QFont::insertSubstitutions(kFontSerif, {"DejaVu Serif", "Liberation Serif", "IPAMincho"});
}

}  // namespace orvanta
