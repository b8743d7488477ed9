// Kana in imported text: telling the kinds of characters apart, voiced and plain kana, and a
// reading in kana turned into the keys that type it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/code_points.h"  // IsHiragana, IsKatakana, IsKanji, IsLongVowel, HiraganaOf, ...
#include "common/utf8.h"         // ToHiragana
#include "romaji/romaji_variants.h"

namespace orvanta {

// The voiced kana of a hiragana or katakana (か が, ウ ヴ, ゝ ゞ), its half-voiced one (は ぱ),
// and a voiced or half-voiced kana without its mark (が か, ぱ は); 0 when there is none.
char32_t VoicedKana(char32_t c);
char32_t HalfVoicedKana(char32_t c);
char32_t UnvoicedKana(char32_t c);

// True when the text is kana only (hiragana, katakana, ー), so that it is read as written.
bool IsKanaOnly(std::string_view text);
// True when the text is printable ASCII only (letters, digits, symbols, blanks).
bool IsAsciiOnly(std::string_view text);

// The keys that type a reading given in kana (hiragana or katakana, ー) and ASCII: each kana in
// the spelling the words files use, then the player's chosen variants put in as the words-file
// rewrite puts them, so that a rewrite leaves the result as it is. ゐ and ゑ are typed "wi" and
// "we". ASCII is typed as it stands.
struct TypedReading {
  std::string keys;        // empty when the reading cannot be typed
  std::string untypeable;  // the first character that cannot be typed, when there is one
};
TypedReading KeysOfReading(std::string_view reading,
                           const std::vector<VariantReplacement>& replacements);

// True when KeysOfReading surely types `reading` within `maxKeys` keys: printable ASCII and
// kana that the kana table spells one by one, few enough. False says nothing.
bool SurelyTypeable(std::string_view reading, size_t maxKeys);

}  // namespace orvanta
