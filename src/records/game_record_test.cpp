#include "records/game_record.h"

#include <gtest/gtest.h>

#include "records/records_store.h"

namespace orvanta {
namespace {

TEST(GameRecordTest, MissIsChargedToTheExpectedKeyAndKeepsTheKeyTyped) {
  GameRecord r;
  CountAccepted(r, 33);
  CountMiss(r, 33, 51);
  CountMiss(r, 33, 51);
  CountMiss(r, 36, kOffKeyboard);
  CountMiss(r, -1, 33);  // a character off the keyboard was expected: no key to charge
  EXPECT_EQ(r.PerKey, (KeyCounts{{33, {3, 2}}, {36, {1, 1}}}));
  EXPECT_EQ(r.Missed, (Confusions{{{33, 51}, 2}, {{36, kOffKeyboard}, 1}}));
}

TEST(GameRecordTest, RatesFollowTheResultsOfAGame) {
  EXPECT_DOUBLE_EQ(KeysPerMinute(90, 60), 90.0);
  EXPECT_DOUBLE_EQ(KeysPerMinute(30, 20), 90.0);  // ended early: the seconds played count
  EXPECT_DOUBLE_EQ(KeysPerMinute(5, 0), 0.0);
  EXPECT_DOUBLE_EQ(ErrorRate(1, 8), 12.5);
  EXPECT_DOUBLE_EQ(ErrorRate(3, 0), 300.0);
}

TEST(GameRecordTest, MostMissedKeysByMissesThenRateThenKey) {
  const std::vector<KeyMissRate> rates{{10, 50, 5}, {11, 10, 5}, {12, 40, 0}, {13, 4, 1},
                                       {14, 9, 5},  {15, 3, 2},  {16, 8, 1}};
  const std::vector<KeyMissRate> top = MostMissedKeys(rates, 5);
  std::vector<int16_t> keys;
  for (const KeyMissRate& r : top) keys.push_back(r.Key);
  EXPECT_EQ(keys, (std::vector<int16_t>{14, 11, 10, 15, 13}));
}

}  // namespace
}  // namespace orvanta
