/*
 * Turns a written description of a character into the character itself as UTF-8.
 * DescribedCharacter looks for a U+ number first and only then for a plane-row-cell place, which
 * is built into EUC bytes and converted by iconv. Both ways end in IsUsableCodePoint, and each
 * gives nullopt when it finds nothing fit to use. No state is kept between calls.
 */
#include "text_import/gaiji.h"

#include <iconv.h>

#include <array>
#include <cstdint>

#include "common/utf8.h"

namespace orvanta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "U+xxxx" with four to six hex digits.
std::optional<std::string> CodePoint(std::string_view d) {
  for (size_t at = d.find("U+"); at != std::string_view::npos; at = d.find("U+", at + 1)) {
    size_t end = at + 2;
    char32_t value = 0;
    // Up to seven digits are taken so that a longer number fails the count below instead of being
    // cut to its first six; the cap also keeps value from overflowing.
    while (end < d.size() && end - at - 2 < 7 && HexDigitValue(d[end]) >= 0) {
      value = value * 16 + static_cast<char32_t>(HexDigitValue(d[end]));
      ++end;
    }
    const size_t digits = end - at - 2;
    if (digits >= 4 && digits <= 6 && IsUsableCodePoint(value)) return CodePointToUtf8(value);
  }
  return std::nullopt;
}

// A number of one or two digits at `at`, moving past it; -1 for none.
int SmallNumber(std::string_view d, size_t& at) {
  if (at >= d.size() || !IsDigit(d[at])) return -1;
  int value = d[at++] - '0';
  if (at < d.size() && IsDigit(d[at])) value = value * 10 + (d[at++] - '0');
  // A third digit makes the number invalid, so 123 is not read as 12.
  if (at < d.size() && IsDigit(d[at])) return -1;
  return value;
}

// The character of JIS X 0213 at plane-row-cell, through its EUC form.
std::optional<std::string> Jis0213(int plane, int row, int cell) {
  std::string euc;
  if (plane == 2) euc += '\x8F';
  // Rows and cells of 1 to 94 give bytes 0xA1 to 0xFE: 1-85-54 becomes F5 D6, and plane 2 has 8F
  // in front.
  euc += static_cast<char>(0xA0 + row);
  euc += static_cast<char>(0xA0 + cell);
  iconv_t cd = iconv_open("UTF-8", "EUC-JISX0213");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::array<char, 16> out{};
  char* in = euc.data();
  size_t inLeft = euc.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  // The second call, without input, flushes a character the converter may hold back in case a
  // combining one follows.
  const bool done = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                    iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  std::string text(out.data(), static_cast<size_t>(outPtr - out.data()));
  if (!done || inLeft != 0 || text.empty() || !IsValidUtf8(text)) return std::nullopt;
  size_t at = 0;
  if (!IsUsableCodePoint(NextCodePoint(text, at))) return std::nullopt;
  return text;
}

// "p-rr-cc": plane 1 or 2, row and cell 1 to 94, not inside a longer number.
std::optional<std::string> PlaceInJis(std::string_view d) {
  // The shortest place, such as 1-1-1, takes five bytes.
  for (size_t at = 0; at + 4 < d.size(); ++at) {
    if ((d[at] != '1' && d[at] != '2') || (at > 0 && IsDigit(d[at - 1])) || d[at + 1] != '-') {
      continue;
    }
    size_t p = at + 2;
    const int row = SmallNumber(d, p);
    if (row < 1 || row > 94 || p >= d.size() || d[p] != '-') continue;
    ++p;
    const int cell = SmallNumber(d, p);
    if (cell < 1 || cell > 94) continue;
    // The first well-formed place decides, even when its conversion gives nothing.
    return Jis0213(d[at] - '0', row, cell);
  }
  return std::nullopt;
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsUsableCodePoint(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) &&
         c <= 0x10FFFF;
}

std::optional<std::string> DescribedCharacter(std::string_view description) {
  if (std::optional<std::string> c = CodePoint(description)) return c;
  return PlaceInJis(description);
}

}  // namespace orvanta
