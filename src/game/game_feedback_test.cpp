// The speed and the pace while typing, on a clock moved on by hand, and the figures beside the
// results.
#include "game/game_feedback.h"

#include <gtest/gtest.h>

#include "game/game_model_fixture.h"
#include "records/fake_records_store.h"

namespace orvanta {
namespace {

using testing::FakeRecordsStore;
using testing::GameModelFixture;
using testing::WriteBytes;

// A best game of level 1 in romaji, played out in 3 seconds: a key every 250 ms.
GameRecord RecordedBest(bool withTimes = true, bool kana = false) {
  GameRecord r;
  r.PlayedAt = "2026-12-16 10:00:00";
  r.Level = 1;
  r.KanaInput = kana;
  r.GameTime = 3;
  r.SecondsPlayed = 3;
  r.Keys = 12;
  for (int i = 1; withTimes && i <= 12; ++i) r.KeyTimesMs.push_back(250 * i);
  return r;
}

class GameFeedbackTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    game.SetRecordsStore(&store, [] { return std::time_t{1'800'000'000}; });
    LoadWithTwoWords(1);
  }
  // Moves the clock on by ms, then types the keys.
  void After(int32_t ms, const std::string& keys) {
    clock.Advance(ms);
    Type(keys);
  }

  FakeRecordsStore store;
};

// Accepted keys ÷ seconds since the start, at each accepted key and each tick; a miss changes
// nothing. Hidden between games.
TEST_F(GameFeedbackTest, TheSpeedShowsWhileTyping) {
  EXPECT_EQ(view.speed, "");
  Type(" ");
  EXPECT_EQ(view.speed, "0.00 打/秒");
  After(400, "n");
  EXPECT_EQ(view.speed, "2.50 打/秒");
  After(100, "x");  // a miss
  EXPECT_EQ(view.speed, "2.50 打/秒");
  After(300, "ih");
  EXPECT_EQ(view.speed, "3.75 打/秒");
  After(200, "");  // the first tick
  EXPECT_EQ(view.speed, "3.00 打/秒");
  EXPECT_EQ(view.pace, "");  // the pace marker is off
  Seconds(2);
  EXPECT_EQ(view.speed, "");
  // The results box keeps its text; the figures stand beside it.
  ASSERT_EQ(dialogs.figures.size(), 1u);
  EXPECT_EQ(dialogs.figures[0],
            "1.00 打/秒　60 打/分　正確率 75.0%\r\nこのレベルと入力方式で最初の自己ベストです");
  EXPECT_EQ(store.saved[0].KeyTimesMs, (std::vector<int32_t>{400, 800, 800}));
}

// At each second the keys typed against those the best game had typed by then.
TEST_F(GameFeedbackTest, ThePaceIsMeasuredAgainstTheBestGamesOwnKeyTimes) {
  setup.PaceMarker(true);
  store.saved.push_back(RecordedBest(true, true));  // kana input: not this game's best
  store.saved.push_back(RecordedBest());
  Type(" ");
  EXPECT_EQ(view.pace, "自己ベスト比 ±0 打");
  EXPECT_EQ(view.paceDetail, "");
  After(100, "nih");  // the best had typed none by 100 ms
  EXPECT_EQ(view.pace, "自己ベスト比 +3 打");
  After(400, "o");  // 500 ms: the best had typed 2
  EXPECT_EQ(view.pace, "自己ベスト比 +2 打");
  After(500, "");  // the first tick: the best had typed 4
  EXPECT_EQ(view.pace, "自己ベスト比 ±0 打");
  Seconds(1);  // 2 s: the best had typed 8
  EXPECT_EQ(view.pace, "自己ベスト比 -4 打");
  dialogs.duringDialog = [&] { EXPECT_EQ(view.pace, ""); };  // hidden under the results
  Seconds(1);
  EXPECT_EQ(view.pace, "");
  EXPECT_EQ(dialogs.figures[0],
            "1.33 打/秒　80 打/分　正確率 100.0%\r\n自己ベスト比 -2.67 打/秒（ベスト 4.00 打/秒）");
}

// Records from before key times were kept, and no best yet: a short note in place of the
// pace, with why for a screen reader; the speed goes on.
TEST_F(GameFeedbackTest, WithoutABestsKeyTimesThePaceGivesWayToANote) {
  setup.PaceMarker(true);
  Type(" ");
  EXPECT_EQ(view.pace, kNoBestNote);
  EXPECT_EQ(view.paceDetail, kNoBestDetail);
  Seconds(3);

  store.saved.assign({RecordedBest(false)});
  Type(" ");
  EXPECT_EQ(view.pace, kOldBestNote);
  EXPECT_EQ(view.paceDetail, kOldBestDetail);
  After(500, "ni");
  EXPECT_EQ(view.pace, kOldBestNote);
  EXPECT_EQ(view.speed, "4.00 打/秒");
}

// "c" for the ち of "tikara" with どの綴りでも入力できる off: after the results, once ever, the
// player learns that every spelling can be accepted.
TEST_F(GameFeedbackTest, AMissThatBeginsAnotherSpellingTellsOnceThatAnySpellingCanBeOn) {
  WriteBytes(WordsFilePath(1), "力\r\ntikara\r\n力\r\ntikara\r\n");
  Type(" ");
  Type("kc");  // a slip of the finger, then the "c" of "chi"
  Seconds(3);
  ASSERT_EQ(dialogs.messages.size(), 2u);  // the results, then the hint
  EXPECT_NE(dialogs.messages[0].find("タイプミス：2"), std::string::npos);
  EXPECT_NE(dialogs.messages[1].find("ち を「chi」と打とうとして"), std::string::npos)
      << dialogs.messages[1];
  EXPECT_NE(dialogs.messages[1].find("「どの綴りでも入力できる」"), std::string::npos);
  EXPECT_TRUE(clsSetup(setup.Path()).AnySpellingTold());

  // Told once ever.
  Type(" ");
  Type("c");
  Seconds(3);
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.opened.back(), "message");  // the results alone
}

TEST_F(GameFeedbackTest, OnlyAMissThatBeginsAnotherSpellingTellsIt) {
  WriteBytes(WordsFilePath(1), "力\r\ntikara\r\n力\r\ntikara\r\n");
  Type(" ");
  Type("tx");  // a slip of the finger
  Seconds(3);
  setup.AnySpelling(true);
  Type(" ");
  Type("chikara");  // accepted: nothing to tell
  Seconds(3);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"message", "input"}));  // results alone
  EXPECT_FALSE(setup.AnySpellingTold());
}

// The line under the figures: against the best before the game of the same level and input
// mode.
TEST(GameFeedbackText, TheResultsSayHowTheGameComparesWithTheBest) {
  GameRecord example;
  example.Keys = 300;
  example.Errors = 6;
  example.GameTime = 60;
  example.SecondsPlayed = 60;
  GameRecord early = example;
  early.SecondsPlayed = 30;
  BestGame best;
  best.Game.Keys = 276;
  best.Game.SecondsPlayed = 60;
  BestGame faster = best;
  faster.Game.Keys = 318;
  const std::string figures = "5.00 打/秒　300 打/分　正確率 98.0%";
  const struct {
    const GameRecord& game;
    std::optional<BestGame> best;
    bool read;
    std::string second;
  } cases[] = {
      {example, best, true, "\r\n自己ベスト更新 +0.40 打/秒（これまでのベスト 4.60 打/秒）"},
      {example, faster, true, "\r\n自己ベスト比 -0.30 打/秒（ベスト 5.30 打/秒）"},
      {example, std::nullopt, true, "\r\nこのレベルと入力方式で最初の自己ベストです"},
      {example, std::nullopt, false, ""},
      // Faster than the best, but ended early: no new best.
      {early, best, true, "\r\n自己ベスト比 +5.40 打/秒（ベスト 4.60 打/秒）"},
      {early, std::nullopt, true, "\r\n最後まで遊んだゲームが自己ベストになります"},
  };
  for (const auto& c : cases) {
    const std::string first = &c.game == &early ? "10.00 打/秒　600 打/分　正確率 98.0%" : figures;
    EXPECT_EQ(ResultsFiguresText(c.game, c.best, c.read), first + c.second);
  }
}

}  // namespace
}  // namespace orvanta
