/*
 * Converts between romaji readings and kana units by greedy matching from left to right.
 * ParseReading keeps the letters as typed, while UnitsOfKana starts from hiragana and fills in
 * preferred spellings. SpellPreferred looks one unit ahead, because the short forms of っ and ん
 * depend on what follows. UsesOnlyPreferredSpellings makes the round trip and compares the result
 * with its input.
 */
#include "romaji/reading_parser.h"

#include <algorithm>

namespace orvanta {

const KanaEntry* KanaUnitAt(std::string_view rest, size_t& length) {
  for (length = std::min(rest.size(), kMaxSpellingLength); length > 0; --length) {
    if (const KanaEntry* entry = FindSpelling(rest.substr(0, length))) return entry;
  }
  length = 1;
  // One letter is taken, so the next call starts on the unit it doubles: "zassi" splits into "za",
  // "s", "si".
  if (rest.size() >= 2 && SmallTsuLetterBefore(rest[0], rest.substr(1))) return &SmallTsu();
  if (!rest.empty() && rest[0] == 'n' && (rest.size() == 1 || SingleNBefore(rest.substr(1)))) {
    return &SyllabicN();
  }
  length = 0;
  return nullptr;
}

std::optional<std::vector<KanaUnit>> ParseReading(std::string_view reading) {
  std::vector<KanaUnit> units;
  size_t at = 0;
  while (at < reading.size()) {
    const std::string_view rest = reading.substr(at);
    size_t length = 0;
    const KanaEntry* entry = KanaUnitAt(rest, length);
    if (!entry) return std::nullopt;
    units.push_back({entry, std::string(rest.substr(0, length))});
    at += length;
  }
  return units;
}

std::string KanaOf(std::span<const KanaUnit> units) {
  std::string kana;
  for (const KanaUnit& u : units) kana += u.kana();
  return kana;
}

std::optional<std::vector<KanaUnit>> UnitsOfKana(std::string_view kana) {
  // Kana of the table are one or two hiragana of three bytes each.
  constexpr size_t kKanaBytes = 3;
  std::vector<KanaUnit> units;
  size_t at = 0;
  while (at < kana.size()) {
    const KanaEntry* entry = nullptr;
    for (size_t length = 2 * kKanaBytes; length > 0 && !entry; length -= kKanaBytes) {
      if (at + length <= kana.size()) entry = FindKana(kana.substr(at, length));
      // Advance while `length` still holds the matched size; the loop step shrinks it before the
      // loop ends.
      if (entry) at += length;
    }
    if (!entry) return std::nullopt;
    units.push_back({entry, std::string(entry->Preferred())});
  }
  return units;
}

std::string SpellPreferred(std::span<const KanaUnit> units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    const KanaEntry& entry = *units[i].entry;
    const std::string_view next = i + 1 < units.size() ? units[i + 1].entry->Preferred() : "";
    // Before ちゃ, preferred "cha", っ becomes "c", giving "ccha" and not "tcha".
    if (entry.kind == KanaKind::kSmallTsu && !next.empty() && IsDoublingLetter(next[0])) {
      out += next[0];
    } else if (entry.kind == KanaKind::kSyllabicN && SingleNBefore(next)) {
      out += 'n';
    } else {
      out += entry.Preferred();
    }
  }
  return out;
}

bool UsesOnlyPreferredSpellings(std::string_view reading) {
  const auto units = ParseReading(reading);
  if (!units) return false;
  // Joining the kana first lets a small kana typed separately merge with the one before it.
  const auto canonical = UnitsOfKana(KanaOf(*units));
  return canonical && SpellPreferred(*canonical) == reading;
}

}  // namespace orvanta
