// The romaji variants the player can choose for 21 kana, the click cycling of a key label
// and the replacement of one variant by another inside a reading. The entries come from the
// kana table: the kana it offers to the settings dialog, their choices and preferred spellings.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "romaji/kana_table.h"

namespace orvanta {

struct VariantEntry {
  int index;                 // place in the array of chosen variants ("Key" + index + 1)
  std::string_view kana;     // shown to the player only
  std::string_view initial;  // the variant shown before the settings are loaded
  std::span<const std::string_view> choices;  // the alternatives in order, from the kana table
};

// The 21 entries in index order.
const std::array<VariantEntry, kVariantCount>& VariantTable();

// The caption a key label shows after a click: the alternative after `caption`, the first
// one after the last, and the first one when `caption` is none of them.
std::string NextVariant(std::string_view caption, std::span<const std::string_view> choices);

// The variant used for entry `index`: `stored` when it is one of the entry's alternatives,
// otherwise (the "Err" of a missing setting, a hand edit) the entry's initial variant.
std::string UsableVariant(int index, std::string_view stored);

// UsableVariant of every entry; entries missing from `stored` get their initial variant.
std::vector<std::string> UsableVariants(const std::vector<std::string>& stored);

// One replacement a rewrite applies to every reading.
struct VariantReplacement {
  std::string from, to;
  // Texts after which `from` is the tail of another kana's spelling that replacing it would
  // break, such as the "s" of "shu" or the "d" of "dhu" before "hu": such occurrences stay.
  std::vector<std::string> spared;
};

// The replacement of `from` by `to` with the texts it spares, taken from the kana table.
VariantReplacement MakeReplacement(std::string_view from, std::string_view to);

// `reading` with every occurrence of `from` replaced by `to`. A letter doubled before the
// occurrence (small tsu) becomes the first letter of `to`; an occurrence that is the tail of
// another kana's spelling ("hu" in "shu", "chu", "thu", "dhu") stays. One pass over the
// reading, so this ends for any arguments and takes time in proportion to the reading; an
// empty `from` changes nothing.
std::string ReplaceVariant(std::string_view reading, std::string_view from, std::string_view to);

// The same with a replacement made beforehand.
std::string ReplaceVariant(std::string_view reading, const VariantReplacement& replacement);

// The replacements that bring a reading to the chosen variants, in the order they are
// applied: entry by entry, every alternative that is not the entry's chosen variant.
// `chosen` goes through UsableVariants first.
std::vector<VariantReplacement> ReplacementsFor(const std::vector<std::string>& chosen);

// Applies the replacements to `reading` one after the other.
void ApplyReplacements(std::string& reading, const std::vector<VariantReplacement>& replacements);

}  // namespace orvanta
