/*
 * Tests the conversions between romaji readings and kana units in both directions. Literal
 * readings pin down how letters are grouped, what is refused and which spellings count as
 * preferred. Two further tests sweep the whole kana table, one over each spelling and one over
 * each pair of kana, so an entry added to the table is covered without a new case.
 */
#include "romaji/reading_parser.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Reduces units to their letters, so that a cut can be compared with a plain list of strings.
std::vector<std::string> Spellings(const std::vector<KanaUnit>& units) {
  std::vector<std::string> out;
  for (const KanaUnit& u : units) out.push_back(u.spelling);
  return out;
}

TEST(ParseReading, ComposesKanaAsAnImeDoes) {
  struct Case {
    const char* reading;
    const char* kana;
  } cases[] = {
      {"sinnbunn", "しんぶん"},
      {"shinbunn", "しんぶん"},  // single n before a consonant
      {"kinnenn", "きんえん"},
      {"kitte", "きって"},
      {"cha-han", "ちゃーはん"},
      {"konnnitiha", "こんにちは"},
      {"konnichiha", "こんいちは"},  // "nn" is ん, so に needs a third n
      {"konnnichiha", "こんにちは"},
      {"konnya", "こんや"},
      {"kon'ya", "こんや"},
      {"sanpo", "さんぽ"},
      {"honwo", "ほんを"},
      {"maccha", "まっちゃ"},
      {"matcha", "まっちゃ"},  // "t" before "ch"
      {"kotti", "こっち"},
      {"kocchi", "こっち"},
      {"zassi", "ざっし"},
      {"kippu", "きっぷ"},
      {"kixya", "きゃ"},  // き + small ゃ
      {"kilyaku", "きゃく"},
      {"xtu", "っ"},
      {"altsu", "あっ"},
      {"ja", "じゃ"},
      {"zya", "じゃ"},
      {"jya", "じゃ"},
      {"cya", "ちゃ"},
      {"tya", "ちゃ"},
      {"tsukue", "つくえ"},
      {"hune", "ふね"},
      {"ci-zu", "しーず"},
      {"thi-", "てぃー"},
      {"dhuetto", "でゅえっと"},
      {"fairu", "ふぁいる"},
      {"vaiorinn", "ゔぁいおりん"},
      {"n-", "んー"},
      {"kinen", "きねん"},  // a lone n at the end is ん once the reading is complete
      {"sinbun", "しんぶん"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const auto units = ParseReading(c.reading);
    ASSERT_TRUE(units.has_value()) << c.reading;
    // Only the joined kana are compared here, so a different cut with the same kana would pass;
    // the next test looks at the cuts themselves.
    EXPECT_EQ(KanaOf(*units), c.kana) << c.reading;
  }
}

TEST(ParseReading, KeepsTheLettersOfEachUnit) {
  EXPECT_EQ(Spellings(*ParseReading("matcha")), (std::vector<std::string>{"ma", "t", "cha"}));
  // The first n stands alone because b follows, while the last two letters match the spelling "nn"
  // and form one unit.
  EXPECT_EQ(Spellings(*ParseReading("shinbunn")),
            (std::vector<std::string>{"shi", "n", "bu", "nn"}));
  EXPECT_EQ(Spellings(*ParseReading("kon'ya")), (std::vector<std::string>{"ko", "n'", "ya"}));
  EXPECT_EQ(Spellings(*ParseReading("kixtsu")), (std::vector<std::string>{"ki", "xtsu"}));
}

TEST(ParseReading, RefusesWhatComposesNoKana) {
  // One place that composes nothing refuses the whole reading, even after good units: "abc" yields
  // あ and then fails at "bc".
  for (const char* reading : {
           "k",       // a consonant without its vowel
           "kk",      // small tsu before nothing
           "tch",     //
           "Tokyo",   // capitals are no romaji
           "abc",     //
           "kyx",     //
           "a b",     //
           "にっき",  // kana are no romaji
       }) {
    EXPECT_FALSE(ParseReading(reading).has_value()) << reading;
  }
}

TEST(KanaTable, EverySpellingComposesItsKana) {
  for (const KanaEntry& e : KanaTable()) {
    for (std::string_view spelling : e.Spellings()) {
      const auto units = ParseReading(spelling);
      ASSERT_TRUE(units.has_value()) << spelling;
      // A single unit shows that the longest match took the whole spelling and did not stop at a
      // shorter one within it.
      ASSERT_EQ(units->size(), 1u) << spelling;
      EXPECT_EQ((*units)[0].entry, &e) << spelling;
    }
  }
}

TEST(UnitsOfKana, TakesTheLongestKanaFirst) {
  // っ comes out as "xtu" although "to" follows, because UnitsOfKana spells each unit without
  // looking at its neighbours; doubling the letter is left to SpellPreferred.
  EXPECT_EQ(Spellings(*UnitsOfKana("きゃっと")), (std::vector<std::string>{"kya", "xtu", "to"}));
  EXPECT_EQ(Spellings(*UnitsOfKana("じょう")), (std::vector<std::string>{"jo", "u"}));
  // Empty text is a valid result with no units, unlike the refusals below.
  EXPECT_EQ(Spellings(*UnitsOfKana("")), std::vector<std::string>{});
  EXPECT_FALSE(UnitsOfKana("キャット").has_value());
  EXPECT_FALSE(UnitsOfKana("abc").has_value());
}

// Pairs are enough because SpellPreferred looks no further than the next unit. か after っ gives
// "kka", and あ after ん gives "nna", where a single n would be read as な.
TEST(SpellPreferred, EveryPairOfKanaSpelledAndComposedAgain) {
  const auto table = KanaTable();
  for (const KanaEntry& a : table) {
    for (const KanaEntry& b : table) {
      const std::string kana = std::string(a.kana) + std::string(b.kana);
      const auto units = UnitsOfKana(kana);
      ASSERT_TRUE(units.has_value()) << kana;
      const std::string spelled = SpellPreferred(*units);
      const auto again = ParseReading(spelled);
      ASSERT_TRUE(again.has_value()) << kana << " " << spelled;
      // Kana are compared rather than units, since two table kana can merge when cut again: き and
      // ゃ become the one unit きゃ.
      EXPECT_EQ(KanaOf(*again), kana) << spelled;
      EXPECT_TRUE(UsesOnlyPreferredSpellings(spelled)) << spelled;
    }
  }
}

// A reading passes only if spelling its kana anew gives the same letters. "kinen" composes きねん,
// but a final ん is written "nn", so the result "kinenn" differs; "kon'ya" fails because ん before や
// is also "nn".
TEST(UsesOnlyPreferredSpellings, TellsTheWordsFilesSpellingFromEveryOther) {
  struct Case {
    const char* reading;
    bool preferred;
  } cases[] = {
      {"sinbunn", true}, {"shinbunn", false}, {"sinnbunn", false},  // ん before b is "n"
      {"kinnenn", true}, {"zassi", true},     {"zasshi", false},   {"maccha", true},
      {"matcha", false}, {"kotti", true},     {"kocchi", false},   {"tukue", true},
      {"tsukue", false}, {"hune", false},     {"fune", true},      {"syuhu", false},
      {"syufu", true},   {"jisyo", true},     {"zisyo", false},    {"jixyo", false},
      {"ko-hi-", true},  {"cha-han", false},  {"cha-hann", true},  {"tyiizu", true},
      {"cyiizu", false}, {"dhuetto", true},   {"kinen", false},    {"kon'ya", false},
      {"konnya", true},  {"", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UsesOnlyPreferredSpellings(c.reading), c.preferred) << c.reading;
  }
}

}  // namespace
}  // namespace orvanta
