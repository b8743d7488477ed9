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

// Keys and their kana count the same keystrokes; only timed ones add to the times.
TEST(GameRecordTest, KanaAndTimesFollowTheKeystrokes) {
  GameRecord r;
  CountAccepted(r, 40, "し");  // the first key of a word: not timed
  CountAccepted(r, 41, "し", 120);
  CountMiss(r, 42, 43, "い");
  CountAccepted(r, 42, "い");     // right after a miss: not timed
  CountAccepted(r, 40, "", 300);  // a Latin word: no kana
  EXPECT_EQ(r.PerKey, (KeyCounts{{40, {2, 0, 1, 300}}, {41, {1, 0, 1, 120}}, {42, {2, 1, 0, 0}}}));
  EXPECT_EQ(r.PerKana, (KanaCounts{{"し", {2, 0, 1, 120}}, {"い", {2, 1, 0, 0}}}));
  EXPECT_DOUBLE_EQ(r.PerKana["し"].MeanMs(), 120.0);
  EXPECT_EQ(r.PerKey[42].Accepted(), 1);
}

TEST(GameRecordTest, RatesFollowTheResultsOfAGame) {
  EXPECT_DOUBLE_EQ(KeysPerMinute(90, 60), 90.0);
  EXPECT_DOUBLE_EQ(KeysPerMinute(30, 20), 90.0);  // ended early: the seconds played count
  EXPECT_DOUBLE_EQ(KeysPerMinute(5, 0), 0.0);
}

}  // namespace
}  // namespace orvanta
