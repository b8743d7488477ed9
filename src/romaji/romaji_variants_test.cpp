#include "romaji/romaji_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace orvanta {
namespace {

TEST(VariantTable, InitialVariantIsOneOfTheAlternatives) {
  for (const VariantEntry& e : VariantTable()) {
    EXPECT_NE(std::find(e.choices.begin(), e.choices.end(), e.initial), e.choices.end()) << e.index;
  }
  EXPECT_EQ(VariantTable()[15].initial, "tyi");
  EXPECT_EQ(VariantTable()[15].choices[1], "tyi");
}

TEST(VariantTable, ShowsTheTwentyOneKanaOfTheSettingsDialog) {
  // Index, kana, initial variant and the alternatives, as the dialog shows and stores them.
  std::string rows;
  for (const VariantEntry& e : VariantTable()) {
    rows += std::to_string(e.index) + " " + std::string(e.kana) + " " + std::string(e.initial);
    for (size_t k = 0; k < e.choices.size(); ++k) {
      rows += k == 0 ? ' ' : ',';
      rows += e.choices[k];
    }
    rows += "\n";
  }
  EXPECT_EQ(rows,
            "0 し si si,shi\n1 ち ti ti,chi\n2 つ tu tu,tsu\n3 ふ fu fu,hu\n4 じ ji ji,zi\n"
            "5 じゃ ja ja,zya\n6 じぃ jyi jyi,zyi\n7 じゅ ju ju,zyu\n8 じぇ je je,zye\n"
            "9 じょ jo jo,zyo\n10 しゃ sya sya,sha\n11 しゅ syu syu,shu\n12 しぇ sye sye,she\n"
            "13 しょ syo syo,sho\n14 ちゃ cha cha,cya,tya\n15 ちぃ tyi cyi,tyi\n"
            "16 ちゅ chu chu,cyu,tyu\n17 ちぇ che che,cye,tye\n18 ちょ cho cho,cyo,tyo\n"
            "19 ふぃ fi fi,fyi\n20 ふぇ fe fe,fye\n");
}

TEST(MakeReplacement, SparesTheTailsOfOtherKanaThatTheReplacementWouldBreak) {
  // Every pair of alternatives of an entry; only "hu" and "si" end spellings of other kana.
  for (const VariantEntry& e : VariantTable()) {
    for (std::string_view from : e.choices) {
      for (std::string_view to : e.choices) {
        if (from == to) continue;
        std::vector<std::string> spared = MakeReplacement(from, to).spared;
        std::sort(spared.begin(), spared.end());
        const std::vector<std::string> expected =
            from == "hu"   ? std::vector<std::string>{"c", "d", "s", "t", "w"}
            : from == "si" ? std::vector<std::string>{"t"}
                           : std::vector<std::string>{};
        EXPECT_EQ(spared, expected) << from << "->" << to;
      }
    }
  }
  // "xtu" and "xtsu" are both っ: replacing "tu" there keeps the kana, so nothing is spared.
  EXPECT_TRUE(MakeReplacement("tu", "tsu").spared.empty());
}

TEST(NextVariant, MovesToTheNextAlternativeAndWraps) {
  struct Case {
    int entry;
    const char* caption;
    const char* next;
  } cases[] = {
      {0, "si", "shi"},    //
      {0, "shi", "si"},    // two alternatives wrap
      {14, "cha", "cya"},  //
      {14, "cya", "tya"},  //
      {14, "tya", "cha"},  // last wraps to first
      {15, "tyi", "cyi"},  // entry 15 starts second
      {0, "Err", "si"},    //
      {0, "", "si"},       // none of them: first
      {0, "SHI", "si"},    // case counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextVariant(c.caption, VariantTable()[static_cast<size_t>(c.entry)].choices), c.next)
        << c.caption;
  }
}

TEST(UsableVariant, FallsBackToTheInitialVariantForAnythingElse) {
  EXPECT_EQ(UsableVariant(0, "shi"), "shi");
  EXPECT_EQ(UsableVariant(0, "Err"), "si");
  EXPECT_EQ(UsableVariant(15, "Err"), "tyi");
  EXPECT_EQ(UsableVariant(2, "tsutsu"), "tu");  // would contain an alternative it replaces
  EXPECT_EQ(UsableVariant(2, ""), "tu");
  EXPECT_EQ(UsableVariant(2, "Tsu"), "tu");

  const auto usable = UsableVariants({"shi", "Err"});  // too short: the rest are initial
  ASSERT_EQ(usable.size(), 21u);
  EXPECT_EQ(usable[0], "shi");
  EXPECT_EQ(usable[1], "ti");
  EXPECT_EQ(usable[20], "fe");
}

// A reading, the variant replaced, its replacement and the reading that results.
struct ReplaceCase {
  const char* reading;
  const char* from;
  const char* to;
  const char* result;
};

template <size_t N>
void ExpectReplacements(const ReplaceCase (&cases)[N]) {
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(ReplaceVariant(c.reading, c.from, c.to), c.result)
        << c.reading << " " << c.from << "->" << c.to;
  }
}

TEST(ReplaceVariant, WorkedExamples) {
  const ReplaceCase cases[] = {
      {"tukue", "tu", "tsu", "tsukue"},      // occurrence at the start
      {"tutu", "tu", "tsu", "tsutsu"},       // two occurrences
      {"hune", "hu", "fu", "fune"},          // "hu" at the start
      {"shuhu", "hu", "fu", "shufu"},        // "hu" after "s" skipped, the second replaced
      {"chuuhuku", "hu", "fu", "chuufuku"},  // "hu" after "c" skipped
      {"zassi", "si", "shi", "zasshi"},      // doubled consonant
      {"kotti", "ti", "chi", "kocchi"},      // doubled consonant takes the new first letter
      {"kocchi", "chi", "ti", "kotti"},      // the same, the other way
      {"sushi", "shi", "si", "susi"},        // plain replacement
      {"tyuusya", "tyu", "chu", "chuusya"},  // three-letter variant
      {"matcha", "cha", "tya", "mattya"},    // "t" before "cha" is not a doubled "c"
      {"mattya", "tya", "cha", "maccha"},    // doubled "t" becomes "c"
      {"dhuetto", "hu", "fu", "dhuetto"},    // "hu" after "d" is the tail of でゅ
      {"thu-ba", "hu", "fu", "thu-ba"},      // "hu" after "t" is the tail of てゅ
      {"whuhu", "hu", "fu", "whufu"},        // "whu" is う
      {"tsinsi", "si", "shi", "tsinshi"},    // "tsi" is つぃ
      {"ttu", "tu", "tsu", "ttsu"},          // small tsu before tsu
      {"xtuxtsu", "tu", "tsu", "xtsuxtsu"},  // "xtsu" is っ as well as "xtu"
      {"hhu", "hu", "fu", "ffu"},            // a doubled "h" is no "c" or "s"
      {"fuufu", "fu", "hu", "huuhu"},        //
      {"kaki", "tu", "tsu", "kaki"},         // nothing to replace
      {"にっき", "ki", "ky", "にっき"},      // other characters stay as they are
      {"っtu", "tu", "tsu", "っtsu"},        // a multi-byte character before the occurrence
  };
  ExpectReplacements(cases);
}

TEST(ReplaceVariant, EndsWhateverTheArguments) {
  const ReplaceCase cases[] = {
      {"tutu", "", "x", "tutu"},           // empty from: nothing to find
      {"tutu", "tu", "tu", "tutu"},        // same text
      {"tutu", "tu", "tutu", "tutututu"},  // to contains from
      {"tutu", "tu", "xtu", "xtuxtu"},     //
      {"ttu", "tu", "", ""},               // empty to after a doubled letter
      {"aaaa", "a", "aa", "aaaaaaaa"},     // every one doubled and then some
      {"aaa", "aa", "a", "aa"},            //
      {"shuhu", "hu", "hux", "shuhux"},    //
  };
  ExpectReplacements(cases);
}

// The search as first drawn up: after a replacement it starts again where it started before,
// which cannot end when `to` holds `from`. Capped here; nullopt when the cap is reached. The
// letters before which an alternative is the tail of another kana: "hu" in しゅ ちゅ てゅ でゅ
// and う ("whu"), "si" in つぃ ("tsi").
std::optional<std::string> RestartingReplace(std::string s, std::string_view from,
                                             std::string_view to) {
  const std::string q(from), r(to);
  const std::string spareBefore = q == "hu" ? "cdstw" : q == "si" ? "t" : "";
  size_t p = 0;
  for (int steps = 0; steps < 1000; ++steps) {
    const size_t b = s.find(q, p);
    if (b == std::string::npos) return s;
    if (b > 0 && spareBefore.find(s[b - 1]) != std::string::npos) {
      p = b + q.size();
    } else if (b > 0 && s[b - 1] == q[0]) {
      s = s.substr(0, b - 1) + r[0] + r + s.substr(b + q.size());
    } else {
      s = s.substr(0, b) + r + s.substr(b + q.size());
    }
  }
  return std::nullopt;
}

TEST(ReplaceVariant, AgreesWithARestartingSearchForEveryPairOfTheTable) {
  // Every reading of up to five letters made of the letters of the variants.
  const std::string letters = "chstuyfid";
  std::vector<std::string> readings = {""};
  for (size_t begin = 0, length = 1; length <= 5; ++length) {
    const size_t end = readings.size();
    for (size_t i = begin; i < end; ++i) {
      for (char c : letters) readings.push_back(readings[i] + c);
    }
    begin = end;
  }
  for (const VariantEntry& e : VariantTable()) {
    for (const std::string_view from : e.choices) {
      for (const std::string_view to : e.choices) {
        if (from == to) continue;
        const VariantReplacement replacement = MakeReplacement(from, to);
        for (const std::string& reading : readings) {
          ASSERT_EQ(ReplaceVariant(reading, replacement), RestartingReplace(reading, from, to))
              << reading << " " << from << "->" << to;
        }
      }
    }
  }
}

TEST(ApplyReplacements, BringsAReadingToTheChosenVariants) {
  std::vector<std::string> chosen(21, "Err");
  chosen[0] = "shi";   // し
  chosen[2] = "tsu";   // つ
  chosen[3] = "fu";    // ふ
  chosen[11] = "shu";  // しゅ
  chosen[14] = "cha";  // ちゃ
  struct Case {
    const char* reading;
    const char* result;
  } cases[] = {
      {"sinbun", "shinbun"},
      {"syuhu", "shufu"},     // "hu" after "syu" becomes "fu", then "syu" becomes "shu"
      {"cyatya", "chacha"},   // both "cya" and "tya" replaced
      {"mattya", "maccha"},   //
      {"kitte", "kitte"},     // no alternative inside
      {"hutatu", "futatsu"},  //
      {"zassi", "zasshi"},    //
  };
  const auto replacements = ReplacementsFor(chosen);
  for (const Case& c : cases) {
    std::string reading = c.reading;
    ApplyReplacements(reading, replacements);
    EXPECT_EQ(reading, c.result) << c.reading;
  }
}

TEST(ReplacementsFor, InvalidChoicesCountAsInitialVariants) {
  // "Err" everywhere is the initial variant everywhere: し is "si", so "shi" becomes "si".
  std::string reading = "shita";
  ApplyReplacements(reading, ReplacementsFor(std::vector<std::string>(21, "Err")));
  EXPECT_EQ(reading, "sita");

  // A hand-edited variant that contains an alternative it would replace.
  std::vector<std::string> chosen(21, "Err");
  chosen[2] = "tutu";
  reading = "tukue";
  ApplyReplacements(reading, ReplacementsFor(chosen));
  EXPECT_EQ(reading, "tukue");
}

}  // namespace
}  // namespace orvanta
