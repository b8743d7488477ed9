// How a game's words are typed: the input mode, which picks the way each word is typed when it
// comes up. One mode per way of playing; a mode may hand the words it does not take to another.
#pragma once

#include <memory>

#include "romaji/spelling_matcher.h"
#include "words/word_chooser.h"
#include "words/word_typing.h"

namespace orvanta {

class TypingMode {
 public:
  virtual ~TypingMode() = default;
  // The typing of the word, from its first key. It may refer to the mode, which outlives it.
  // `previous` is the typing of the word before (or none), which a mode may take apart for its
  // memory, so that a new word costs no allocation; a mode that has no use for it drops it.
  virtual std::unique_ptr<WordTyping> Restart(const WordPair& pair,
                                              std::unique_ptr<WordTyping> previous) const = 0;
};

// Every word typed exactly as its reading is written.
std::unique_ptr<TypingMode> TypeAsWritten();

// A word whose display text holds kana or kanji and whose reading composes into kana is typed
// in any spelling, and the rest of it is shown in `preferences`' spellings; every other word is
// typed as written.
std::unique_ptr<TypingMode> TypeAnySpelling(const SpellingPreferences& preferences);

// Kana input: a word whose display text holds kana or kanji is typed on the kana keys, its
// digits and Latin letters as they stand (KanaInputPlan); every other word (a Latin word, a
// kana no key types) goes to `otherWords`, typed in romaji.
std::unique_ptr<TypingMode> TypeKana(std::unique_ptr<TypingMode> otherWords);

}  // namespace orvanta
