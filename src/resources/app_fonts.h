// The fonts the windows ask for, and the installed Japanese fonts that stand in for them.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace orvanta {

inline constexpr const char* kFontGothic = "ＭＳ ゴシック";     // fixed pitch
inline constexpr const char* kFontPGothic = "ＭＳ Ｐゴシック";  // proportional
inline constexpr const char* kFontMincho = "ＭＳ 明朝";
inline constexpr const char* kFontSerif = "MS Serif";

// Maps the font names above to the IPA fonts (and a serif face) installed on the system.
// Call once after the QApplication exists and before the first window is built; calling it
// again changes nothing.
void InstallFontSubstitutes();

// The Debian packages of the Japanese fonts that the windows need and that none of the
// installed font families (QFontDatabase::families()) stands in for: "fonts-ipafont-gothic",
// "fonts-ipafont-mincho", each once. Empty when the windows have their fonts, under their own
// names or as a stand-in.
std::vector<std::string> MissingFontPackages(const QStringList& installedFamilies);

}  // namespace orvanta
