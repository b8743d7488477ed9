// Words written alike and read in more than one common way, which the dictionary cannot tell
// apart without the meaning (雨の降りやすい ふり, 電車を降りる おり).
#pragma once

#include <span>
#include <string_view>

namespace orvanta {

// The common readings (hiragana) of a word written `surface` that is such a word, the
// commonest first; empty for any other word.
std::span<const std::string_view> HomographReadings(std::string_view surface);

}  // namespace orvanta
