// A reading cut into runs for kana input: its kana, typed on the kana keys, and the digits,
// Latin letters and marks that stand as written between them (約1万2千人: やく, 1, まん, 2,
// せんにん).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "romaji/kana_table.h"

namespace orvanta {

// One part of a reading: a kana, or a character that stands as it is written.
struct RunPart {
  const KanaEntry* kana = nullptr;  // nullptr: the character ch
  char ch = 0;
  bool operator==(const RunPart&) const = default;
};

// The parts of a word's reading in kana input, in order; nothing for a word typed wholly as
// written: one whose display text holds no kana or kanji (a Latin word, whose letters may happen
// to spell kana), or whose reading cannot be cut so.
//
// A reading that composes wholly into kana is all kana, unless the display text holds Latin
// letters or digits (full-width ones too): then those are looked for in the reading, in their
// order and case, each as it stands, and what lies between them must compose into kana where the
// display shows kana or kanji between them, and hold none where it does not. Besides kana such a
// stretch may hold what no kana is spelled with (digits, capitals, marks, blanks), which stands
// as it is, and "-" is ー only after a kana. Where the Latin letters cannot be found so, a reading
// that composes wholly into kana is still all kana.
std::optional<std::vector<RunPart>> KanaInputRuns(std::string_view display,
                                                  std::string_view reading);
// The same into `parts`, whose memory is reused; false, and `parts` empty, for nothing.
bool KanaInputRuns(std::string_view display, std::string_view reading, std::vector<RunPart>& parts);

}  // namespace orvanta
