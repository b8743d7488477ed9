// The morphological analyser: MeCab with the IPA dictionary in UTF-8, which splits a sentence
// into words and gives each its part of speech, its reading, and the other readings the
// dictionary has for the same word with what they would cost the parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// What the analyser tells of a text: its texts are views into the analyser, valid until it
// analyses the next text.

// Another reading of a word: the same characters as another entry of the dictionary.
struct OtherReading {
  std::string_view reading;  // 読み in katakana
  // How much more the best parse costs with this entry in place of the chosen one, the rest
  // left as it is (the analyser's own cost units; a few hundred is close, thousands far).
  int32_t cost = 0;
};

struct Morpheme {
  size_t begin = 0;  // byte offsets into the analysed text
  size_t end = 0;
  bool blankBefore = false;  // blanks stand between this word and the one before
  std::string_view pos;      // part of speech, 品詞 (名詞, 助詞, 記号, ...)
  std::string_view pos1;     // its first subdivision (数, 接尾, 固有名詞, ...)
  std::string_view pos2;     // its second subdivision (助数詞, 人名, ...)
  std::string_view pos3;     // its third (姓, 名, ...)
  // 読み in katakana; empty for a word the dictionary does not hold, and for one in kana or
  // ASCII alone, which is read as written.
  std::string_view reading;
  // Other readings of the same characters within kMaxOtherReadingCost, the closest first.
  std::vector<OtherReading> others;
};

// Other readings that cost the parse more than this are not told.
inline constexpr int32_t kMaxOtherReadingCost = 4000;

// The folder of Debian's IPA dictionary in UTF-8 (package mecab-ipadic-utf8).
inline constexpr const char* kIpadicUtf8Dir = "/var/lib/mecab/dic/ipadic-utf8";

class MecabAnalyser {
 public:
  // Opens the dictionary of MeCab's own configuration (mecabrc) when it is the IPA dictionary
  // in UTF-8, and otherwise `fallbackDir`. Throws TextImportError, saying which package to
  // install, when neither can be opened.
  explicit MecabAnalyser(const std::string& fallbackDir = kIpadicUtf8Dir);
  ~MecabAnalyser();
  MecabAnalyser(const MecabAnalyser&) = delete;
  MecabAnalyser& operator=(const MecabAnalyser&) = delete;

  // Another analyser on the same dictionary, for another thread: an analyser is used by one
  // thread at a time.
  std::unique_ptr<MecabAnalyser> Sibling() const;

  // The words of a text in order. Blanks belong to no word. `words` lists stretches [begin, end)
  // of the text (byte offsets, in order and apart) that must each be one word, such as one
  // whose reading the text gives.
  std::vector<Morpheme> Analyse(std::string_view text,
                                std::span<const std::pair<size_t, size_t>> words = {});

 private:
  class Connections;
  struct Dictionary;
  struct Tagger;
  explicit MecabAnalyser(std::unique_ptr<Tagger> tagger);
  std::unique_ptr<Tagger> m_Tagger;
};

}  // namespace orvanta
