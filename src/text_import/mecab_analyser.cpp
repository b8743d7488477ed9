/*
 * Wraps a MeCab tagger that splits a sentence into words with part of speech, reading and byte
 * position. The constructor tries the user's own setup, then the fallback dictionary, and accepts
 * either only if a probe sentence run through Analyse comes back as the IPA dictionary would give
 * it. Analyse therefore runs inside the constructor too, and needs an open tagger.
 */
#include "text_import/mecab_analyser.h"

#include <mecab.h>

#include "text_import/import_error.h"

namespace orvanta {
namespace {

// The IPA dictionary's features: 品詞,細分類1,細分類2,細分類3,活用型,活用形,原形,読み,発音.
constexpr size_t kReadingField = 7;

// The parts are views into `feature` and last only as long as it does. There is at least one part,
// even for an empty text, so fields[0] can be read unchecked.
std::vector<std::string_view> Fields(std::string_view feature) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  for (;;) {
    const size_t comma = feature.find(',', at);
    // At the last field `comma` is npos, and the huge count is cut by substr to what is left.
    fields.push_back(feature.substr(at, comma - at));
    if (comma == std::string_view::npos) return fields;
    at = comma + 1;
  }
}

// Taken by value because mecab_new wants writable char pointers; they point into `args`, which
// lives through the call. Null when MeCab cannot start.
mecab_t* Open(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return mecab_new(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

struct MecabAnalyser::Tagger {
  mecab_t* mecab = nullptr;
  ~Tagger() {
    if (mecab) mecab_destroy(mecab);
  }
};

MecabAnalyser::MecabAnalyser(const std::string& fallbackDir)
    : m_Tagger(std::make_unique<Tagger>()) {
  // MeCab's own configuration first (it may name a user dictionary too), but only when its
  // dictionary is the IPA dictionary in UTF-8: Debian's default may be another one.
  auto isIpadic = [this] {
    // The comparison is of UTF-8 bytes and of the reading field, so a dictionary in another
    // encoding or with other fields fails it.
    const std::vector<Morpheme> probe = Analyse("猫は");
    return probe.size() == 2 && probe[0].pos == "名詞" && probe[0].reading == "ネコ" &&
           probe[1].pos == "助詞" && probe[1].reading == "ハ";
  };
  m_Tagger->mecab = Open({"mecab"});
  if (m_Tagger->mecab && isIpadic()) return;
  if (m_Tagger->mecab) mecab_destroy(m_Tagger->mecab);
  // The configuration file is not needed when the dictionary is named.
  m_Tagger->mecab = Open({"mecab", "-r", "/dev/null", "-d", fallbackDir});
  if (m_Tagger->mecab && isIpadic()) return;
  if (m_Tagger->mecab) mecab_destroy(m_Tagger->mecab);
  // The throw destroys m_Tagger, whose destructor would destroy the same tagger a second time if
  // the pointer were kept.
  m_Tagger->mecab = nullptr;
  throw TextImportError("読みを付けるための MeCab の IPA 辞書 (UTF-8) が見つかりません (" +
                        fallbackDir + ")。パッケージ mecab-ipadic-utf8 を入れてください。");
}

// Defined here because unique_ptr needs the full Tagger type to delete it.
MecabAnalyser::~MecabAnalyser() = default;

std::vector<Morpheme> MecabAnalyser::Analyse(std::string_view sentence) {
  std::vector<Morpheme> words;
  // The length is passed, so the view need not end in NUL. The nodes belong to the tagger and are
  // overwritten by its next parse.
  const mecab_node_t* node =
      mecab_sparse_tonode2(m_Tagger->mecab, sentence.data(), sentence.size());
  if (!node)
    throw TextImportError(std::string("MeCab が文を解析できません: ") +
                          mecab_strerror(m_Tagger->mecab));
  // Bytes of the sentence used so far. In "猫 は", 猫 spans 0 to 3; は has length 3 and rlength 4, so
  // it begins at 3 + 1 = 4 and ends at 7.
  size_t at = 0;
  for (; node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    Morpheme m;
    // rlength counts the blanks before the word too.
    m.begin = at + (node->rlength - node->length);
    m.end = m.begin + node->length;
    // Blanks that open the sentence do not count, as no word stands before them.
    m.blankBefore = m.begin > at && !words.empty();
    at = m.end;
    const std::vector<std::string_view> fields = Fields(node->feature ? node->feature : "");
    m.pos = fields[0];
    if (fields.size() > 1) m.pos1 = fields[1];
    if (fields.size() > 2) m.pos2 = fields[2];
    // A word MeCab does not know, or one marked "*", keeps an empty reading. The size check covers
    // entries with fewer fields.
    if (node->stat != MECAB_UNK_NODE && fields.size() > kReadingField &&
        fields[kReadingField] != "*") {
      m.reading = fields[kReadingField];
    }
    words.push_back(std::move(m));
  }
  return words;
}

}  // namespace orvanta
