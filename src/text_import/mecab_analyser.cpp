#include "text_import/mecab_analyser.h"

#include <fcntl.h>
#include <mecab.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "common/utf8.h"
#include "text_import/import_error.h"
#include "text_import/kana_text.h"

namespace orvanta {
namespace {

// The IPA dictionary's features: 品詞,細分類1,細分類2,細分類3,活用型,活用形,原形,読み,発音.
constexpr size_t kReadingField = 7;

// The first `count` fields of a feature text, "*" standing for none.
template <size_t count>
std::array<std::string_view, count> Fields(const char* feature) {
  std::array<std::string_view, count> fields{};
  if (!feature) return fields;
  const char* at = feature;
  for (size_t k = 0; k < count; ++k) {
    const char* end = at;
    while (*end && *end != ',') ++end;
    const std::string_view field(at, static_cast<size_t>(end - at));
    if (field != "*") fields[k] = field;
    if (!*end) break;
    at = end + 1;
  }
  return fields;
}

bool HoldsKanji(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (IsKanji(NextCodePoint(text, at))) return true;
  }
  return false;
}

mecab_model_t* Open(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return mecab_model_new(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

// The dictionary's connection costs between words (matrix.bin beside sys.dic): the cost of a
// word whose right context is `left` followed by one whose left context is `right`.
class MecabAnalyser::Connections {
 public:
  explicit Connections(const std::string& dictionary) {
    const std::string path = dictionary.substr(0, dictionary.rfind('/') + 1) + "matrix.bin";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size >= 4) {
      void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (map != MAP_FAILED) {
        m_Map = map;
        m_Bytes = static_cast<size_t>(st.st_size);
        const auto* costs = static_cast<const int16_t*>(map);
        m_Left = static_cast<uint16_t>(costs[0]);
        const size_t right = static_cast<uint16_t>(costs[1]);
        if (m_Bytes == 4 + 2 * m_Left * right) {
          m_Costs = costs + 2;
          m_Right = right;
        }
      }
    }
    close(fd);
  }
  ~Connections() {
    if (m_Map) munmap(m_Map, m_Bytes);
  }
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  bool Loaded() const { return m_Costs != nullptr; }
  int32_t Cost(const mecab_node_t* left, const mecab_node_t* right) const {
    const size_t l = left->rcAttr;
    const size_t r = right->lcAttr;
    return l < m_Left && r < m_Right ? m_Costs[l + m_Left * r] : 0;
  }

 private:
  void* m_Map = nullptr;
  size_t m_Bytes = 0;
  const int16_t* m_Costs = nullptr;
  size_t m_Left = 0;
  size_t m_Right = 0;
};

// The dictionary, shared by the analysers opened on it (one to a thread).
struct MecabAnalyser::Dictionary {
  mecab_model_t* model = nullptr;
  std::unique_ptr<Connections> connections;

  explicit Dictionary(std::vector<std::string> args) : model(orvanta::Open(std::move(args))) {
    const mecab_dictionary_info_t* info = model ? mecab_model_dictionary_info(model) : nullptr;
    connections = std::make_unique<Connections>(info && info->filename ? info->filename : "");
  }
  ~Dictionary() {
    if (model) mecab_model_destroy(model);
  }
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;
};

struct MecabAnalyser::Tagger {
  std::shared_ptr<const Dictionary> dictionary;
  mecab_t* mecab = nullptr;
  mecab_lattice_t* lattice = nullptr;

  explicit Tagger(std::shared_ptr<const Dictionary> d) : dictionary(std::move(d)) {
    if (!dictionary->model) return;
    mecab = mecab_model_new_tagger(dictionary->model);
    lattice = mecab_model_new_lattice(dictionary->model);
  }
  ~Tagger() {
    if (lattice) mecab_lattice_destroy(lattice);
    if (mecab) mecab_destroy(mecab);
  }
  Tagger(const Tagger&) = delete;
  Tagger& operator=(const Tagger&) = delete;
  bool Ready() const { return mecab && lattice; }
};

MecabAnalyser::MecabAnalyser(const std::string& fallbackDir) {
  // MeCab's own configuration first (it may name a user dictionary too), but only when its
  // dictionary is the IPA dictionary in UTF-8: Debian's default may be another one.
  auto opened = [this](std::vector<std::string> args) {
    m_Tagger = std::make_unique<Tagger>(std::make_shared<const Dictionary>(std::move(args)));
    if (!m_Tagger->Ready()) return false;
    const std::vector<Morpheme> probe = Analyse("猫は");
    return probe.size() == 2 && probe[0].pos == "名詞" && probe[0].reading == "ネコ" &&
           probe[1].pos == "助詞";
  };
  if (opened({"mecab"})) return;
  // The configuration file is not needed when the dictionary is named.
  if (opened({"mecab", "-r", "/dev/null", "-d", fallbackDir})) return;
  m_Tagger.reset();
  throw TextImportError("読みを付けるための MeCab の IPA 辞書 (UTF-8) が見つかりません (" +
                        fallbackDir + ")。パッケージ mecab-ipadic-utf8 を入れてください。");
}

MecabAnalyser::MecabAnalyser(std::unique_ptr<Tagger> tagger) : m_Tagger(std::move(tagger)) {}

std::unique_ptr<MecabAnalyser> MecabAnalyser::Sibling() const {
  auto tagger = std::make_unique<Tagger>(m_Tagger->dictionary);
  if (!tagger->Ready()) throw TextImportError("MeCab をもう一つ開けません。");
  return std::unique_ptr<MecabAnalyser>(new MecabAnalyser(std::move(tagger)));
}

// Defined here because unique_ptr needs the full Tagger type to delete it.
MecabAnalyser::~MecabAnalyser() = default;

std::vector<Morpheme> MecabAnalyser::Analyse(std::string_view text,
                                             std::span<const std::pair<size_t, size_t>> words) {
  mecab_lattice_t* lattice = m_Tagger->lattice;
  mecab_lattice_clear(lattice);
  mecab_lattice_set_sentence2(lattice, text.data(), text.size());
  for (const auto& [begin, end] : words) {
    if (begin >= end || end > text.size()) continue;
    mecab_lattice_set_boundary_constraint(lattice, begin, MECAB_TOKEN_BOUNDARY);
    for (size_t at = begin + 1; at < end; ++at) {
      mecab_lattice_set_boundary_constraint(lattice, at, MECAB_INSIDE_TOKEN);
    }
    mecab_lattice_set_boundary_constraint(lattice, end, MECAB_TOKEN_BOUNDARY);
  }
  if (!mecab_parse_lattice(m_Tagger->mecab, lattice)) {
    throw TextImportError(std::string("MeCab が文を解析できません: ") +
                          mecab_lattice_strerror(lattice));
  }
  const char* sentence = mecab_lattice_get_sentence(lattice);
  const Connections& connections = *m_Tagger->dictionary->connections;
  std::vector<Morpheme> morphemes;
  morphemes.reserve(text.size() / 4 + 4);  // a word of Japanese is about two characters
  for (const mecab_node_t* node = mecab_lattice_get_bos_node(lattice); node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    Morpheme m;
    m.begin = static_cast<size_t>(node->surface - sentence);
    m.end = m.begin + node->length;
    m.blankBefore = node->rlength > node->length && !morphemes.empty();
    const std::string_view surface = text.substr(m.begin, m.end - m.begin);
    // Kana and Latin letters are read as written: their reading is not needed.
    const bool asWritten = IsKanaOnly(surface) || IsAsciiOnly(surface);
    if (asWritten) {
      const auto fields = Fields<4>(node->feature);
      m.pos = fields[0];
      m.pos1 = fields[1];
      m.pos2 = fields[2];
      m.pos3 = fields[3];
    } else {
      const auto fields = Fields<kReadingField + 1>(node->feature);
      m.pos = fields[0];
      m.pos1 = fields[1];
      m.pos2 = fields[2];
      m.pos3 = fields[3];
      if (node->stat != MECAB_UNK_NODE) m.reading = fields[kReadingField];
    }
    // Only words written with kanji are read in more than one way.
    if (connections.Loaded() && !m.reading.empty() && node->next && HoldsKanji(surface)) {
      // Other entries for the same characters, each costed as the best parse with it in the
      // place of this word: its own best way in, and on to the next word of the parse.
      const int32_t chosen = connections.Cost(node, node->next);
      // The lattice keeps the words by where the blanks before them begin.
      const size_t from = m.begin - (node->rlength - node->length);
      for (const mecab_node_t* other = mecab_lattice_get_begin_nodes(lattice, from); other;
           other = other->bnext) {
        if (other == node || other->length != node->length || other->stat == MECAB_UNK_NODE) {
          continue;
        }
        const int64_t cost =
            other->cost - node->cost + connections.Cost(other, node->next) - chosen;
        if (cost > kMaxOtherReadingCost) continue;
        const std::string_view reading = Fields<kReadingField + 1>(other->feature)[kReadingField];
        if (reading.empty() || reading == m.reading) continue;
        auto same = std::find_if(m.others.begin(), m.others.end(),
                                 [&](const OtherReading& o) { return o.reading == reading; });
        if (same == m.others.end()) {
          m.others.push_back({reading, static_cast<int32_t>(cost)});
        } else {
          same->cost = std::min(same->cost, static_cast<int32_t>(cost));
        }
      }
      std::sort(m.others.begin(), m.others.end(),
                [](const OtherReading& a, const OtherReading& b) { return a.cost < b.cost; });
    }
    morphemes.push_back(std::move(m));
  }
  return morphemes;
}

}  // namespace orvanta
