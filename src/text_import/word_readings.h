// The reading of each word of a sentence, from the dictionary's reading field and our own
// rules: kana as written, ASCII as it stands, numbers with their counters as said.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text_import/mecab_analyser.h"

namespace orvanta {

enum class ReadingKind {
  kRead,     // the dictionary's reading, or the word as written
  kGuess,    // read, but the word is read in more than one way (一日, a person's name)
  kMissing,  // no reading: the dictionary does not hold the word and it is not kana
  kUntyped,  // punctuation, brackets and other marks: shown, not typed
};

struct WordReading {
  size_t begin = 0;  // byte offsets into the sentence
  size_t end = 0;
  std::string kana;  // hiragana and ASCII; for a word without a reading, the word as written
  ReadingKind kind = ReadingKind::kRead;
  bool phraseStart = false;  // a phrase (文節) begins here: a good place to cut a sentence
};

// The readings of the words of `sentence` as the analyser split it. Numerals in kanji that
// follow each other become one number, read with the counter after it.
std::vector<WordReading> ReadWords(std::string_view sentence, std::span<const Morpheme> words);

}  // namespace orvanta
