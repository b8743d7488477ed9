// Readings as kana: a romaji reading split into the kana an IME would compose from it, each
// with the letters it was spelled with, and kana spelled back in the preferred spellings.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "romaji/kana_table.h"

namespace orvanta {

struct KanaUnit {
  const KanaEntry* entry;  // the kana and all its spellings
  std::string spelling;    // the letters of the reading that spell it

  std::string_view kana() const { return entry->kana; }
  friend bool operator==(const KanaUnit&, const KanaUnit&) = default;
};

// The kana that the letters at the start of `rest` compose into, the way an IME composes and
// commits: the longest spelling of the table; else a doubled consonant (or "t" before "ch") is
// っ; else "n" before a letter that is neither a vowel, "y" nor "n", or at the very end, is ん.
// `length` gets the number of letters it takes. nullptr when they compose no kana.
const KanaEntry* KanaUnitAt(std::string_view rest, size_t& length);

// Splits a reading into kana units, KanaUnitAt after KanaUnitAt. Nothing when some letters
// compose no kana, such as a Latin word or a consonant without its vowel.
std::optional<std::vector<KanaUnit>> ParseReading(std::string_view reading);

// The kana of the units, one after the other.
std::string KanaOf(std::span<const KanaUnit> units);

// Splits hiragana text into the kana of the table, the longest first (きゃ before き), each
// with its preferred spelling. Nothing when the text holds something else.
std::optional<std::vector<KanaUnit>> UnitsOfKana(std::string_view kana);

// The units spelled as the words files spell them: each kana in its preferred spelling, っ as
// the doubled first letter of the next unit where that letter doubles, ん as a single "n" where
// the next unit allows it.
std::string SpellPreferred(std::span<const KanaUnit> units);

// True when the reading composes completely and is spelled as SpellPreferred spells its kana
// (taken the longest first, so "jixyo" for じょ is not, "jo" is).
bool UsesOnlyPreferredSpellings(std::string_view reading);

}  // namespace orvanta
