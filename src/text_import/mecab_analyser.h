// The morphological analyser: MeCab with the IPA dictionary in UTF-8, which splits a sentence
// into words and gives each its part of speech and its reading.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct Morpheme {
  size_t begin = 0;  // byte offsets into the analysed sentence
  size_t end = 0;
  bool blankBefore = false;  // blanks stand between this word and the one before
  std::string pos;           // part of speech, 品詞 (名詞, 助詞, 記号, ...)
  std::string pos1;          // its first subdivision (数, 接尾, 固有名詞, ...)
  std::string pos2;          // its second subdivision (助数詞, 人名, ...)
  std::string reading;       // 読み in katakana; empty for a word the dictionary does not hold
};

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

  // The words of a sentence in order. Blanks belong to no word.
  std::vector<Morpheme> Analyse(std::string_view sentence);

 private:
  struct Tagger;
  std::unique_ptr<Tagger> m_Tagger;
};

}  // namespace orvanta
