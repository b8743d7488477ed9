// The key to press next, in words, for a player who cannot see the keyboard picture.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// "次のキー: U、左シフト" for "U": the name of the key that types ch, as the keyboard table
// calls it ("スペース" for the space bar), and the Shift key it needs. "次のキー: なし" for the
// empty text and for a character that no key types.
std::string NextKeyWords(std::string_view ch);

}  // namespace orvanta
