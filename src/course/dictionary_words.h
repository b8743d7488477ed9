// The word list of the IPA dictionary, as Debian's mecab-ipadic ships it: CSV files in EUC-JP,
// a line per form of a word (written form, connection ids, cost, parts of speech, conjugation,
// base form, reading, pronunciation). The course takes the common nouns (general ones, those
// that take する and the stems of な-adjectives), and the verbs and adjectives in their base
// forms; no names, places or other proper nouns. A lower cost marks a more frequent word: each
// file's words are ranked by it, those of a cost many words share (a default one) after the rest,
// and the rarest tail is left out, as is every reading of a written form but its most frequent.
#pragma once

#include <string>

#include "course/course_words.h"

namespace orvanta {

inline constexpr const char* kDictionaryFolder = "/usr/share/mecab/dic/ipadic";
inline constexpr const char* kDictionaryPackage = "mecab-ipadic";

// Adds the dictionary's words from the CSV files in folder to pool, the most common first. False,
// with why, when none of the files could be read; a file missing among others is left out.
bool LoadDictionaryWords(const std::string& folder, CourseWordPool& pool, std::string& why);

}  // namespace orvanta
