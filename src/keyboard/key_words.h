// The key to press next, in words, for a player who cannot see the keyboard picture.
#pragma once

#include <string>
#include <string_view>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// "次のキー: U、左シフト" for "U": the name of the key that types ch, as the keyboard table
// calls it ("スペース" for the space bar), and the Shift key it needs. "次のキー: なし" for the
// empty text and for a character that no key types.
std::string NextKeyWords(std::string_view ch);

// Kana input: "次のキー: っ (Z)、右シフト" for the stroke of っ, the kana the stroke types before
// the key's name. "次のキー: なし" for no stroke.
std::string NextKeyWords(const KeyStroke& stroke);

// The same for a stroke, with the kana the stroke types (kana input) when kana is set, and with
// the finger that presses the key after its name when finger is set: "次のキー: F (左手人差し指)",
// "次のキー: っ (Z、左手小指)、右シフト".
struct KeyWording {
  bool kana = false;
  bool finger = false;
};
std::string NextKeyWords(const KeyStroke& stroke, KeyWording wording);

}  // namespace orvanta
