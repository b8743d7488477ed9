// A character the text's code page could not hold, given by a note that describes it: its
// Unicode code point ("U+5F41") or its place in JIS X 0213 ("第3水準1-85-54", plane, row and
// cell).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The character (UTF-8) the description names, or nothing when it names none: a shape alone
// ("「木＋要」"), a page of the printed book, a control character.
std::optional<std::string> DescribedCharacter(std::string_view description);

// What a character given by its number (here, or by a web page's &#...; reference) may be: no
// control character (C0, DEL, C1), no surrogate, nothing past U+10FFFF.
bool IsUsableCodePoint(char32_t c);
// The value of a hexadecimal digit (0-9, a-f, A-F); -1 for any other character.
int HexDigitValue(char c);

}  // namespace orvanta
