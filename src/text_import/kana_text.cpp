/*
 * Works out voiced and plain forms of kana by code point arithmetic, and turns a reading in kana
 * and ASCII into keys. Both sides fold katakana to hiragana first, so one set of ranges serves the
 * two scripts. KeysOfReading does the full conversion by way of the kana table, while
 * SurelyTypeable only adds up an upper bound on the keys and may say no to a reading that
 * KeysOfReading would type.
 */
#include "text_import/kana_text.h"

#include <array>

#include "common/utf8.h"
#include "romaji/kana_table.h"
#include "romaji/reading_parser.h"

namespace orvanta {
namespace {

constexpr char32_t kKatakanaToHiragana = 0x60;

// The old kana ゐ and ゑ are typed as their modern sound, "wi" and "we", the spellings of うぃ
// and うぇ.
std::string ModernKana(std::string_view hiragana) {
  std::string out;
  out.reserve(hiragana.size());
  for (size_t at = 0; at < hiragana.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(hiragana, at);
    if (c == U'ゐ') {
      out += "うぃ";
    } else if (c == U'ゑ') {
      out += "うぇ";
    } else {
      out += hiragana.substr(start, at - start);
    }
  }
  return out;
}

// Hiragana and the katakana of the same rows differ by kKatakanaToHiragana.
bool HasVoicedForm(char32_t h) {
  // Plain and voiced kana alternate from か to ぢ, but the small っ then shifts the pattern, so つ
  // starts a range of its own: counted from か it would be at 25, odd, and pass for a voiced kana.
  // The は row goes in threes, は ば ぱ, and only the first of each three qualifies.
  return (h >= U'か' && h <= U'ぢ' && (h - U'か') % 2 == 0) ||
         (h >= U'つ' && h <= U'ど' && (h - U'つ') % 2 == 0) ||
         (h >= U'は' && h <= U'ぽ' && (h - U'は') % 3 == 0);
}

// Gives a result the script of the input: for カ the caller finds か, steps to が, and adding 0x60
// here makes it ガ.
char32_t LikeInput(char32_t hiragana, char32_t input) {
  return input >= U'ァ' && input <= U'ヶ' ? hiragana + kKatakanaToHiragana : hiragana;
}

}  // namespace

char32_t VoicedKana(char32_t c) {
  // These lie outside the ranges of HasVoicedForm. For う the next code point is the small ぇ, not
  // ゔ, so adding one would be wrong.
  switch (c) {
    case U'う':
      return U'ゔ';
    case U'ウ':
      return U'ヴ';
    case U'ゝ':
      return U'ゞ';
    case U'ヽ':
      return U'ヾ';
    case U'ワ':
      return U'ヷ';
    case U'ヰ':
      return U'ヸ';
    case U'ヱ':
      return U'ヹ';
    case U'ヲ':
      return U'ヺ';
    default:
      break;
  }
  const char32_t h = HiraganaOf(c);
  return HasVoicedForm(h) ? LikeInput(h + 1, c) : 0;
}

char32_t HalfVoicedKana(char32_t c) {
  const char32_t h = HiraganaOf(c);
  // The half-voiced kana stands two after the plain one: は, ば, ぱ. A kana that already has a mark
  // has a remainder of 1 or 2 and gives 0.
  return h >= U'は' && h <= U'ほ' && (h - U'は') % 3 == 0 ? LikeInput(h + 2, c) : 0;
}

char32_t UnvoicedKana(char32_t c) {
  switch (c) {
    case U'ゔ':
      return U'う';
    case U'ヴ':
      return U'ウ';
    case U'ヷ':
      return U'ワ';
    case U'ヸ':
      return U'ヰ';
    case U'ヹ':
      return U'ヱ';
    case U'ヺ':
      return U'ヲ';
    default:
      break;
  }
  const char32_t h = HiraganaOf(c);
  if (h >= U'は' && h <= U'ぽ') {
    // The remainder is the distance back to the plain kana: ぽ is 14 after は, 14 % 3 is 2, and two
    // steps back is ほ.
    const char32_t mark = (h - U'は') % 3;
    return mark == 0 ? 0 : LikeInput(h - mark, c);
  }
  if (h > U'か' && h <= U'ぢ' && (h - U'か') % 2 == 1) return LikeInput(h - 1, c);
  if (h > U'つ' && h <= U'ど' && (h - U'つ') % 2 == 1) return LikeInput(h - 1, c);
  return 0;
}

bool IsKanaOnly(std::string_view text) {
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (!IsHiragana(c) && !IsKatakana(c) && !IsLongVowel(c)) return false;
  }
  return true;
}

bool IsAsciiOnly(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsPrintableAscii(c)) return false;
  }
  return true;
}

TypedReading KeysOfReading(std::string_view reading,
                           const std::vector<VariantReplacement>& replacements) {
  // From here on the reading is hiragana, so an untypeable character is reported as it stands in
  // this folded copy.
  const std::string hiragana = ToHiragana(reading);
  TypedReading typed;
  std::string kanaRun;
  // Spells the kana gathered so far and empties the run. On failure the run is left as it was,
  // which the search for the culprit below depends on.
  auto spellRun = [&] {
    if (kanaRun.empty()) return true;
    const auto units = UnitsOfKana(ModernKana(kanaRun));
    if (!units) return false;
    typed.keys += SpellPreferred(*units);
    kanaRun.clear();
    return true;
  };
  for (size_t at = 0; at < hiragana.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(hiragana, at);
    const std::string_view ch = std::string_view(hiragana).substr(start, at - start);
    if (c < 0x80 && IsPrintableAscii(static_cast<char>(c))) {
      // Waiting kana must be spelled before the ASCII is added, or the keys would come out of
      // order. After a break here untypeable is still empty, so the call below the loop fails on
      // the same run again and leads into the search.
      if (!spellRun()) break;
      typed.keys += ch;
    } else if (IsHiragana(c) || IsLongVowel(c)) {
      // Gathered rather than spelled at once, so that UnitsOfKana sees neighbouring kana together.
      kanaRun += ch;
    } else {
      typed.untypeable = ch;
      break;
    }
  }
  if (typed.untypeable.empty() && !spellRun()) {
    // A kana the table does not hold (such as ゕ or ヷ): find it for the message.
    for (size_t at = 0; at < kanaRun.size();) {
      const size_t start = at;
      NextCodePoint(kanaRun, at);
      const std::string one = kanaRun.substr(start, at - start);
      if (!UnitsOfKana(ModernKana(one))) {
        typed.untypeable = one;
        break;
      }
    }
    // Each kana may parse alone although the run does not; then the whole run is named, so that a
    // failure never leaves untypeable empty.
    if (typed.untypeable.empty()) typed.untypeable = kanaRun;
  }
  if (!typed.untypeable.empty()) {
    typed.keys.clear();
    return typed;
  }
  // Done once on the finished keys, so a replacement can also match across the joins between runs
  // and ASCII.
  ApplyReplacements(typed.keys, replacements);
  return typed;
}

bool SurelyTypeable(std::string_view reading, size_t maxKeys) {
  // The hiragana ぁ to ゖ that have a spelling of their own, and the most keys one takes.
  static const std::array<bool, U'ゖ' - U'ぁ' + 1> spelled = [] {
    std::array<bool, U'ゖ' - U'ぁ' + 1> table{};
    for (char32_t c = U'ぁ'; c <= U'ゖ'; ++c) table[c - U'ぁ'] = FindKana(CodePointToUtf8(c));
    return table;
  }();
  constexpr size_t kMostKeysOfAKana = 4;  // "xtsu"
  size_t keys = 0;
  for (size_t at = 0; at < reading.size();) {
    const char32_t c = NextCodePoint(reading, at);
    if (c < 0x80) {
      if (!IsPrintableAscii(static_cast<char>(c))) return false;
      ++keys;
      continue;
    }
    const char32_t h = HiraganaOf(c);
    // ゐ and ゑ pass without a look at the table because ModernKana rewrites them. The range test
    // must stay before the indexing, which it keeps inside the array.
    const bool kana =
        h == U'ー' || h == U'ゐ' || h == U'ゑ' || (h >= U'ぁ' && h <= U'ゖ' && spelled[h - U'ぁ']);
    if (!kana) return false;
    // With maxKeys 10, かかか counts as 12 and is turned down, though "kakaka" is only 6 keys.
    keys += kMostKeysOfAKana;
  }
  // An empty reading has no keys and gives false.
  return keys > 0 && keys <= maxKeys;
}

}  // namespace orvanta
