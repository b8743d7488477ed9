/*
 * Checks whole figure texts built from counts and seconds, then the signs put on changes of speed
 * and pace.
 */
#include "records/game_figures.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(GameFiguresTest, SpeedAndAccuracyOfSmallGames) {
  const struct {
    int keys, misses, seconds;
    const char* text;
  } cases[] = {
      {300, 6, 60, "5.00 打/秒　300 打/分　正確率 98.0%"},
      {0, 0, 60, "0.00 打/秒　0 打/分　正確率 -"},     // not a keystroke
      {0, 5, 60, "0.00 打/秒　0 打/分　正確率 0.0%"},  // all misses
      {7, 0, 3, "2.33 打/秒　140 打/分　正確率 100.0%"},
      {2, 1, 3, "0.67 打/秒　40 打/分　正確率 66.7%"},
      {10, 0, 0, "0.00 打/秒　0 打/分　正確率 100.0%"},  // no time played
  };
  // 300 accepted keys and 6 misses in 60 s give 300 / 60 = 5.00 a second and 300 / 306 = 98.0%.
  for (const auto& c : cases) {
    EXPECT_EQ(FiguresText(FiguresOf(c.keys, c.misses, c.seconds)), c.text)
        << c.keys << " keys, " << c.misses << " misses, " << c.seconds << " s";
  }
  // The texts round to 0.1%, so the unrounded ratio is checked here.
  EXPECT_DOUBLE_EQ(*Accuracy(300, 6), 300.0 / 306);
  EXPECT_FALSE(Accuracy(0, 0));
}

TEST(GameFiguresTest, ChangesCarryTheirSign) {
  EXPECT_EQ(SpeedChangeText(0.4), "+0.40 打/秒");
  EXPECT_EQ(SpeedChangeText(-0.154), "-0.15 打/秒");
  // Rounds to zero at two decimals, so it has to read as no change, not "-0.00".
  EXPECT_EQ(SpeedChangeText(-0.004), "±0.00 打/秒");
  EXPECT_EQ(PaceText(12), "自己ベスト比 +12 打");
  EXPECT_EQ(PaceText(-3), "自己ベスト比 -3 打");
  EXPECT_EQ(PaceText(0), "自己ベスト比 ±0 打");
}

}  // namespace
}  // namespace orvanta
