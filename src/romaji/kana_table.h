// Every kana a Japanese IME composes from romaji, with every spelling it accepts for it. This
// table is the one place where romaji spellings are written down: the settings dialog's
// variants, the words-file rewrite, the reading parser and the words-file tools derive from it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvanta {

// How a kana is typed beyond its own spellings.
enum class KanaKind {
  kSyllable,   // only by its spellings
  kSyllabicN,  // ん: also a single "n" before a unit that starts with neither a vowel, "y" nor "n"
  kSmallTsu,   // っ: also the doubled first letter of the next unit ("t" before "ch")
};

inline constexpr int kMaxSpellings = 4;

// The settings dialog lets the player choose the spelling of this many kana.
inline constexpr int kVariantCount = 21;

struct KanaEntry {
  std::string_view kana;                                // hiragana, one kana or a kana + small kana
  std::array<std::string_view, kMaxSpellings> spelled;  // spellings in order; unused ones empty
  int preferred = 0;  // index of the spelling shown and written by default
  int slot = -1;      // place among the settings dialog's variants, -1 when not offered there
  int choices = 0;    // the dialog offers the first `choices` spellings, in this order
  KanaKind kind = KanaKind::kSyllable;

  // The spellings, without the unused places.
  constexpr std::span<const std::string_view> Spellings() const {
    size_t n = 0;
    while (n < spelled.size() && !spelled[n].empty()) ++n;
    return {spelled.data(), n};
  }
  constexpr std::string_view Preferred() const { return spelled[static_cast<size_t>(preferred)]; }
  // The spellings the settings dialog cycles through (empty when it does not offer this kana).
  constexpr std::span<const std::string_view> Choices() const {
    return {spelled.data(), static_cast<size_t>(choices)};
  }
};

// The whole table, in the order of the kana syllabary.
std::span<const KanaEntry> KanaTable();

// The place of an entry in the table.
inline size_t KanaPlace(const KanaEntry& entry) {
  return static_cast<size_t>(&entry - KanaTable().data());
}

// The entry of a kana, or nullptr.
const KanaEntry* FindKana(std::string_view kana);

// The entry that has `spelling` among its spellings, or nullptr. Every spelling belongs to one
// kana only.
const KanaEntry* FindSpelling(std::string_view spelling);

// The entries of ん and っ.
const KanaEntry& SyllabicN();
const KanaEntry& SmallTsu();

// The longest spelling of the table, in letters.
inline constexpr size_t kMaxSpellingLength = 4;

constexpr bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// True when ん may be typed as a single "n" before a unit spelled `next`: `next` starts with
// neither a vowel, "y" nor "n". At the end of a reading (`next` empty) ん needs a spelling of
// its own.
constexpr bool SingleNBefore(std::string_view next) {
  return !next.empty() && !IsVowel(next[0]) && next[0] != 'y' && next[0] != 'n';
}

// True when a letter doubles to stand for っ: a consonant other than "n".
constexpr bool IsDoublingLetter(char c) { return c >= 'a' && c <= 'z' && !IsVowel(c) && c != 'n'; }

// True when `letter` typed for っ stands for it before a unit spelled `next`: the first letter of
// `next` doubled, or "t" before "ch".
constexpr bool SmallTsuLetterBefore(char letter, std::string_view next) {
  if (next.empty()) return false;
  if (letter == next[0]) return IsDoublingLetter(letter);
  return letter == 't' && next.starts_with("ch");
}

}  // namespace orvanta
