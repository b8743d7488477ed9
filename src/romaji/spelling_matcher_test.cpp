#include "romaji/spelling_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "romaji/romaji_variants.h"

namespace orvanta {
namespace {

struct Typed {
  std::string marks;  // per key: '+' accepted, '-' refused
  bool finished;
  std::string shown;
};

Typed TypeKeys(std::span<const KanaEntry* const> units, std::string_view keys,
               const SpellingPreferences& preferences = {}) {
  SpellingMatcher m;
  m.Start(units, preferences);
  Typed t{"", false, ""};
  for (char k : keys) t.marks += m.Type(k) ? '+' : '-';
  t.finished = m.Finished();
  t.shown = m.Shown();
  EXPECT_EQ(m.TypedCount(), static_cast<size_t>(std::count(t.marks.begin(), t.marks.end(), '+')));
  return t;
}

TEST(SpellingMatcher, AcceptsWhatSomeSpellingOfTheRestBeginsWith) {
  struct Case {
    const char* reading;
    const char* keys;
    const char* marks;
    bool finished;
    const char* shown;
  } cases[] = {
      // The reading's own spelling, and other spellings of the table.
      {"sinnbunn", "sinnbunn", "++++++++", true, "sinnbunn"},
      {"sinnbunn", "shinbunn", "++++++++", true, "shinbunn"},
      {"sinnbunn", "sh", "++", false, "shinnbunn"},  // "si" shown, "sh" typed: "shi…"
      {"si", "ci", "++", true, "ci"},
      {"tikara", "chikara", "+++++++", true, "chikara"},
      {"tukue", "tsukue", "++++++", true, "tsukue"},
      {"fune", "hune", "++++", true, "hune"},
      {"ji", "zi", "++", true, "zi"},
      {"syasin", "shashinn", "++++++++", true, "shashinn"},
      {"tya", "cya", "+++", true, "cya"},
      {"cha", "t", "+", false, "tya"},
      {"ja", "jya", "+++", true, "jya"},
      {"ja", "zy", "++", false, "zya"},
      // A kana + small kana as two.
      {"kya", "kixya", "+++++", true, "kixya"},
      {"kya", "kilya", "+++++", true, "kilya"},
      {"kixya", "kya", "+++", true, "kya"},
      {"syo", "shixyo", "++++++", true, "shixyo"},
      {"kya", "kyxa", "++-+", true, "kya"},
      // ん: "nn", "xn", "n'", a single "n" only before neither vowel, "y" nor "n".
      {"kinnenn", "kinenenn", "+++-++++", true, "kinnenn"},  // "kinen" is not きんえん
      {"kinen", "kinen", "+++++", false, "kinenn"},          // ん at the end needs "nn"
      {"kinen", "kinenn", "++++++", true, "kinenn"},
      {"hon", "hoxn", "++++", true, "hoxn"},
      {"konnya", "konynya", "+++-+++", true, "konnya"},
      {"kon'ya", "konnya", "++++++", true, "konnya"},
      {"konnnitiha", "konninitiha", "++++-++++++", true, "konnnitiha"},
      {"sanpo", "sanpo", "+++++", true, "sanpo"},
      {"sinnbunn", "sin", "+++", false, "sinnbunn"},
      {"sinnbunn", "sinb", "++++", false, "sinbunn"},  // the single "n" re-renders ん
      // っ: the next unit's first letter doubled, "t" before "ch", or a spelling of its own.
      {"kitte", "kitte", "+++++", true, "kitte"},
      {"kitte", "kixtute", "+++++++", true, "kixtute"},
      {"kitte", "kiltsute", "++++++++", true, "kiltsute"},
      {"kotti", "kocchi", "++++++", true, "kocchi"},
      {"kotti", "kotchi", "++++++", true, "kotchi"},
      {"kotti", "koctichi", "+++--+++", true, "kocchi"},  // っ as "c" needs ち as "chi"
      {"maccha", "matcha", "++++++", true, "matcha"},
      {"maccha", "mattya", "++++++", true, "mattya"},
      {"kitte", "kit", "+++", false, "kitte"},
      {"altu", "att", "+--", false, "axtu"},  // no unit after っ to double
      {"altu", "axtu", "++++", true, "axtu"},
      // The long-vowel mark, and keys no spelling has.
      {"cha-han", "cya-hann", "++++++++", true, "cya-hann"},
      {"sinnbunn", "Sx", "--", false, "sinnbunn"},
  };
  for (const Case& c : cases) {
    const auto units = TypingUnits(c.reading);
    ASSERT_TRUE(units) << c.reading;
    const Typed t = TypeKeys(*units, c.keys);
    EXPECT_EQ(t.marks, c.marks) << c.reading << " typed " << c.keys;
    EXPECT_EQ(t.finished, c.finished) << c.reading << " typed " << c.keys;
    EXPECT_EQ(t.shown, c.shown) << c.reading << " typed " << c.keys;
  }
}

// Each accepted key belongs to one kana: the one it finished or is still spelling. The next key
// is taken for the first kana not finished, which after a lone "n" or a doubled letter is still
// ん or っ.
TEST(SpellingMatcher, TellsTheKanaEachKeyWentInto) {
  const struct {
    const char* reading;
    const char* keys;
    std::vector<std::string> kana;  // per key
    std::vector<std::string> next;  // before each key
  } cases[] = {
      {"sinnbunn",
       "shinbunn",
       {"し", "し", "し", "ん", "ぶ", "ぶ", "ん", "ん"},
       {"し", "し", "し", "ん", "ん", "ぶ", "ん", "ん"}},
      {"kitte", "kitte", {"き", "き", "っ", "て", "て"}, {"き", "き", "っ", "っ", "て"}},
      {"kitte",
       "kixtute",
       {"き", "き", "っ", "っ", "っ", "て", "て"},
       {"き", "き", "っ", "っ", "っ", "て", "て"}},
      {"kya",
       "kixya",
       {"きゃ", "きゃ", "きゃ", "きゃ", "きゃ"},
       {"きゃ", "きゃ", "きゃ", "きゃ", "きゃ"}},
      {"tya", "cha", {"ちゃ", "ちゃ", "ちゃ"}, {"ちゃ", "ちゃ", "ちゃ"}},
  };
  for (const auto& c : cases) {
    const auto units = TypingUnits(c.reading);
    ASSERT_TRUE(units.has_value()) << c.reading;
    SpellingMatcher m;
    const SpellingPreferences preferences;
    m.Start(*units, preferences);
    std::vector<std::string> kana, next;
    for (const char* k = c.keys; *k != 0; ++k) {
      next.emplace_back((*units)[m.NextKeyUnit()]->kana);
      ASSERT_TRUE(m.Type(*k)) << c.reading << " " << c.keys;
      kana.emplace_back((*units)[m.LastKeyUnit()]->kana);
    }
    EXPECT_EQ(kana, c.kana) << c.reading << " " << c.keys;
    EXPECT_EQ(next, c.next) << c.reading << " " << c.keys;
  }
}

// Rarer spellings an IME takes too: "hw" for ふ with a small vowel, "t'" and "d'" for てぃ,
// でぃ, てゅ, でゅ, とぅ, どぅ, "kw" for くぃ, くぇ, くぉ. They are taken, never shown first.
TEST(SpellingMatcher, AcceptsTheRarerSpellingsOfAnIme) {
  struct Case {
    const char* reading;
    const char* keys;
    const char* shownAfterFirstKey;
  } cases[] = {
      {"feri-", "hweri-", "hweri-"}, {"fi", "hwi", "hwi"},    {"fa", "hwa", "hwa"},
      {"fo", "hwo", "hwo"},          {"fyu", "hwyu", "hwyu"}, {"thi", "t'i", "thi"},
      {"dhi", "d'i", "dhi"},         {"thu", "t'yu", "thu"},  {"dhu", "d'yu", "dhu"},
      {"twu", "t'u", "twu"},         {"dwu", "d'u", "dwu"},   {"qi", "kwi", "kwi"},
      {"qe", "kwe", "kwe"},          {"qo", "kwo", "kwo"},    {"pa-thi-", "pa-t'i-", "pa-thi-"},
  };
  for (const Case& c : cases) {
    const auto units = TypingUnits(c.reading);
    ASSERT_TRUE(units) << c.reading;
    const Typed t = TypeKeys(*units, c.keys);
    EXPECT_EQ(t.marks, std::string(std::strlen(c.keys), '+')) << c.reading << " typed " << c.keys;
    EXPECT_TRUE(t.finished) << c.reading << " typed " << c.keys;
    EXPECT_EQ(t.shown, c.keys);
    EXPECT_EQ(TypeKeys(*units, std::string_view(c.keys, 1)).shown, c.shownAfterFirstKey);
    // A reading written with them composes into the same kana.
    EXPECT_EQ(TypingUnits(c.keys), units) << c.keys;
  }
}

TEST(SpellingMatcher, ShowsTheRestInThePlayersChosenVariants) {
  std::vector<std::string> chosen;
  for (const VariantEntry& e : VariantTable()) chosen.emplace_back(e.initial);
  chosen[0] = "shi";   // し
  chosen[2] = "tsu";   // つ
  chosen[14] = "tya";  // ちゃ
  chosen[1] = "Err";   // ち: not a spelling, the table's preferred stays
  const SpellingPreferences preferences(chosen);
  const auto units = TypingUnits("sitatutimaccha");
  ASSERT_TRUE(units);
  EXPECT_EQ(TypeKeys(*units, "", preferences).shown, "shitatsutimattya");
  EXPECT_EQ(TypeKeys(*units, "si", preferences).shown, "sitatsutimattya");
}

TEST(SpellingMatcher, ReadingsThatAreNoKanaHaveNoUnits) {
  for (const char* reading : {"ABC", "k", "hello world", "", "a1", "tt"}) {
    EXPECT_FALSE(TypingUnits(reading)) << reading;
  }
}

// True when some spelling of the table begins with prefix.
bool SomeSpellingStartsWith(std::string_view prefix) {
  for (const KanaEntry& e : KanaTable()) {
    for (std::string_view s : e.Spellings()) {
      if (s.starts_with(prefix)) return true;
    }
  }
  return false;
}

// The short forms an IME takes, worked out from the spellings of the table alone: a single "n"
// stands for ん where "n" and the next unit's first character begin no spelling, so it cannot
// be the start of another kana; a letter typed twice stands for っ where the letter is no
// kana of its own and no spelling begins with it twice; and "t" stands for っ before "ch".
bool SingleNStandsBefore(std::string_view next) {
  return !next.empty() && !SomeSpellingStartsWith(std::string{'n', next[0]});
}
bool LetterDoublesBefore(std::string_view next) {
  if (next.empty()) return false;
  const std::string letter(1, next[0]);
  return FindSpelling(letter) == nullptr && !SomeSpellingStartsWith(letter + letter);
}

// Random kana of the table, each spelled in a random valid way: every key is accepted and the
// units finish exactly at the last key.
TEST(SpellingMatcher, EverySpellingOfRandomKanaIsTypedToTheEnd) {
  // The short forms as worked out do occur, and not everywhere.
  ASSERT_TRUE(SingleNStandsBefore("ka") && SingleNStandsBefore("-"));
  ASSERT_FALSE(SingleNStandsBefore("a") || SingleNStandsBefore("ya") || SingleNStandsBefore("no"));
  ASSERT_TRUE(LetterDoublesBefore("ka") && LetterDoublesBefore("ya"));
  ASSERT_FALSE(LetterDoublesBefore("a") || LetterDoublesBefore("na") || LetterDoublesBefore("-"));

  const auto table = KanaTable();
  const KanaEntry* const n = FindKana("ん");
  const KanaEntry* const smallTsu = FindKana("っ");
  std::mt19937 random(20261216);
  const auto pick = [&](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  for (int round = 0; round < 3000; ++round) {
    // One unit in three is ん or っ, whose spellings depend on the unit after them.
    std::vector<const KanaEntry*> units(1 + pick(6));
    for (auto& u : units) {
      const size_t k = pick(6);
      u = k == 0 ? n : k == 1 ? smallTsu : &table[pick(table.size())];
    }

    // Spelled from the last unit back, so that each unit knows how the next one is typed.
    std::vector<std::string> spelled(units.size());
    for (size_t i = units.size(); i-- > 0;) {
      const KanaEntry& e = *units[i];
      const std::string next = i + 1 < units.size() ? spelled[i + 1] : "";
      std::vector<std::string> ways(e.Spellings().begin(), e.Spellings().end());
      if (e.kana.size() == 6) {
        const KanaEntry* first = FindKana(e.kana.substr(0, 3));
        const KanaEntry* small = FindKana(e.kana.substr(3));
        for (std::string_view a : first->Spellings()) {
          for (std::string_view b : small->Spellings())
            ways.push_back(std::string(a) + std::string(b));
        }
      }
      if (e.kana == "ん" && SingleNStandsBefore(next)) ways.push_back("n");
      if (e.kana == "っ") {
        if (LetterDoublesBefore(next)) ways.push_back(next.substr(0, 1));
        if (next.starts_with("ch")) ways.push_back("t");
      }
      spelled[i] = ways[pick(ways.size())];
    }
    std::string keys;
    std::string kana;
    for (size_t i = 0; i < units.size(); ++i) {
      keys += spelled[i];
      kana += std::string(units[i]->kana) + " ";
    }

    SpellingMatcher m;
    const SpellingPreferences preferences;
    m.Start(units, preferences);
    for (size_t k = 0; k < keys.size(); ++k) {
      ASSERT_FALSE(m.Finished()) << kana << "as " << keys << ": finished before key " << k;
      ASSERT_TRUE(m.Type(keys[k])) << kana << "as " << keys << ": key " << k << " refused";
      ASSERT_EQ(m.Shown().substr(0, k + 1), keys.substr(0, k + 1));
    }
    ASSERT_TRUE(m.Finished()) << kana << "as " << keys;
    EXPECT_EQ(m.Shown(), keys);
  }
}

// The matcher finishes a kana as soon as its keys spell one of its ways whole: no way of typing
// a kana begins another of its ways (its spellings, and for a kana + small kana the two typed
// one after the other), so such keys are never the start of a longer way.
TEST(SpellingMatcher, NoWayOfTypingAKanaBeginsAnother) {
  constexpr size_t kKanaBytes = 3;
  for (const KanaEntry& e : KanaTable()) {
    std::vector<std::string> ways(e.Spellings().begin(), e.Spellings().end());
    if (e.kana.size() == 2 * kKanaBytes) {
      const KanaEntry* first = FindKana(e.kana.substr(0, kKanaBytes));
      const KanaEntry* small = FindKana(e.kana.substr(kKanaBytes));
      ASSERT_TRUE(first && small) << e.kana;
      for (std::string_view a : first->Spellings()) {
        for (std::string_view b : small->Spellings())
          ways.push_back(std::string(a) + std::string(b));
      }
    }
    for (const std::string& a : ways) {
      for (const std::string& b : ways) {
        EXPECT_TRUE(a == b || !b.starts_with(a)) << e.kana << ": " << a << " begins " << b;
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
