#include "setup_dialog/romaji_variants.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvanta {
namespace {

TEST(VariantTable, InitialVariantIsOneOfTheAlternatives) {
  for (const VariantEntry& e : kVariantTable) {
    const auto alts = Alternatives(e.alternatives);
    EXPECT_NE(std::find(alts.begin(), alts.end(), e.initial), alts.end()) << e.index;
  }
  EXPECT_EQ(kVariantTable[15].initial, "tyi");
  EXPECT_EQ(kVariantTable[15].alternatives, "cyi,tyi");
}

TEST(NextVariant, MovesToTheNextAlternativeAndWraps) {
  struct Case {
    const char* caption;
    const char* alternatives;
    const char* next;
  } cases[] = {
      {"si", "si,shi", "shi"},
      {"shi", "si,shi", "si"},  // two alternatives wrap
      {"cha", "cha,cya,tya", "cya"},
      {"cya", "cha,cya,tya", "tya"},  //
      {"tya", "cha,cya,tya", "cha"},  // last wraps to first
      {"tyi", "cyi,tyi", "cyi"},      // entry 15 starts second
      {"Err", "si,shi", "si"},
      {"", "si,shi", "si"},     // none of them: first
      {"SHI", "si,shi", "si"},  // case counts
      {"b", "a,,b", "a"},       // an empty field ends the list, so "b" is none of them
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextVariant(c.caption, c.alternatives), c.next) << c.caption;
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

TEST(ReplaceVariant, WorkedExamples) {
  struct Case {
    const char* reading;
    const char* from;
    const char* to;
    const char* result;
  } cases[] = {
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
      {"ttu", "tu", "tsu", "ttsu"},          // small tsu before tsu
      {"hhu", "hu", "fu", "ffu"},            // a doubled "h" is no "c" or "s"
      {"fuufu", "fu", "hu", "huuhu"},        //
      {"kaki", "tu", "tsu", "kaki"},         // nothing to replace
      {"にっき", "ki", "ky", "にっき"},      // other characters stay as they are
      {"っtu", "tu", "tsu", "っtsu"},        // a multi-byte character before the occurrence
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceVariant(c.reading, c.from, c.to), c.result)
        << c.reading << " " << c.from << "->" << c.to;
  }
}

TEST(ReplaceVariant, EndsWhateverTheArguments) {
  struct Case {
    const char* reading;
    const char* from;
    const char* to;
    const char* result;
  } cases[] = {
      {"tutu", "", "x", "tutu"},           // empty from: nothing to find
      {"tutu", "tu", "tu", "tutu"},        // same text
      {"tutu", "tu", "tutu", "tutututu"},  // to contains from
      {"tutu", "tu", "xtu", "xtuxtu"},     //
      {"ttu", "tu", "", ""},               // empty to after a doubled letter
      {"aaaa", "a", "aa", "aaaaaaaa"},     // every one doubled and then some
      {"aaa", "aa", "a", "aa"},            //
      {"shuhu", "hu", "hux", "shuhux"},    //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceVariant(c.reading, c.from, c.to), c.result)
        << c.reading << " " << c.from << "->" << c.to;
  }
}

// The search as first drawn up: after a replacement it starts again where it started before,
// which cannot end when `to` holds `from`. Capped here; nullopt when the cap is reached.
std::optional<std::string> RestartingReplace(std::string s, const std::string& q,
                                             const std::string& r) {
  size_t p = 0;
  for (int steps = 0; steps < 1000; ++steps) {
    const size_t b = s.find(q, p);
    if (b == std::string::npos) return s;
    if (q == "hu" && b > 0 && (s[b - 1] == 'c' || s[b - 1] == 's')) {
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
  const std::string letters = "chstuyfi";
  std::vector<std::string> readings = {""};
  for (size_t begin = 0, length = 1; length <= 5; ++length) {
    const size_t end = readings.size();
    for (size_t i = begin; i < end; ++i) {
      for (char c : letters) readings.push_back(readings[i] + c);
    }
    begin = end;
  }
  for (const VariantEntry& e : kVariantTable) {
    for (const std::string& from : Alternatives(e.alternatives)) {
      for (const std::string& to : Alternatives(e.alternatives)) {
        if (from == to) continue;
        for (const std::string& reading : readings) {
          ASSERT_EQ(ReplaceVariant(reading, from, to), RestartingReplace(reading, from, to))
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
