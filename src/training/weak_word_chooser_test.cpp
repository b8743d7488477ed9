#include "training/weak_word_chooser.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "keyboard/key_map.h"
#include "training/word_units.h"

namespace orvanta {
namespace {

// A level of n words of two or three syllables, one in five holding "u" (in く, す or つ).
std::vector<WordPair> Level(int n) {
  static const char* const kPlain[] = {"ka", "ki",  "ke", "ko", "sa", "shi", "se", "so",
                                       "ta", "chi", "te", "to", "na", "ni",  "ne", "no"};
  static const char* const kWithU[] = {"ku", "su", "tsu"};
  std::vector<WordPair> words;
  for (int i = 0; i < n; ++i) {
    std::string yomi = std::string(kPlain[i % 16]) + kPlain[(i / 16 + 3 * i) % 16];
    if (i % 5 == 0) yomi += kWithU[i % 3];
    if (i % 2 == 1) yomi += kPlain[(i * 7) % 16];
    words.push_back({"語" + std::to_string(i), yomi});
  }
  return words;
}

bool HoldsU(const WordPair& pair) { return pair.Yomi.find('u') != std::string::npos; }

// Records in which the player misses U one time in four and types every other key cleanly.
WeaknessReport UIsWeak() {
  GameRecord r;
  for (const char* key : {"a", "i", "e", "o", "k", "s", "t", "n", "h", "c"}) {
    r.PerKey[KeyIndex(key)] = {100, 1, 99, 99 * 200};
  }
  r.PerKey[KeyIndex("u")] = {100, 25, 75, 75 * 200};
  return ScoreWeakness(std::vector<GameRecord>(5, r));
}

// Draws n words as a game does: each next word after the one just finished.
std::vector<int32_t> Draw(WordChooser& chooser, const std::vector<WordPair>& words, int n) {
  std::vector<int32_t> drawn;
  int32_t previous = -1;
  for (int i = 0; i < n; ++i) {
    previous = chooser.Next(words, previous);
    drawn.push_back(previous);
  }
  return drawn;
}

double ShareHoldingU(const std::vector<WordPair>& words, const std::vector<int32_t>& drawn) {
  int held = 0;
  for (const int32_t i : drawn) held += HoldsU(words[static_cast<size_t>(i)]);
  return static_cast<double>(held) / static_cast<double>(drawn.size());
}

TEST(WeakWordChooser, WeighsAWordByTheWeakKeysItHolds) {
  const WeakWordChooser chooser(UIsWeak(), 1);
  EXPECT_DOUBLE_EQ(chooser.Weight({"空", "sora"}), 1.0);
  EXPECT_DOUBLE_EQ(chooser.Weight({"机", "tukue"}), 1.0 + WeakWordChooser::kBoost);
  EXPECT_DOUBLE_EQ(chooser.Weight({"up", "up"}), 1.0 + WeakWordChooser::kBoost);
  const WeakWordChooser newPlayer(WeaknessReport{}, 1);
  EXPECT_DOUBLE_EQ(newPlayer.Weight({"机", "tukue"}), 1.0);
}

// Both ways of drawing (every weight worked out in a small level, by rejection in a large one)
// keep the words varied, reach every word, favour the weak key and repeat for a seed.
TEST(WeakWordChooser, VariedReachingEveryWordAndFavouringTheWeakKey) {
  const struct {
    int words;
    int draws;
    double atLeast;  // share of drawn words holding U; one in five of the level's words do
  } cases[] = {
      // A word holding U weighs 6, the others 1: 20 × 6 ÷ (20 × 6 + 80) = 60 % without the
      // variety rule, which keeps out the last nine words, most of them holding U, and so
      // brings it down (54.6 % drawn with seed 7).
      {100, 20000, 0.45},
      // The same weights on 2,000 words, where nine words kept out change little: 60 %
      // (60.2 % drawn with seed 7).
      {2000, 20000, 0.55},
  };
  for (const auto& c : cases) {
    const std::vector<WordPair> words = Level(c.words);
    WeakWordChooser chooser(UIsWeak(), 7);
    const std::vector<int32_t> drawn = Draw(chooser, words, c.draws);
    for (size_t i = 0; i < drawn.size(); ++i) {
      for (size_t back = 1; back < 10 && back <= i; ++back) {
        ASSERT_NE(drawn[i], drawn[i - back]) << c.words << " words, draw " << i;
      }
    }
    if (c.words <= 100) {
      EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()).size(), static_cast<size_t>(c.words));
    }
    EXPECT_GE(ShareHoldingU(words, drawn), c.atLeast) << c.words << " words";

    WeakWordChooser uniform(WeaknessReport{}, 7);
    EXPECT_NEAR(ShareHoldingU(words, Draw(uniform, words, c.draws)), 0.2, 0.02)
        << c.words << " words";
    WeakWordChooser again(UIsWeak(), 7);
    EXPECT_EQ(Draw(again, words, 200), std::vector<int32_t>(drawn.begin(), drawn.begin() + 200));
  }
}

// Fewer than ten words: only the word just finished is kept out.
TEST(WeakWordChooser, ASmallLevelNeverRepeatsTheWordJustFinished) {
  const std::vector<WordPair> words = Level(3);
  WeakWordChooser chooser(UIsWeak(), 3);
  const std::vector<int32_t> drawn = Draw(chooser, words, 3000);
  for (size_t i = 1; i < drawn.size(); ++i) ASSERT_NE(drawn[i], drawn[i - 1]) << i;
  EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()).size(), 3u);
}

}  // namespace
}  // namespace orvanta
