/*
 * Collects the keys and kana of one word, by kana strokes where kana input applies to it and
 * otherwise by the letters of its reading. A word that KanaTypingOf turns down falls through to
 * the romaji path.
 */
#include "training/word_units.h"

#include <algorithm>

#include "common/utf8.h"
#include "keyboard/key_map.h"
#include "romaji/reading_parser.h"
#include "words/kana_typing.h"

namespace orvanta {
namespace {

template <typename T>
void AddOnce(std::vector<T>& items, const T& item) {
  // Keeps the order of first appearance: "gakkou" gives g, a, k, o, u.
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

WordUnits UnitsOfWord(const WordPair& pair, bool kanaInput, bool withKana) {
  WordUnits units;
  if (kanaInput) {
    KanaTyping typing;
    if (KanaTypingOf(pair, typing)) {
      for (const KanaStep& step : typing.steps) {
        AddOnce(units.Keys, step.stroke.key->index);
        if (withKana) AddOnce(units.Kana, step.unit);
      }
      return units;
    }
  }
  for (const char c : pair.Yomi) {
    const int16_t key = KeyIndex(std::string_view(&c, 1));
    // A negative index means the character has no key, and it is passed over.
    if (key >= 0) AddOnce(units.Keys, key);
  }
  if (!withKana || !HoldsKanaOrKanji(pair.Word)) return units;
  const auto parsed = ParseReading(pair.Yomi);
  if (!parsed) return units;
  for (const KanaUnit& unit : *parsed) AddOnce(units.Kana, unit.kana());
  return units;
}

}  // namespace orvanta
