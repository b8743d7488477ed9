// The fonts the windows ask for, and the installed Japanese fonts that stand in for them.
#pragma once

namespace orvanta {

inline constexpr const char* kFontGothic = "ＭＳ ゴシック";     // fixed pitch
inline constexpr const char* kFontPGothic = "ＭＳ Ｐゴシック";  // proportional
inline constexpr const char* kFontMincho = "ＭＳ 明朝";
inline constexpr const char* kFontSerif = "MS Serif";

// Maps the font names above to the IPA fonts (and a serif face) installed on the system.
// Call once after the QApplication exists and before the first window is built; calling it
// again changes nothing.
void InstallFontSubstitutes();

}  // namespace orvanta
