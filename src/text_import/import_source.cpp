/*
 * Turns the raw bytes of a text into UTF-8 ready for import, or refuses them with a
 * TextImportError. ReadImportFile loads a file and hands its bytes to DecodeImportText, which
 * checks the size, picks a decoder from the first bytes and any NULs, scans the decoded characters
 * and passes the text through NarrowLatin last. Nothing is kept between calls.
 */
#include "text_import/import_source.h"

#include "common/code_points.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "text_import/import_error.h"
#include "text_import/kana_text.h"
#include "text_import/utf16_guess.h"

namespace orvanta {
namespace {

constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
  throw TextImportError(name + ": " + why);
}

bool IsControl(char32_t c) {
  return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r' && c != U'\f') || c == 0x7F;
}

// Full-width letters count too, since the scan runs before NarrowLatin has made them ASCII.
bool IsLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'ａ' && c <= U'ｚ') ||
         (c >= U'Ａ' && c <= U'Ｚ');
}

}  // namespace

std::string NarrowLatin(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const char32_t c = NextCodePoint(text, at);
    // A narrowed character fits one char because it is ASCII: Ａ, three bytes in UTF-8, becomes the
    // single byte A. The others keep their own bytes.
    if (const char32_t narrow = NarrowedLatin(c); narrow != c) {
      out += static_cast<char>(narrow);
    } else {
      out += text.substr(start, at - start);
    }
  }
  return out;
}

std::string DecodeImportText(std::string bytes, const std::string& name) {
  if (bytes.size() > kMaxImportBytes) {
    Refuse(name, "文章が大きすぎます (上限 " + std::to_string(kMaxImportBytes >> 20) + " MB)");
  }
  std::string text;
  try {
    const std::string_view b = bytes;
    if (b.starts_with(kUtf16LeBom) || b.starts_with(kUtf16BeBom)) {
      text = DecodeUtf16(b.substr(2), b.starts_with(kUtf16BeBom), name);
    } else if (b.find('\0') != std::string_view::npos) {
      // NULs in a text: UTF-16 saved without its byte-order mark, or binary.
      const Utf16Guess guess = GuessUtf16(b);
      if (guess == Utf16Guess::kUnsure) {
        Refuse(name,
               "文章として読めません (バイナリファイルか、バイト順マークのない UTF-16 です。"
               "UTF-16 の文章はバイト順マーク付きで保存してください)");
      }
      if (guess == Utf16Guess::kNone) Refuse(name, "文章ではありません (バイナリファイルです)");
      text = DecodeUtf16(b, guess == Utf16Guess::kBigEndian, name);
    } else {
      // The view b points into bytes, so it must not be read once bytes has been moved from.
      text = DecodeText(std::move(bytes), name).text;
    }
  } catch (const TextFileError& e) {
    // Callers need to catch one type only. What Refuse throws inside the try is already a
    // TextImportError and passes this handler by.
    throw TextImportError(e.what());
  }
  bool japanese = false;
  bool letters = false;
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (IsControl(c)) Refuse(name, "文章ではありません (制御文字を含むバイナリファイルです)");
    japanese = japanese || IsHiragana(c) || IsKatakana(c) || IsKanji(c) || IsHalfWidthKatakana(c);
    letters = letters || IsLatinLetter(c);
  }
  // Must come before the next test, which would refuse blank text too, but with a less fitting
  // message. Full-width spaces are not in this set, so a text of those alone goes on to the next
  // test.
  if (text.find_first_not_of(" \t\r\n\f") == std::string::npos) Refuse(name, "文章が空です");
  if (!japanese && !letters) Refuse(name, "日本語の文字も英字もありません");
  return NarrowLatin(text);
}

std::string ReadImportFile(const std::string& path) {
  std::string bytes;
  try {
    // The limit is given to the read as well, so that the size is checked before decoding starts.
    bytes = ReadRegularFile(path, kMaxImportBytes);
  } catch (const TextFileError& e) {
    throw TextImportError(e.what());
  }
  return DecodeImportText(std::move(bytes), path);
}

}  // namespace orvanta
