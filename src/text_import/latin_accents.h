// Latin letters with accents written in ASCII, a mark after its letter: cafe' for café, ` ' ^ :
// ~ for grave, acute, circumflex, diaeresis and tilde, & for a ring (a&) and the ligatures
// (ae& oe& s&), , for a cedilla, / for a stroke, _ for a macron, !@ and ?@ for ¡ and ¿.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

struct AccentedLatin {
  std::string text;     // the letters with their accents (UTF-8)
  std::string letters;  // the same letters without them, in ASCII: what the player types
};

// The letters of ASCII text written so; nothing when `text` is not printable ASCII or holds
// no letter.
std::optional<AccentedLatin> ComposeAccents(std::string_view text);

}  // namespace orvanta
