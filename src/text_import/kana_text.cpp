/*
 * Sorts characters into kinds by code point range and turns a reading in kana into keys.
 * KeysOfReading first makes katakana hiragana, gathers neighbouring kana into a run and spells
 * each run as a whole, with ASCII copied between runs. The player's variants are put in at the
 * very end, on the finished keys. If one character cannot be typed, the result has no keys and
 * names the culprit instead.
 */
#include "text_import/kana_text.h"

#include "common/utf8.h"
#include "romaji/reading_parser.h"

namespace orvanta {
namespace {

// カ is U+30AB and か is U+304B.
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

}  // namespace

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
// Takes in ヷ to ヺ, which ToHiragana leaves as they are. ー lies outside the range and has its own
// test.
bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヺ'; }
bool IsLongVowel(char32_t c) { return c == U'ー'; }
// 々 and 〆 lie outside the ideograph blocks and so are named singly.
bool IsKanji(char32_t c) {
  return c == U'々' || c == U'〆' || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsKanaOnly(std::string_view text) {
  // Without this the loop would find nothing wrong with an empty text and call it kana.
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

std::string ToHiragana(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(text, at);
    // Stops at ヶ, since ヷ to ヺ and ー have no hiragana at this distance.
    if (c >= U'ァ' && c <= U'ヶ') {
      out += CodePointToUtf8(c - kKatakanaToHiragana);
    } else {
      out += text.substr(start, at - start);
    }
  }
  return out;
}

TypedReading KeysOfReading(std::string_view reading,
                           const std::vector<VariantReplacement>& replacements) {
  const std::string hiragana = ToHiragana(reading);
  TypedReading typed;
  std::string kanaRun;
  // Spells the run gathered so far, since a kana's keys depend on its neighbours: ん is "nn" in ほんや
  // but "n" in ほんだ. On failure the run is kept, because the search after the loop goes through it.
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
    // The range is tested before the cast, which would cut ぁ (U+3041) down to 0x41, the letter A.
    if (c < 0x80 && IsPrintableAscii(static_cast<char>(c))) {
      // Leaves `untypeable` empty, so the check after the loop spells the same run again, fails
      // again and looks for the kana.
      if (!spellRun()) break;
      typed.keys += ch;
    } else if (IsHiragana(c) || IsLongVowel(c)) {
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
      // In かゖ, か is found and ゖ is not, so ゖ is named. ModernKana is needed here as well, or ゐ
      // could be blamed.
      if (!UnitsOfKana(ModernKana(one))) {
        typed.untypeable = one;
        break;
      }
    }
    // Each kana may be known alone while the run is not; naming the whole run keeps the failure
    // from being lost.
    if (typed.untypeable.empty()) typed.untypeable = kanaRun;
  }
  if (!typed.untypeable.empty()) {
    // Parts before the bad character may already be spelled, and half a reading must not get out.
    typed.keys.clear();
    return typed;
  }
  ApplyReplacements(typed.keys, replacements);
  return typed;
}

}  // namespace orvanta
