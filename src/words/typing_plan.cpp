/*
 * Turns a word into the keys to press, either one per character of its reading or one or more per
 * kana of its runs. As keys are appended, a running count of shown characters is stored in them,
 * which later tells how much of the text is typed. The Fill functions work in the caller's plan,
 * and the others wrap them with a plan of their own.
 */
#include "words/typing_plan.h"

#include "common/utf8.h"
#include "romaji/reading_parser.h"
#include "words/kana_runs.h"

namespace orvanta {

void FillAsWrittenPlan(const WordPair& pair, bool withKana, TypingPlan& plan) {
  plan.shown = pair.Yomi;
  plan.keys.clear();
  plan.keys.reserve(pair.Yomi.size());
  int32_t chars = 0;
  for (size_t at = 0; at < pair.Yomi.size();) {
    const char32_t c = NextCodePoint(pair.Yomi, at);
    // A character beyond ASCII gets no stroke to show but is still judged by the character typed.
    const KeyStroke stroke = c < 0x80 ? StrokeOf(static_cast<char>(c)) : KeyStroke{};
    plan.keys.push_back({stroke, Judged::kByCharacter, c, {}, ++chars});
  }
  // The keys are complete by now, with no kana; the returns below leave a usable plan.
  if (!withKana || !HoldsKanaOrKanji(pair.Word)) return;
  const auto units = ParseReading(pair.Yomi);
  if (!units) return;
  // The reading composes into kana: it is ASCII, one key a byte.
  size_t key = 0;
  // The spellings cover the reading in order: for "kyaku" the first three keys get きゃ and the next
  // two く.
  for (const KanaUnit& unit : *units) {
    for (size_t i = 0; i < unit.spelling.size(); ++i) plan.keys[key++].kana = unit.kana();
  }
}

TypingPlan AsWrittenPlan(const WordPair& pair, bool withKana) {
  TypingPlan plan;
  FillAsWrittenPlan(pair, withKana, plan);
  return plan;
}

bool FillKanaInputPlan(const WordPair& pair, TypingPlan& plan, std::vector<RunPart>& parts) {
  plan.shown.clear();
  plan.keys.clear();
  if (!KanaInputRuns(pair.Word, pair.Yomi, parts)) return false;
  // A starting size, not a bound: ぎゃ takes three strokes, き, ゛ and ゃ with Shift.
  plan.keys.reserve(2 * parts.size());
  int32_t chars = 0;
  for (const RunPart& part : parts) {
    if (part.kana == nullptr) {
      plan.shown += part.ch;
      plan.keys.push_back(
          {StrokeOf(part.ch), Judged::kByCharacter, static_cast<char32_t>(part.ch), {}, ++chars});
      continue;
    }
    const std::string_view kana = part.kana->kana;
    for (size_t at = 0; at < kana.size();) {
      const KanaStrokes strokes = StrokesOfKana(NextCodePoint(kana, at));
      // Returning here leaves the keys of earlier parts in the plan, so after false a caller must
      // refill or discard it.
      if (strokes.count == 0) return false;
      ++chars;
      // The typed part grows by whole kana: the first stroke of a voiced kana (か of が) leaves
      // it as it was.
      for (int i = 0; i < strokes.count; ++i) {
        // For がく the strokes か, ゛, く carry 0, 1, 2.
        plan.keys.push_back({strokes.strokes[static_cast<size_t>(i)], Judged::kByPlace, 0, kana,
                             i + 1 == strokes.count ? chars : chars - 1});
      }
    }
    plan.shown += kana;
  }
  return !plan.keys.empty();
}

std::optional<TypingPlan> KanaInputPlan(const WordPair& pair) {
  TypingPlan plan;
  std::vector<RunPart> parts;
  if (!FillKanaInputPlan(pair, plan, parts)) return std::nullopt;
  return plan;
}

TypingPlan PlanOfWord(const WordPair& pair, bool kanaInput, bool withKana) {
  if (kanaInput) {
    if (auto plan = KanaInputPlan(pair)) return std::move(*plan);
  }
  return AsWrittenPlan(pair, withKana);
}

}  // namespace orvanta
