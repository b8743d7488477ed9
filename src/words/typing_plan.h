// The keys of a word, planned when it comes up: for each key the stroke to press, how it is
// judged, the kana it belongs to and how much of the shown reading it completes. A word typed
// as written, in kana input, or in kana and romaji runs is one such plan, walked key by key
// (PlannedTyping); only any spelling, where the player's keys choose the spelling, is not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/keyboard_layout.h"
#include "words/kana_runs.h"
#include "words/word_chooser.h"

namespace orvanta {

enum class Judged : uint8_t {
  kByCharacter,  // the key must type the character planned (romaji, Latin letters, digits)
  kByPlace,      // the key must be the one planned, Shift held exactly when it needs Shift
};

struct PlannedKey {
  KeyStroke stroke;  // the key and its Shift key; no key for a character no key types
  Judged judged = Judged::kByCharacter;
  char32_t ch = 0;        // kByCharacter: the character
  std::string_view kana;  // the kana the key belongs to ("し", "きゃ"); empty for none
  int32_t shownDone = 0;  // characters of the shown reading typed once the key is pressed
};

struct TypingPlan {
  std::string shown;  // the reading as shown
  std::vector<PlannedKey> keys;
};

// The reading typed as written, character by character, and shown so. With withKana each
// letter belongs to the kana an IME composes from it, where the display text holds kana or
// kanji and the whole reading composes into kana.
TypingPlan AsWrittenPlan(const WordPair& pair, bool withKana = true);

// Kana input: the runs of the reading (KanaInputRuns), the kana typed key by key on the kana
// keys (a voiced kana as its kana and then ゛ or ゜, a small kana with Shift) and shown in
// hiragana, the rest typed and shown as written. Nothing for a word typed wholly as written: a
// Latin word, a reading that cannot be cut into runs, or one with a kana no key types (ゐ).
std::optional<TypingPlan> KanaInputPlan(const WordPair& pair);

// The two plans made in `plan`, whose memory is reused from word to word (a key costs less so),
// `parts` a scratch of the cutting kept for the same reason. FillKanaInputPlan is false where
// KanaInputPlan gives nothing.
void FillAsWrittenPlan(const WordPair& pair, bool withKana, TypingPlan& plan);
bool FillKanaInputPlan(const WordPair& pair, TypingPlan& plan, std::vector<RunPart>& parts);

// The keys a word takes, as the records count them: in kana input its kana input plan where it
// has one, otherwise (and in romaji, whatever the spelling typed) its reading as written.
TypingPlan PlanOfWord(const WordPair& pair, bool kanaInput, bool withKana = true);

}  // namespace orvanta
