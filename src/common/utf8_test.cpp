/*
 * Checks the UTF-8 helpers on literal texts, from counting and slicing to validation, conversion
 * and encoding. The tests share no state. Mixing one-byte ASCII with kana, kanji and emoji of
 * three or four bytes makes a result counted in bytes differ from one counted in characters.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Utf8, CountsAndIndexesCharactersNotBytes) {
  const std::string word = "漢字かなAb";
  EXPECT_EQ(CharCount(word), 6);
  EXPECT_EQ(CharAt(word, 1), "漢");
  EXPECT_EQ(CharAt(word, 4), "な");
  EXPECT_EQ(CharAt(word, 6), "b");
  EXPECT_EQ(CharAt(word, 7), "");
  EXPECT_EQ(CharAt(word, 0), "");
  EXPECT_EQ(FirstChars(word, 2), "漢字");
  EXPECT_EQ(FirstChars(word, 99), word);
  EXPECT_EQ(CharCount(""), 0);
}

TEST(Utf8, ValidatesStrictly) {
  EXPECT_TRUE(IsValidUtf8("plain ascii"));
  EXPECT_TRUE(IsValidUtf8("日本語 😀"));
  EXPECT_FALSE(IsValidUtf8("\x93\xfa\x96\x7b"));  // 日本 in Shift-JIS
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong "/"
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE3\x81"));          // cut short
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
}

TEST(Utf8, TellsKanaAndKanjiFromOtherText) {
  for (const char* text : {"日本", "ねこ", "ネコ", "ｶﾀｶﾅ", "ABCの", "人々", "𠮷", "〆"}) {
    EXPECT_TRUE(HoldsKanaOrKanji(text)) << text;
  }
  // Full-width digits and letters do not count, nor does ・, though it lies in Unicode's katakana
  // block.
  for (const char* text : {"", "ABC", "hello, world", "１２３", "Ａ", "、。", "A・B"}) {
    EXPECT_FALSE(HoldsKanaOrKanji(text)) << text;
  }
}

TEST(Utf8, StepsOverBytesThatStartNoCharacter) {
  // Text is checked when it is read; should a stray byte come through, a scan still moves on
  // one byte at a time and never past the end.
  const std::string text = "a\xE3\x81";
  // Starts at the character cut short: E3 announces three bytes but only two are left, so each is
  // passed alone.
  size_t at = 1;
  EXPECT_EQ(NextCodePoint(text, at), kReplacementCharacter);
  EXPECT_EQ(at, 2u);
  EXPECT_EQ(NextCodePoint(text, at), kReplacementCharacter);
  EXPECT_EQ(at, 3u);
  EXPECT_EQ(FirstChars(text, 9), text);
}

TEST(Utf8, TurnsKatakanaIntoHiraganaAndLeavesTheRest) {
  EXPECT_EQ(ToHiragana("カタカナとひらがな"), "かたかなとひらがな");
  EXPECT_EQ(ToHiragana("コーヒー、ヴァイオリン"), "こーひー、ゔぁいおりん");
  // ヷ has no hiragana code point of its own, and half-width katakana are kept as well.
  EXPECT_EQ(ToHiragana("ヷ ｶﾀｶﾅ Wi-Fi 日本"), "ヷ ｶﾀｶﾅ Wi-Fi 日本");
  EXPECT_EQ(ToHiragana(""), "");
}

TEST(Utf8, EncodesCodePoints) {
  EXPECT_EQ(CodePointToUtf8(U'a'), "a");
  EXPECT_EQ(CodePointToUtf8(U'é'), "é");
  EXPECT_EQ(CodePointToUtf8(U'あ'), "あ");
  EXPECT_EQ(CodePointToUtf8(U'😀'), "😀");
  // A surrogate and the first value above U+10FFFF have no UTF-8 form, so nothing is written.
  EXPECT_EQ(CodePointToUtf8(0xD800), "");
  EXPECT_EQ(CodePointToUtf8(0x110000), "");
}

}  // namespace
}  // namespace orvanta
