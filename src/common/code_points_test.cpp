#include "common/code_points.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

// The rules hold at compile time too, where the keyboard table uses them.
static_assert(DecodeUtf8("あ", 0).cp == U'あ' && DecodeUtf8("あ", 0).length == 3);
static_assert(IsKanji(U'〆') && !IsKana(U'・'));

TEST(CodePoints, DecodesOneCharacterStrictly) {
  const struct {
    std::string bytes;
    char32_t cp;
    size_t length;  // 0: no character starts there
  } cases[] = {
      {"a", U'a', 1},
      {"\x7F", 0x7F, 1},
      {"é", U'é', 2},
      {"あい", U'あ', 3},
      {"😀", U'😀', 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},  // the last code point
      {"\x80", 0, 0},                     // a continuation byte
      {"\xC0\xAF", 0, 0},                 // overlong "/"
      {"\xE0\x80\xAF", 0, 0},             // overlong "/" in three bytes
      {"\xF0\x80\x80\xAF", 0, 0},         // and in four
      {"\xED\xA0\x80", 0, 0},             // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},         // past U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0, 0},     // a five-byte form
      {"\xE3\x81", 0, 0},                 // cut short by the end
      {"\xE3\x81"
       "a",
       0, 0},              // cut short by another character
      {"\x93\xFA", 0, 0},  // 日 in Shift-JIS
  };
  for (const auto& c : cases) {
    const DecodedChar d = DecodeUtf8(c.bytes, 0);
    EXPECT_EQ(d.length, c.length) << c.bytes;
    EXPECT_EQ(d.cp, c.length > 0 ? c.cp : kReplacementCharacter) << c.bytes;
  }
  // From the middle of a text, up to its end only.
  EXPECT_EQ(DecodeUtf8(std::string_view("aあ", 3), 1).length, 0u);
  EXPECT_EQ(DecodeUtf8("aあ", 1).cp, U'あ');
}

TEST(CodePoints, EncodesWhatItDecodes) {
  for (const char32_t cp : {U'\0', U'a', U'\x7F', U'\x80', U'é', U'\u07FF', U'\u0800', U'あ',
                            U'\uFFFD', U'\U00010000', U'😀', U'\U0010FFFF'}) {
    char bytes[4] = {};
    const size_t length = EncodeUtf8(cp, bytes);
    ASSERT_GT(length, 0u) << static_cast<unsigned>(cp);
    const std::string_view text(bytes, length);
    EXPECT_EQ(static_cast<size_t>(Utf8SequenceLength(static_cast<unsigned char>(bytes[0]))),
              length);
    const DecodedChar back = DecodeUtf8(text, 0);
    EXPECT_EQ(back.cp, cp);
    EXPECT_EQ(back.length, length);
  }
  char bytes[4] = {};
  EXPECT_EQ(EncodeUtf8(0xD800, bytes), 0u);
  EXPECT_EQ(EncodeUtf8(0x110000, bytes), 0u);
}

// The full-width digits and Latin letters narrow to ASCII, and nothing else of their block does.
TEST(CodePoints, NarrowsFullWidthDigitsAndLatinLettersOnly) {
  const struct {
    char32_t c, narrowed;
  } cases[] = {
      {U'０', U'0'},  {U'９', U'9'},  {U'Ａ', U'A'},  {U'Ｚ', U'Z'},  {U'ａ', U'a'},
      {U'ｚ', U'z'},  {U'／', U'／'}, {U'：', U'：'}, {U'＠', U'＠'}, {U'［', U'［'},
      {U'｀', U'｀'}, {U'｛', U'｛'}, {U'a', U'a'},   {U'あ', U'あ'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NarrowedLatin(c.c), c.narrowed) << std::hex << static_cast<unsigned>(c.c);
  }
}

TEST(CodePoints, TellsTheKindsOfJapaneseCharacters) {
  enum Kind { kNone, kHiragana, kKatakana, kHalfWidth, kMark, kRepeat, kKanji };
  const struct {
    char32_t c;
    Kind kind;
  } cases[] = {
      {U'ぁ', kHiragana}, {U'ゖ', kHiragana}, {U'ア', kKatakana}, {U'ヺ', kKatakana},
      {U'ｦ', kHalfWidth}, {U'ｰ', kHalfWidth}, {U'ﾝ', kHalfWidth}, {U'ﾞ', kMark},
      {U'ﾟ', kMark},      {U'゛', kMark},     {U'\u3099', kMark}, {U'ゝ', kRepeat},
      {U'ヾ', kRepeat},   {U'々', kKanji},    {U'〆', kKanji},    {U'〇', kKanji},
      {U'一', kKanji},    {U'龥', kKanji},    {U'㐀', kKanji},    {U'豈', kKanji},
      {U'𠮷', kKanji},    {U'・', kNone},     {U'゠', kNone},     {U'、', kNone},
      {U'「', kNone},     {U'〜', kNone},     {U'ａ', kNone},     {U'･', kNone},
      {U'A', kNone},      {U'한', kNone},     {U'\u3097', kNone}, {kReplacementCharacter, kNone},
  };
  for (const auto& c : cases) {
    const unsigned code = static_cast<unsigned>(c.c);
    EXPECT_EQ(IsHiragana(c.c), c.kind == kHiragana) << std::hex << code;
    EXPECT_EQ(IsKatakana(c.c), c.kind == kKatakana) << std::hex << code;
    EXPECT_EQ(IsHalfWidthKatakana(c.c), c.kind == kHalfWidth) << std::hex << code;
    EXPECT_EQ(IsRepeatMark(c.c), c.kind == kRepeat) << std::hex << code;
    EXPECT_EQ(IsKanji(c.c), c.kind == kKanji) << std::hex << code;
    const bool kana = c.kind != kNone && c.kind != kKanji;
    EXPECT_EQ(IsKana(c.c), kana) << std::hex << code;
  }
  EXPECT_TRUE(IsKana(U'ー') && IsLongVowel(U'ー') && !IsKatakana(U'ー'));
}

TEST(CodePoints, MakesKatakanaHiraganaWhereThereIsOne) {
  for (const auto& [katakana, hiragana] :
       {std::pair{U'ァ', U'ぁ'}, {U'カ', U'か'}, {U'ヴ', U'ゔ'}, {U'ヵ', U'ゕ'}, {U'ヶ', U'ゖ'}}) {
    EXPECT_EQ(HiraganaOf(katakana), hiragana) << static_cast<unsigned>(katakana);
  }
  // No hiragana form, or no katakana at all: as it is.
  for (const char32_t c : {U'ヷ', U'ー', U'・', U'ｶ', U'か', U'a', U'日'}) {
    EXPECT_EQ(HiraganaOf(c), c) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace orvanta
