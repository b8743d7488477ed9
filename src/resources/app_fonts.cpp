#include "resources/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace orvanta {
namespace {

// The installed fonts that stand in for a font name of the windows, first choice first, and
// the Debian package that brings the first (none where any Latin font will do). The IPA fonts
// come from fonts-ipafont-gothic and -mincho.
struct StandIn {
  const char* family;
  QStringList standIns;
  const char* package;
};

const std::vector<StandIn>& StandIns() {
  static const std::vector<StandIn> standIns = {
      {kFontGothic, {"IPAGothic", "IPAexGothic"}, "fonts-ipafont-gothic"},
      {kFontPGothic, {"IPAPGothic", "IPAexGothic", "IPAGothic"}, "fonts-ipafont-gothic"},
      {kFontMincho, {"IPAMincho", "IPAexMincho"}, "fonts-ipafont-mincho"},
      {kFontSerif, {"DejaVu Serif", "Liberation Serif", "IPAMincho"}, nullptr},
  };
  return standIns;
}

}  // namespace

void InstallFontSubstitutes() {
  // A font that is installed under its own name gets no stand-in, so the windows ask for it
  // directly.
  for (const StandIn& s : StandIns()) {
    if (!QFontDatabase::hasFamily(QString::fromUtf8(s.family))) {
      QFont::insertSubstitutions(QString::fromUtf8(s.family), s.standIns);
    }
  }
}

std::vector<std::string> MissingFontPackages(const QStringList& installedFamilies) {
  std::vector<std::string> missing;
  for (const StandIn& s : StandIns()) {
    if (s.package == nullptr) continue;
    const bool found =
        installedFamilies.contains(QString::fromUtf8(s.family), Qt::CaseInsensitive) ||
        std::any_of(s.standIns.begin(), s.standIns.end(), [&](const QString& f) {
          return installedFamilies.contains(f, Qt::CaseInsensitive);
        });
    if (!found && std::find(missing.begin(), missing.end(), s.package) == missing.end()) {
      missing.emplace_back(s.package);
    }
  }
  return missing;
}

}  // namespace orvanta
