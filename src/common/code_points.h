// Code points: how UTF-8 spells one, and the kinds of characters Japanese text is made of.
// Everything here is constexpr, so that the keyboard table's checks at compile time and the
// text read at run time go by the same rules. Every piece of code that looks at UTF-8 bytes or
// asks whether a character is kana or kanji asks here.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvanta {

// ---- UTF-8 ----

// A byte that continues a character (10xxxxxx) and starts none.
constexpr bool IsUtf8Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The number of bytes of the character that starts with the byte lead: 1 to 4, or 0 for a
// byte that starts no character (a continuation byte; C0 and C1, which only start overlong
// forms; F5 to FF, which would go past U+10FFFF).
constexpr int Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

inline constexpr char32_t kLastCodePoint = 0x10FFFF;
// Put in the place of bytes that are no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// One character read from UTF-8.
struct DecodedChar {
  char32_t cp = kReplacementCharacter;
  std::size_t length = 0;  // its bytes; 0 when no character starts there
};

// The character that starts at byte at of text (at < text.size()). Strict: a sequence cut
// short, a continuation byte that is missing, an overlong form, a surrogate or a value past
// U+10FFFF is no character (length 0).
constexpr DecodedChar DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = Utf8SequenceLength(lead);
  if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) return {};
  if (length == 1) return {lead, 1};
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t cp = lead & kLeadBits[length];
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
    if (!IsUtf8Continuation(b)) return {};
    cp = (cp << 6) | (b & 0x3Fu);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kShortest[length] || cp > kLastCodePoint || IsSurrogate(cp)) return {};
  return {cp, static_cast<std::size_t>(length)};
}

// Writes the UTF-8 bytes of cp into out; their number, 0 for a surrogate or a value past
// U+10FFFF (nothing written).
constexpr std::size_t EncodeUtf8(char32_t cp, char (&out)[4]) {
  if (IsSurrogate(cp) || cp > kLastCodePoint) return 0;
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  const std::size_t length = cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
  for (std::size_t k = length - 1; k > 0; --k) {
    out[k] = static_cast<char>(0x80 | (cp & 0x3F));
    cp >>= 6;
  }
  out[0] = static_cast<char>(kLeadMarks[length] | cp);
  return length;
}

// ---- ASCII ----

// Printable ASCII, the space (0x20) to the tilde (0x7E): what the keys of the keyboard type,
// each character on exactly one key (the keyboard table checks it).
inline constexpr char kFirstPrintableAscii = 0x20;
inline constexpr char kLastPrintableAscii = 0x7E;
inline constexpr int kPrintableAsciiCount = kLastPrintableAscii - kFirstPrintableAscii + 1;
constexpr bool IsPrintableAscii(char c) {
  return c >= kFirstPrintableAscii && c <= kLastPrintableAscii;
}

// The ASCII letter or digit of a full-width one (Ａ A, ５ 5), as it is typed and read; any
// other character as it is.
constexpr char32_t NarrowedLatin(char32_t c) {
  const bool wide =
      (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
  return wide ? c - (U'Ａ' - U'A') : c;
}

// ---- Japanese ----

constexpr bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
constexpr bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヺ'; }
constexpr bool IsLongVowel(char32_t c) { return c == U'ー'; }
// The hiragana of a katakana that has one (ァ to ヶ); any other character as it is (ー, ヷ, ...).
constexpr char32_t HiraganaOf(char32_t c) {
  return c >= U'ァ' && c <= U'ヶ' ? c - (U'ァ' - U'ぁ') : c;
}
// ｦ to ﾝ, with ｰ; not the half-width sound marks ﾞ ﾟ.
constexpr bool IsHalfWidthKatakana(char32_t c) { return c >= U'ｦ' && c <= U'ﾝ'; }
// The marks that repeat the kana before them: ゝ ゞ ヽ ヾ.
constexpr bool IsRepeatMark(char32_t c) {
  return c == U'ゝ' || c == U'ゞ' || c == U'ヽ' || c == U'ヾ';
}

// A character of kana: hiragana, katakana, ー, the sound marks (゛ ゜, their combining forms),
// the repeat marks, the digraphs ゟ and ヿ, and half-width katakana with its marks ﾞ ﾟ. Not the
// middle dot ・ nor ゠, which are punctuation. (Asked of every character of a word as it
// starts: the two blocks, less what they hold that is no kana.)
constexpr bool IsKana(char32_t c) {
  if (c >= U'ぁ' && c <= U'ヿ') return c != 0x3097 && c != 0x3098 && c != U'゠' && c != U'・';
  return c >= U'ｦ' && c <= U'ﾟ';
}

// A kanji: the CJK ideographs (the unified ones with extension A, the compatibility ones and
// the supplementary planes 2 and 3), and the three characters written and read as kanji though
// they stand among the punctuation: 々 (人々 ひとびと), 〆 (〆切 しめきり) and 〇 (二〇二四).
constexpr bool IsKanji(char32_t c) {
  return (c >= U'々' && c <= U'〇') || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace orvanta
