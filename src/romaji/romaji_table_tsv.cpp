#include "romaji/romaji_table_tsv.h"

#include <set>
#include <string_view>

#include "romaji/kana_table.h"

namespace orvanta {
namespace {

std::string_view KindName(KanaKind kind) {
  switch (kind) {
    case KanaKind::kSyllabicN:
      return "syllabic_n";
    case KanaKind::kSmallTsu:
      return "small_tsu";
    case KanaKind::kSyllable:
      break;
  }
  return "syllable";
}

// The first characters of the table's spellings, in order.
std::set<char> FirstCharacters() {
  std::set<char> first;
  for (const KanaEntry& e : KanaTable()) {
    for (std::string_view s : e.Spellings()) first.insert(s.front());
  }
  return first;
}

// The first characters of a next unit before which the kind is typed short: ん as a single
// "n", っ as that character doubled. Empty for the other kinds.
std::string ShortBefore(KanaKind kind) {
  std::string out;
  for (const char c : FirstCharacters()) {
    const std::string_view next(&c, 1);
    const bool takes = kind == KanaKind::kSyllabicN  ? SingleNBefore(next)
                       : kind == KanaKind::kSmallTsu ? SmallTsuLetterBefore(c, next)
                                                     : false;
    if (takes) out += c;
  }
  return out;
}

}  // namespace

std::string KanaTableTsv() {
  std::string out = "kana\tkind\tpreferred\tspellings\tslot\tchoices\tshort_before\n";
  for (const KanaEntry& e : KanaTable()) {
    out += e.kana;
    out += '\t';
    out += KindName(e.kind);
    out += '\t';
    out += e.Preferred();
    out += '\t';
    bool first = true;
    for (std::string_view s : e.Spellings()) {
      if (!first) out += ',';
      out += s;
      first = false;
    }
    out += '\t';
    out += std::to_string(e.slot);
    out += '\t';
    out += std::to_string(e.choices);
    out += '\t';
    out += ShortBefore(e.kind);
    out += '\n';
  }
  return out;
}

}  // namespace orvanta
