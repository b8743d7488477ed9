/*
 * Checks UTF-16 detection twice: directly on byte strings, and through the import that turns bytes
 * into text or an error. Both tests build their input with one helper that writes UTF-16 in a
 * chosen byte order, so the same text can be tried both ways. Binary samples are spelled out byte
 * by byte.
 */
#include "text_import/utf16_guess.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"

namespace orvanta {
namespace {

// UTF-16 of UTF-8 text, without a byte-order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  // A character beyond U+FFFF is already two units here, so swapping bytes within each unit keeps
  // the surrogate pair in order.
  for (const char16_t unit : text) {
    const char hi = static_cast<char>(unit >> 8);
    const char lo = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

TEST(Utf16Guess, TellsTextInEitherOrderFromBinary) {
  // Some rows sit on a limit. The emoji makes 20 common characters of 21, and 20 * 20 = 400 just
  // reaches 21 * 19 = 399. "abcd" reads as kanji in the wrong order, so only the side its NULs are
  // on decides.
  const struct {
    const char* what;
    std::string bytes;
    Utf16Guess guess;
  } cases[] = {
      {"prose, LE", Utf16(u"写真を見た。\r\n新しい仕事。\r\n", false), Utf16Guess::kLittleEndian},
      {"prose, BE", Utf16(u"写真を見た。\r\n新しい仕事。\r\n", true), Utf16Guess::kBigEndian},
      {"kana and an ideographic space", Utf16(u"あいう\u3000えお", true), Utf16Guess::kBigEndian},
      {"Latin letters only", Utf16(u"abcd", false), Utf16Guess::kLittleEndian},
      {"Latin letters only, BE", Utf16(u"abcd", true), Utf16Guess::kBigEndian},
      {"an emoji among 20 kana",
       Utf16(u"あいうえおかきくけこさしすせそたちつてと\U0001F600", false),
       Utf16Guess::kLittleEndian},
      {"an odd byte left over", Utf16(u"猫\n", false) + "x", Utf16Guess::kNone},
      {"Cyrillic", Utf16(u"Привет, мир.\nКак дела?\n", false), Utf16Guess::kUnsure},
      {"a lone surrogate", Utf16(u"猫\n猫\n", false) + std::string("\x00\xD8", 2),
       Utf16Guess::kNone},
      {"control characters", Utf16(u"\u0001\u0002\u0003\n", false), Utf16Guess::kUnsure},
      {"a zip file", std::string("PK\x03\x04\x14\x00\x00\x00\x08\x00\x90\x1b", 12),
       Utf16Guess::kNone},
      {"no bytes", "", Utf16Guess::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(GuessUtf16(c.bytes), c.guess) << c.what;
}

// Through the import: text in either order is read; UTF-16 that is not plainly text is refused
// with the way to save it, binary as binary.
TEST(Utf16Guess, AnImportReadsUtf16WithoutAByteOrderMark) {
  for (const bool bigEndian : {false, true}) {
    // The full-width Ａ１ comes back as ASCII, so this covers normalisation after decoding too.
    EXPECT_EQ(DecodeImportText(Utf16(u"写真を見た。\nＡ１\n", bigEndian), "t.txt"),
              "写真を見た。\nA1\n");
  }
  // Gives the error's message, or "(read)" when nothing is thrown, so a wrongly accepted input
  // fails the comparison.
  auto refusal = [](const std::string& bytes) {
    try {
      DecodeImportText(bytes, "t.txt");
    } catch (const TextImportError& e) {
      return std::string(e.what());
    }
    return std::string("(read)");
  };
  EXPECT_EQ(refusal(Utf16(u"\u0001\u0002猫\n", false)),
            "t.txt: 文章として読めません (バイナリファイルか、バイト順マークのない UTF-16 です。"
            "UTF-16 の文章はバイト順マーク付きで保存してください)");
  // The literal is split because \x would take the E as another hex digit. The length 8 keeps the
  // final NUL, and a single NUL is too few for kUnsure.
  EXPECT_EQ(refusal(std::string("\x7F"
                                "ELF\x02\x01\x01\x00",
                                8)),
            "t.txt: 文章ではありません (バイナリファイルです)");
}

}  // namespace
}  // namespace orvanta
