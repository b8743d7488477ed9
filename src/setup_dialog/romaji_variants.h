// The romaji variants the player can choose for 21 kana, the click cycling of a key label
// and the replacement of one variant by another inside a reading.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct VariantEntry {
  int index;                      // place in the array of chosen variants ("Key" + index + 1)
  std::string_view kana;          // shown to the player only
  std::string_view initial;       // the variant shown before the settings are loaded
  std::string_view alternatives;  // the variants, comma-separated, no blanks
};

inline constexpr int kVariantCount = 21;

inline constexpr std::array<VariantEntry, kVariantCount> kVariantTable = {{
    {0, "し", "si", "si,shi"},          {1, "ち", "ti", "ti,chi"},
    {2, "つ", "tu", "tu,tsu"},          {3, "ふ", "fu", "fu,hu"},
    {4, "じ", "ji", "ji,zi"},           {5, "じゃ", "ja", "ja,zya"},
    {6, "じぃ", "jyi", "jyi,zyi"},      {7, "じゅ", "ju", "ju,zyu"},
    {8, "じぇ", "je", "je,zye"},        {9, "じょ", "jo", "jo,zyo"},
    {10, "しゃ", "sya", "sya,sha"},     {11, "しゅ", "syu", "syu,shu"},
    {12, "しぇ", "sye", "sye,she"},     {13, "しょ", "syo", "syo,sho"},
    {14, "ちゃ", "cha", "cha,cya,tya"}, {15, "ちぃ", "tyi", "cyi,tyi"},
    {16, "ちゅ", "chu", "chu,cyu,tyu"}, {17, "ちぇ", "che", "che,cye,tye"},
    {18, "ちょ", "cho", "cho,cyo,tyo"}, {19, "ふぃ", "fi", "fi,fyi"},
    {20, "ふぇ", "fe", "fe,fye"},
}};

// The alternatives of an alternatives text in order, up to the first empty field.
std::vector<std::string> Alternatives(std::string_view alternatives);

// The caption a key label shows after a click: the alternative after `caption`, the first
// one after the last, and the first one when `caption` is none of them.
std::string NextVariant(std::string_view caption, std::string_view alternatives);

// The variant used for entry `index`: `stored` when it is one of the entry's alternatives,
// otherwise (the "Err" of a missing setting, a hand edit) the entry's initial variant.
std::string UsableVariant(int index, std::string_view stored);

// UsableVariant of every entry; entries missing from `stored` get their initial variant.
std::vector<std::string> UsableVariants(const std::vector<std::string>& stored);

// `reading` with every occurrence of `from` replaced by `to`. A letter doubled before the
// occurrence (small tsu) becomes the first letter of `to`; "hu" right after "c" or "s" is the
// tail of "chu" or "shu" and stays. The search goes on after each inserted text, so this ends
// for any arguments; an empty `from` changes nothing.
std::string ReplaceVariant(std::string_view reading, std::string_view from, std::string_view to);

// ReplaceVariant on `reading` in place; true when something changed.
bool ReplaceVariantInPlace(std::string& reading, std::string_view from, std::string_view to);

// One replacement a rewrite applies to every reading.
struct VariantReplacement {
  std::string from, to;
};

// The replacements that bring a reading to the chosen variants, in the order they are
// applied: entry by entry, every alternative that is not the entry's chosen variant.
// `chosen` goes through UsableVariants first.
std::vector<VariantReplacement> ReplacementsFor(const std::vector<std::string>& chosen);

// Applies the replacements to `reading` one after the other.
void ApplyReplacements(std::string& reading, const std::vector<VariantReplacement>& replacements);

}  // namespace orvanta
