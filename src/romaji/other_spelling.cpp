/*
 * Splits the reading into kana units, walks to the unit holding the typed position, and tests the
 * accepted letters plus the wrong key as a prefix of that kana's table spellings.
 */
#include "romaji/other_spelling.h"

#include "romaji/reading_parser.h"

namespace orvanta {

std::optional<OtherSpelling> BegunOtherSpelling(std::string_view reading, size_t typed, char key) {
  const std::optional<std::vector<KanaUnit>> units = ParseReading(reading);
  if (!units) return std::nullopt;
  size_t start = 0;
  for (const KanaUnit& unit : *units) {
    // A position at a unit's end belongs to the next: in "tikara", 2 passes "ti".
    if (typed >= start + unit.spelling.size()) {
      start += unit.spelling.size();
      continue;
    }
    // The letters of this kana typed so far, and the wrong key after them.
    std::string begun(unit.spelling.substr(0, typed - start));
    begun += key;
    for (const std::string_view spelling : unit.entry->Spellings()) {
      if (spelling != unit.spelling && spelling.starts_with(begun)) {
        return OtherSpelling{unit.kana(), spelling};
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace orvanta
