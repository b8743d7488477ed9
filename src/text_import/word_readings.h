// The reading of each word of a text, from the dictionary's reading field and our own rules:
// kana as written, Latin letters and digits as they stand, numbers with their counters as said,
// and a word the dictionary reads in more than one way marked as a guess.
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
  size_t begin = 0;  // byte offsets into the text
  size_t end = 0;
  std::string kana;  // hiragana and ASCII; for a word without a reading, the word as written
  ReadingKind kind = ReadingKind::kRead;
  bool phraseStart = false;  // a phrase (文節) begins here: a good place to cut a sentence
  bool number = false;       // kMissing: a number our rules cannot read (十一一本)
  // kGuess: the word's other likely readings (hiragana), the likeliest first.
  std::vector<std::string> alternatives;
};

// A stretch of the text whose reading the text gives: one word, read `kana`.
struct GivenWord {
  size_t begin = 0;
  size_t end = 0;
  std::string_view kana;
};

// The readings of the words of `text` as the analyser split it (Analyse with the stretches of
// `given` as words). Numerals that follow each other become one number, read with the counter
// after it; a counter our table lacks, a person's name, a word the analyser finds nearly as
// likely read another way, and a word whose reading leaves out a kana it is written with are
// guesses.
std::vector<WordReading> ReadWords(std::string_view text, std::span<const Morpheme> words,
                                   std::span<const GivenWord> given = {});

}  // namespace orvanta
