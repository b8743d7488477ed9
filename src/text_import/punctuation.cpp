/*
 * Sorts single code points into classes by comparing them with fixed sets of characters. The
 * classes overlap: 「 is both an opening mark and a quotation mark, so the order of tests matters
 * to callers.
 */
#include "text_import/punctuation.h"

#include <string_view>

namespace orvanta {
namespace {

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\f' || c == U'\u3000'; }
bool IsSentenceStop(char32_t c) { return In(U"。｡．！？‼⁇⁈⁉.!?", c); }
bool IsComma(char32_t c) { return In(U"、､，,;:", c); }
bool IsOpeningMark(char32_t c) { return In(U"「『（【〈《〔［｛“‘｢([{", c); }
bool IsClosingMark(char32_t c) { return In(U"」』）】〉》〕］｝”’｣)]}", c); }
bool IsQuotationMark(char32_t c) { return In(U"「」『』“”‘’｢｣", c); }

}  // namespace orvanta
