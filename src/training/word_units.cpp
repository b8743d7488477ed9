#include "training/word_units.h"

#include <algorithm>

#include "common/utf8.h"
#include "keyboard/key_map.h"
#include "romaji/reading_parser.h"

namespace orvanta {

WordUnits UnitsOfWord(const WordPair& pair, bool withKana) {
  WordUnits units;
  for (const char c : pair.Yomi) {
    const int16_t key = KeyIndex(std::string_view(&c, 1));
    if (key >= 0 && std::find(units.Keys.begin(), units.Keys.end(), key) == units.Keys.end()) {
      units.Keys.push_back(key);
    }
  }
  if (!withKana || !HoldsKanaOrKanji(pair.Word)) return units;
  const auto parsed = ParseReading(pair.Yomi);
  if (!parsed) return units;
  for (const KanaUnit& unit : *parsed) {
    if (std::find(units.Kana.begin(), units.Kana.end(), unit.kana()) == units.Kana.end()) {
      units.Kana.push_back(unit.kana());
    }
  }
  return units;
}

}  // namespace orvanta
