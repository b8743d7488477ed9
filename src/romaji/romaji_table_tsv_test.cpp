#include "romaji/romaji_table_tsv.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "romaji/kana_table.h"

namespace orvanta {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// The table as the tools read it: a row per kana, and with ん and っ the first characters of a
// next unit before which they are typed short, the rules the tools must not write again.
TEST(KanaTableTsv, HoldsEveryKanaAndWhereNAndSmallTsuAreTypedShort) {
  std::istringstream tsv(KanaTableTsv());
  std::string line;
  std::getline(tsv, line);
  EXPECT_EQ(line, "kana\tkind\tpreferred\tspellings\tslot\tchoices\tshort_before");
  std::map<std::string, std::vector<std::string>> rows;
  while (std::getline(tsv, line)) {
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(fields.size(), 7u) << line;
    rows[fields[0]] = fields;
  }
  EXPECT_EQ(rows.size(), KanaTable().size());
  EXPECT_EQ(rows["し"],
            (std::vector<std::string>{"し", "syllable", "si", "si,shi,ci", "0", "2", ""}));

  // Every first character of a spelling, and what an IME makes of ん and っ before it.
  std::set<char> first;
  for (const KanaEntry& e : KanaTable()) {
    for (std::string_view s : e.Spellings()) first.insert(s.front());
  }
  std::string singleN, doubled;
  for (const char c : first) {
    if (std::string_view("aiueoyn").find(c) == std::string_view::npos) singleN += c;
    if (c >= 'a' && c <= 'z' && std::string_view("aiueon").find(c) == std::string_view::npos) {
      doubled += c;
    }
  }
  EXPECT_EQ(rows["ん"][1], "syllabic_n");
  EXPECT_EQ(rows["ん"][6], singleN);
  EXPECT_EQ(rows["っ"][1], "small_tsu");
  EXPECT_EQ(rows["っ"][6], doubled);
  EXPECT_NE(singleN.find('k'), std::string::npos);
  EXPECT_NE(singleN.find('-'), std::string::npos);  // ん before ー
  EXPECT_NE(doubled.find('y'), std::string::npos);
}

}  // namespace
}  // namespace orvanta
