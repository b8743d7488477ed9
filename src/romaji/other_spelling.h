// A wrong key that begins another spelling of the kana being typed: "c" where the reading
// spells ち "ti", "h" after the "s" of "si". Such a miss is a spelling the player knows, not a
// slip of the finger, and every spelling can be accepted (どの綴りでも入力できる).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

struct OtherSpelling {
  std::string_view kana;      // "ち"
  std::string_view spelling;  // the spelling the keys begin: "chi"
};

// With the keys of the reading before position `typed` (0-based) accepted, whether `key` begins
// another spelling of the kana that position belongs to; nothing for a reading that composes no
// kana (a Latin word) and for any other wrong key.
std::optional<OtherSpelling> BegunOtherSpelling(std::string_view reading, size_t typed, char key);

}  // namespace orvanta
