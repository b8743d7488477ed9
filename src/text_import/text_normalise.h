// The text as the importer reads it, whatever forms its characters come in: half-width
// katakana made full-width, full-width Latin letters and digits made ASCII, a kana followed by a
// combining sound mark made one character, and the characters that show nothing removed; and the
// repeat marks ゝゞヽヾ spelled out for the analyser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class NormalisedText {
 public:
  // Half-width forms (ｶﾞｯｺｳ, ｢｣, ｰ) become their full-width forms with the sound marks joined
  // (ｶﾞ is ガ), and full-width Latin letters and digits (Ａ, ５) ASCII; a kana followed by U+3099
  // or U+309A becomes its voiced or half-voiced kana (か + U+3099 is が); zero-width spaces and
  // joiners, direction marks, soft hyphens and byte-order marks are left out. Everything else is
  // kept byte for byte.
  explicit NormalisedText(std::string_view text);

  const std::string& Text() const { return m_Text; }
  // The byte offset in Text() of the byte offset `original` of the text given; an offset within
  // a character that changed goes to where that character's result begins.
  size_t Offset(size_t original) const;

 private:
  struct Shift {
    size_t original;  // the end of a character whose length changed, in the text given
    size_t now;       // the same place in Text()
  };
  std::string m_Text;
  std::vector<Shift> m_Shifts;
};

// The text with each repeat mark replaced by the kana it repeats: ゝ and ヽ the kana before them
// unvoiced, ゞ and ヾ voiced (こゝろ こころ, みすゞ みすず). A mark after anything but a kana
// is left as it is. Every replacement has the length of the mark, so byte offsets stay valid.
std::string SpelledRepeatMarks(std::string_view text);

}  // namespace orvanta
