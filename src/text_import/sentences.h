// Cutting a text into sentences: at sentence ends, commas and line breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvanta {

struct Sentence {
  size_t begin = 0;     // byte offsets into the text; the sentence without the blanks around it
  size_t typedEnd = 0;  // where the punctuation that ends it begins (== end when there is none)
  size_t end = 0;
  int32_t line = 0;  // 1-based line of the text where it begins
};

// The sentences of a text, in order. A sentence ends at 。！？ (and their half-width and
// full-width forms), at 、，, and at a line break; the ending marks, more of them and the
// closing brackets and quotes after them belong to the sentence as its punctuation. An ASCII
// . , ! ? ends a sentence only before a blank or a line end, so "3.14" and "1,000" stay whole.
// Sentences of blanks only are left out; a sentence of punctuation only is kept.
std::vector<Sentence> SplitSentences(std::string_view text);

}  // namespace orvanta
