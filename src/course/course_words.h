// The words of a course game and of a drill: real words with their written form, from the words
// files and the dictionary, each known by its kana and by the units it takes in either course;
// and, where too few real words fit, made-up strings of kana for practice.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "course/course_table.h"
#include "words/word_chooser.h"

namespace orvanta {

// A word of a pool; its texts are kept in the pool, as a pool may hold tens of thousands.
struct CourseWord {
  uint32_t Text = 0;  // where the written form starts in the pool's text; the kana follow it
  uint8_t WrittenBytes = 0;
  uint8_t KanaCount = 0;                  // the kana, as places in the kana table, one byte each
  uint16_t Rank = 0;                      // 0 for the most common word
  bool InRomaji = false, InKana = false;  // the courses that can use it
  UnitSet Romaji, KanaInput;              // the units it takes in each

  const UnitSet& Units(bool kanaInput) const { return kanaInput ? KanaInput : Romaji; }
  bool In(bool kanaInput) const { return kanaInput ? InKana : InRomaji; }
};

class CourseWordPool {
 public:
  // Adds a word typed as the kana of `hiragana` (ー included); false when those are not all
  // kana of the table, or make a word neither course can use, or a text is too long to keep.
  bool Add(std::string_view written, std::string_view hiragana, uint16_t rank);
  // Adds each pair whose display text holds kana or kanji and whose reading composes into kana,
  // with the rank given.
  void AddPairs(std::span<const WordPair> pairs, uint16_t rank);
  // Puts the most common words first; words of one rank keep their order.
  void SortByRank();
  void Reserve(size_t words) { m_Words.reserve(words); }
  // Gives back the room kept for more words.
  void Compact();

  std::span<const CourseWord> Words() const { return m_Words; }
  size_t Size() const { return m_Words.size(); }
  std::string_view Written(const CourseWord& w) const {
    return std::string_view(m_Text).substr(w.Text, w.WrittenBytes);
  }
  std::string_view Kana(const CourseWord& w) const {
    return std::string_view(m_Text).substr(w.Text + w.WrittenBytes, w.KanaCount);
  }

 private:
  std::vector<CourseWord> m_Words;
  std::string m_Text;
};

// The most common fitting words looked at for one game, and how many of them it gets, drawn at
// random among those. A game of fewer than kMinRealWords real words is filled up with practice
// strings to kPracticeFill words.
inline constexpr size_t kCommonWords = 2000;
inline constexpr size_t kGameWords = 200;
inline constexpr size_t kMinRealWords = 15;
inline constexpr size_t kPracticeFill = 20;

struct CourseWordList {
  std::vector<WordPair> Pairs;  // the real words, then the practice strings
  size_t RealWords = 0;
};

// The words of a course game: words of the pools (the first pool first, each most common first,
// a word in two pools once) whose units are all unlocked and that take the focus, their readings
// spelled in the chosen variants (the settings dialog's, by slot). Too few of them are filled up
// with practice strings. The same seed gives the same list.
CourseWordList CourseGameWords(std::span<const CourseWordPool* const> pools, bool kanaInput,
                               const UnitSet& unlocked, int focus,
                               const std::vector<std::string>& chosenVariants, uint64_t seed);

// count made-up strings of three to five kana of the unlocked units, each taking the focus, shown
// as the kana and spelled in the chosen variants; none equal to a text of `avoid`. Fewer when the
// units allow fewer.
std::vector<WordPair> PracticeStrings(bool kanaInput, const UnitSet& unlocked, int focus,
                                      size_t count, const std::vector<std::string>& chosenVariants,
                                      uint64_t seed, std::span<const WordPair> avoid = {});

// Up to count words of the pools that take the key (a key index) to type, in romaji by the
// letters of their reading in the chosen variants, in kana input by the key strokes of their
// kana; drawn at random from the most common, none of `avoid`.
std::vector<WordPair> DrillPoolWords(std::span<const CourseWordPool* const> pools, int16_t key,
                                     bool kanaInput, const std::vector<std::string>& chosenVariants,
                                     uint64_t seed, size_t count, std::span<const WordPair> avoid);

// The reading of kana (places in the kana table) spelled as the words files spell it, in the
// chosen variants.
std::string SpellKana(std::string_view places, const std::vector<std::string>& chosenVariants);

}  // namespace orvanta
