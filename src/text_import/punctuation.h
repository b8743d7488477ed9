// The marks between the words of a text, by what they do to the pieces cut from it.
#pragma once

namespace orvanta {

bool IsBlank(char32_t c);         // a blank or tab, half-width or full-width
bool IsSentenceStop(char32_t c);  // 。！？ and their other forms (｡ ．‼ ⁇ ⁈ ⁉), ASCII . ! ?
bool IsComma(char32_t c);         // 、，､ and ASCII , ; :
bool IsOpeningMark(char32_t c);    // 「『（【〈《〔［｛“‘｢ and ASCII ( [ {
bool IsClosingMark(char32_t c);    // 」』）】〉》〕］｝”’｣ and ASCII ) ] }
bool IsQuotationMark(char32_t c);  // 「」『』“”‘’｢｣

}  // namespace orvanta
