/*
 * Splits a word's reading into kana and lists the strokes of each, giving clsWord the steps its
 * cursor walks through.
 */
#include "words/kana_typing.h"

#include "common/utf8.h"
#include "romaji/reading_parser.h"

namespace orvanta {

bool KanaTypingOf(const WordPair& pair, KanaTyping& typing) {
  typing.shown.clear();
  typing.steps.clear();
  if (!HoldsKanaOrKanji(pair.Word)) return false;
  const auto units = ParseReading(pair.Yomi);
  if (!units) return false;
  int32_t kana = 0;
  for (const KanaUnit& unit : *units) {
    const std::string_view text = unit.kana();
    for (size_t at = 0; at < text.size();) {
      const KanaStrokes strokes = StrokesOfKana(NextCodePoint(text, at));
      // One kana without keys rejects the whole word, so what earlier kana added is dropped.
      if (strokes.count == 0) {
        typing.shown.clear();
        typing.steps.clear();
        return false;
      }
      ++kana;
      // Only a kana's last stroke counts it as done: がっこう gives 0, 1, 2, 3, 4.
      for (int i = 0; i < strokes.count; ++i) {
        typing.steps.push_back({strokes.strokes[static_cast<size_t>(i)],
                                i + 1 == strokes.count ? kana : kana - 1, text});
      }
    }
    typing.shown += text;
  }
  return !typing.steps.empty();
}

}  // namespace orvanta
