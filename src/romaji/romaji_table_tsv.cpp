#include "romaji/romaji_table_tsv.h"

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

}  // namespace

std::string KanaTableTsv() {
  std::string out = "kana\tkind\tpreferred\tspellings\tslot\tchoices\n";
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
    out += '\n';
  }
  return out;
}

}  // namespace orvanta
