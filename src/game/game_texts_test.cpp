#include "game/game_texts.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "records/game_record.h"

namespace orvanta {
namespace {

// One error rate, the results' (keys, misses), whatever else the game includes: the records
// once had another with its arguments the other way round, and the header included first chose.
static_assert(std::is_same_v<decltype(&ErrorRate), double (*)(int32_t, int32_t)>);

TEST(RemainingCaption, MinutesAndSecondsOfTwoDigitsEach) {
  const std::pair<int, const char*> cases[] = {
      {59, "00:59"},   {125, "02:05"},  {0, "00:00"},  {6000, "00:00"},
      {6001, "00:01"}, {3599, "59:59"}, {-3, "00:00"},
  };
  for (const auto& [seconds, caption] : cases) EXPECT_EQ(RemainingCaption(seconds), caption);
}

TEST(ErrorRate, RoundsToTwoPlacesHalfToEvenAndPrintsShortest) {
  struct Case {
    int keys, misses;
    const char* text;
  } cases[] = {
      {0, 0, "0"},       {0, 3, "300"},   {8, 1, "12.5"},   {3, 1, "33.33"},
      {16, 1, "6.25"},   {6, 1, "16.67"}, {200000, 1, "0"},  // 0.0005 % rounds down to 0
      {8000, 1, "0.01"},                                     // 0.0125 % to the even 0.01
      {1, 1, "100"},     {7, 0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRate(ErrorRate(c.keys, c.misses)), c.text) << c.keys << "/" << c.misses;
  }
}

TEST(StatisticsText, ThreeLinesJoinedByCrLf) {
  EXPECT_EQ(StatisticsText(8, 1, 5), "押したキーの数：8\r\nタイプミス：1(12.5％)\r\n入力文字数：5");
  EXPECT_EQ(StatisticsText(0, 3, 0), "押したキーの数：0\r\nタイプミス：3(300％)\r\n入力文字数：0");
}

}  // namespace
}  // namespace orvanta
