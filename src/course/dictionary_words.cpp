#include "course/dictionary_words.h"

#include <iconv.h>
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/system_error_text.h"
#include "common/text_file.h"
#include "common/utf8.h"

namespace orvanta {
namespace {

// A file of the dictionary, what of it is taken, and the cost from which on its words are too
// rare to practise (the tail of each file, many of them written in kana for once).
struct DictionaryFile {
  const char* name;
  int maxCost;
  bool baseFormsOnly;  // verbs and adjectives: the base form of a word that stands on its own
};

constexpr DictionaryFile kFiles[] = {
    {"Noun.csv", 7000, false},         // 名詞,一般
    {"Noun.verbal.csv", 7000, false},  // 名詞,サ変接続
    {"Noun.adjv.csv", 8000, false},    // 名詞,形容動詞語幹
    {"Verb.csv", 9000, true},          // 動詞,自立
    {"Adj.csv", 7000, true},           // 形容詞,自立
};

// A cost shared by at least this many of a file's words, and by one in kBulkShare of them, is a
// default one.
constexpr size_t kMinBulk = 40;
constexpr size_t kBulkShare = 250;

// The fields of a line of the CSV files.
constexpr size_t kSurface = 0, kCost = 3, kPos2 = 5, kForm = 9, kReading = 11, kFields = 12;

// One direction of iconv.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_Cd(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(m_Cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return m_Cd != reinterpret_cast<iconv_t>(-1); }

  // The text converted; false when it is not in the encoding it is converted from.
  bool Convert(std::string_view text, std::string& out) {
    iconv(m_Cd, nullptr, nullptr, nullptr, nullptr);
    out.resize(text.size() * 3 + 4);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* to = out.data();
    size_t toLeft = out.size();
    if (iconv(m_Cd, &in, &inLeft, &to, &toLeft) == static_cast<size_t>(-1)) return false;
    out.resize(out.size() - toLeft);
    return true;
  }

 private:
  iconv_t m_Cd;
};

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  while (true) {
    const size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return;
    line.remove_prefix(comma + 1);
  }
}

// A written form made of kana and kanji only (no letters, digits, symbols or the middle dot).
bool IsJapaneseWord(std::string_view text) {
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (!IsHiragana(c) && !IsKatakana(c) && !IsLongVowel(c) && !IsKanji(c)) return false;
  }
  return true;
}

struct Found {
  std::string written;
  std::string reading;  // hiragana
  int cost;
};

}  // namespace

bool LoadDictionaryWords(const std::string& folder, CourseWordPool& pool, std::string& why) {
  // The lines are split and filtered as they are, in EUC-JP, whose bytes of a kana or kanji are
  // never a comma: only the written form and the reading of the words taken are decoded.
  Converter decoder("UTF-8", "EUC-JP");
  Converter encoder("EUC-JP", "UTF-8");
  std::string baseForm, standsAlone;
  if (!decoder.Ok() || !encoder.Ok() || !encoder.Convert("基本形", baseForm) ||
      !encoder.Convert("自立", standsAlone)) {
    why = "EUC-JP を読めません: " + SystemErrorText(errno);
    return false;
  }
  std::unordered_set<std::string> taken;  // written forms already in the pool
  int filesRead = 0;
  std::string bytes, written, reading;
  std::vector<std::string_view> fields;
  for (const DictionaryFile& file : kFiles) {
    try {
      bytes = ReadRegularFile(folder + "/" + file.name);
    } catch (const TextFileError&) {
      continue;
    }
    ++filesRead;
    // The most frequent reading of each written form, the forms in the order met.
    std::vector<Found> found;
    std::unordered_map<std::string, size_t> at;
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      SplitFields(line, fields);
      if (fields.size() < kFields) continue;
      if (file.baseFormsOnly && (fields[kForm] != baseForm || fields[kPos2] != standsAlone))
        continue;
      int cost = 0;
      const std::string_view costText = fields[kCost];
      const auto [stop, ec] =
          std::from_chars(costText.data(), costText.data() + costText.size(), cost);
      if (ec != std::errc() || stop != costText.data() + costText.size()) continue;
      if (cost >= file.maxCost || !decoder.Convert(fields[kSurface], written) ||
          !IsJapaneseWord(written) || !decoder.Convert(fields[kReading], reading)) {
        continue;
      }
      const auto [it, added] = at.try_emplace(written, found.size());
      if (added) {
        found.push_back({written, ToHiragana(reading), cost});
      } else if (Found& f = found[it->second]; cost < f.cost) {
        f.reading = ToHiragana(reading);
        f.cost = cost;
      }
    }
    bytes.clear();
    bytes.shrink_to_fit();
    // A cost that many words of the file share is the default of words the dictionary's corpus
    // hardly had (5622 for four in ten nouns, 3657 for loanwords): they come after the words it
    // gave a cost of their own, each group by its cost.
    std::unordered_map<int, size_t> sharing;
    for (const Found& f : found) ++sharing[f.cost];
    const size_t bulk = std::max<size_t>(kMinBulk, found.size() / kBulkShare);
    const auto key = [&](const Found& f) { return std::pair(sharing[f.cost] >= bulk, f.cost); };
    std::vector<size_t> order(found.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return key(found[a]) < key(found[b]); });
    // Each file's words ranked by their place in it, so that the commonest nouns and the
    // commonest verbs come alike.
    const size_t last = std::max<size_t>(order.size(), 2) - 1;
    pool.Reserve(pool.Size() + order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      const Found& f = found[order[i]];
      if (taken.contains(f.written)) continue;
      const uint16_t rank = static_cast<uint16_t>(i * std::numeric_limits<uint16_t>::max() / last);
      if (pool.Add(f.written, f.reading, rank)) taken.insert(f.written);
    }
  }
  if (filesRead == 0) {
    why = folder + " に辞書の単語一覧 (" + kFiles[0].name + " など) がありません";
    return false;
  }
  pool.SortByRank();
  pool.Compact();
  // What reading the files took (their bytes, the forms met) goes back to the system, not only
  // to the heap: the list is all that stays.
  malloc_trim(0);
  return true;
}

}  // namespace orvanta
