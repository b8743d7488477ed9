#include "words/kana_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

// The runs of a reading: the kana of each run, the characters of each run that stands as
// written, between bars; "-" when the word is typed wholly as written.
std::string Runs(std::string_view display, std::string_view reading) {
  const auto parts = KanaInputRuns(display, reading);
  if (!parts) return "-";
  std::string out;
  bool kana = false;
  for (size_t i = 0; i < parts->size(); ++i) {
    const RunPart& part = (*parts)[i];
    if (i > 0 && (part.kana != nullptr) != kana) out += '|';
    kana = part.kana != nullptr;
    if (kana) {
      out += part.kana->kana;
    } else {
      out += part.ch;
    }
  }
  return out;
}

TEST(KanaInputRuns, KanaOnTheKanaKeysAndTheRestAsItStands) {
  const struct {
    const char* display;
    const char* reading;
    const char* runs;
  } cases[] = {
      // A piece of an imported text: its numbers as written, each a run of its own.
      {"初日には約1万2千人が訪れ、", "syonitinihayaku1mann2sennninngaotozure",
       "しょにちにはやく|1|まん|2|せんにんがおとずれ"},
      {"IBM PCで3人、", "IBM PCde3ninn", "IBM PC|で|3|にん"},
      {"3.14です", "3.14desu", "3.14|です"},
      // Latin letters stand as the display text shows them, though their letters spell kana.
      {"penを", "penwo", "pen|を"},
      {"5kgの米", "5kgnokome", "5kg|のこめ"},
      {"iPhoneを買う", "iPhonewokau", "iPhone|をかう"},
      {"ＣＤを買う", "CDwokau", "CD|をかう"},  // full-width letters are typed as ASCII
      // The letters of the display are found after the kana that stand before them.
      {"あa", "aa", "あ|a"},
      // Without Latin letters in the display: marks and digits of the reading stand.
      {"はい、どうぞ", "hai,douzo", "はい|,|どうぞ"},
      {"約一万", "yaku1mann", "やく|1|まん"},
      // A reading all in kana stays so, ー after a kana included; so does one that does not
      // write the display's Latin letters as they stand.
      {"学校", "gakkou", "がっこう"},
      {"ラーメン", "ra-menn", "らーめん"},
      {"Tシャツ", "texisyatu", "てぃしゃつ"},
      // Typed wholly as written: a Latin word, and readings whose letters compose no kana.
      {"pen", "pen", "-"},
      {"記号", "a-b!", "-"},
      {"1万", "1xman", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Runs(c.display, c.reading), c.runs) << c.display;
}

}  // namespace
}  // namespace orvanta
