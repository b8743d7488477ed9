#include "game/game_model.h"

#include <gtest/gtest.h>

#include "common/program_files.h"
#include "game/game_model_fixture.h"
#include "settings/profile.h"

namespace orvanta {
namespace {

using testing::GameModelFixture;
using testing::WriteBytes;

constexpr int32_t kFore = 0x000080;
constexpr int32_t kBack = 0x00FF00;

class GameTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    setup.ForeColor(kFore);
    setup.BackColor(kBack);
    LoadWithTwoWords(1);
  }
  std::string Ini(const char* key) {
    return GetPrivateProfileString("HiScore", key, "<absent>", dir.File("Mirelda.ini"));
  }
};

TEST_F(GameTest, AWholeGameFromSpaceToTheBestScoreTable) {
  EXPECT_EQ(view.display, "開始ボタン、又はスペースキーを押して下さい");
  EXPECT_EQ(view.reading, "");
  EXPECT_EQ(view.litKey, "");
  EXPECT_EQ(view.scores[0], "0");
  EXPECT_EQ(view.tips[4], "1970/01/01 Err");

  EXPECT_EQ(view.remaining, "00:00");
  Type(" ");
  EXPECT_TRUE(game.Running());
  EXPECT_FALSE(view.startEnabled);
  EXPECT_EQ(clock.interval, 1000);
  EXPECT_EQ(view.remaining, "00:03");  // the full game time, from the start
  EXPECT_EQ(view.display, "日本");
  EXPECT_EQ(view.reading, "nihonn");
  EXPECT_EQ(view.litKey, "n");
  EXPECT_EQ(view.PaintedIn(kFore), 6);

  Type("x");  // wrong: a beep, a cue and an error, nothing else moves
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(view.missCues, 1);
  EXPECT_EQ(view.litKey, "n");
  EXPECT_EQ(view.PaintedIn(kFore), 6);

  Type("nih");
  EXPECT_EQ(view.PaintedIn(kBack), 3);
  EXPECT_EQ(view.inView, 3);
  EXPECT_EQ(view.colors[3], kFore);
  EXPECT_EQ(view.litKey, "o");

  Type("onn");  // completes 日本: two characters entered, the next word wholly untyped
  EXPECT_EQ(game.CharCount(), 2);
  EXPECT_EQ(view.display, "犬");
  EXPECT_EQ(view.reading, "inu");
  EXPECT_EQ(view.PaintedIn(kFore), 3);
  EXPECT_EQ(view.litKey, "i");
  EXPECT_EQ(game.TypedCount(), 0);

  Type("i");
  EXPECT_EQ(view.PaintedIn(kBack), 1);

  Second();
  EXPECT_EQ(view.remaining, "00:02");
  Second();
  EXPECT_EQ(view.remaining, "00:01");
  dialogs.inputAnswer = "たろう";
  Second();
  EXPECT_EQ(view.remaining, "00:00");
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0],
            "ハイスコア|やるな！名前は？\r\n\r\n押したキーの数：7\r\nタイプミス：1(14.29％)\r\n"
            "入力文字数：2");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(view.scores[0], "6");
  EXPECT_TRUE(view.tips[0].ends_with(" たろう")) << view.tips[0];
  EXPECT_EQ(Ini("Score1"), "6");
  EXPECT_EQ(Ini("Holder1"), "たろう");

  EXPECT_FALSE(game.Running());
  EXPECT_TRUE(view.startEnabled);
  EXPECT_EQ(clock.interval, 0);
  EXPECT_EQ(view.display, "開始ボタン、又はスペースキーを押して下さい");
  EXPECT_EQ(view.reading, "");
  EXPECT_EQ(view.litKey, "");
  EXPECT_EQ(game.WordList(), nullptr);

  game.StartClick();  // a new game starts from zero
  EXPECT_EQ(game.KeyCount(), 0);
  EXPECT_EQ(game.MissCount(), 0);
  EXPECT_EQ(game.CharCount(), 0);
}

TEST_F(GameTest, KeysWhileIdleAreIgnoredAndEveryOtherKeyInAGameCounts) {
  Type("nx\r");  // Return without a game presses the focused button
  EXPECT_EQ(view.buttonPresses, 1);
  EXPECT_EQ(view.beeps, 0);
  EXPECT_EQ(game.WordList(), nullptr);
  EXPECT_FALSE(game.Running());

  Type(" ");
  for (const int32_t key : {0x20, 0x0D, 0x08, 0x1B, 0x4E, 0x3042 /* あ */}) game.KeyPress(key);
  EXPECT_EQ(game.MissCount(), 6);
  EXPECT_EQ(view.beeps, 6);
  EXPECT_TRUE(game.Running());       // a second Space did not restart anything
  EXPECT_EQ(view.buttonPresses, 1);  // Return in a game is a typed key
  game.KeyPress(-99);                // no key types a negative code
  EXPECT_EQ(view.reading, "nihonn");
}

// "shinbunn" for "sinnbunn": with any spelling the word is finished without an error, the
// reading re-rendered at the switch of spelling; typed as written, the same keys make errors.
TEST_F(GameTest, AnySpellingAcceptsAnotherSpellingOnlyWhenOn) {
  WriteBytes(dir.File("Words1.txt"), "犬\r\ninu\r\n新聞\r\nsinnbunn\r\n");
  setup.AnySpelling(true);
  Type(" ");
  EXPECT_EQ(view.reading, "sinnbunn");
  Type("sh");
  EXPECT_EQ(view.reading, "shinnbunn");
  EXPECT_EQ(view.litKey, "i");
  EXPECT_EQ(view.PaintedIn(kBack), 2);
  EXPECT_EQ(view.colors[2], kFore);
  Type("inb");
  EXPECT_EQ(view.reading, "shinbunn");
  EXPECT_EQ(view.PaintedIn(kBack), 5);
  EXPECT_EQ(view.litKey, "u");
  Type("unn");
  EXPECT_EQ(game.KeyCount(), 8);
  EXPECT_EQ(game.MissCount(), 0);
  EXPECT_EQ(game.CharCount(), 2);
  EXPECT_EQ(view.reading, "inu");
  EXPECT_EQ(view.PaintedIn(kFore), 3);
  EXPECT_EQ(sound.launches.size(), 0u);  // sound is off
  EXPECT_EQ(view.beeps, 0);

  game.EndClick();
  Second();
  setup.AnySpelling(false);
  Type(" ");
  ASSERT_EQ(view.reading, "sinnbunn");
  Type("shinbunn");  // s h- i n b- u- n n-
  EXPECT_EQ(game.KeyCount(), 4);
  EXPECT_EQ(game.MissCount(), 4);
  EXPECT_EQ(view.beeps, 4);
  EXPECT_EQ(game.CharCount(), 0);
  EXPECT_EQ(view.reading, "sinnbunn");
  EXPECT_EQ(view.PaintedIn(kBack), 4);
  EXPECT_EQ(view.litKey, "b");
}

TEST_F(GameTest, TheEndButtonEndsAGameAtTheNextTickAndClosesWhenIdle) {
  setup.ZanTime(60);
  game.StartClick();
  clock.Advance(10000);
  EXPECT_EQ(view.remaining, "00:50");
  Type("nihonn");
  game.EndClick();
  EXPECT_TRUE(game.Running());
  EXPECT_FALSE(view.closed);
  Second();
  EXPECT_EQ(view.remaining, "00:00");
  EXPECT_FALSE(game.Running());
  EXPECT_EQ(dialogs.prompts.size(), 1u);

  game.EndClick();
  EXPECT_TRUE(view.closed);
}

TEST_F(GameTest, AScoreThatDoesNotEnterShowsTheStatisticsAlone) {
  game.StartClick();
  Type("xxx");
  Second();
  Second();
  Second();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "Mirelda|押したキーの数：0\r\nタイプミス：3(300％)\r\n入力文字数：0");
  EXPECT_TRUE(dialogs.prompts.empty());
  EXPECT_EQ(view.scores[0], "0");
  EXPECT_FALSE(std::filesystem::exists(dir.File("Mirelda.ini")) && Ini("Score1") != "<absent>");
}

// Another program on the same settings file entered better scores meanwhile: the game's score
// is weighed against those, and the labels show them.
TEST_F(GameTest, ScoresAnotherProgramEnteredMeanwhileCount) {
  clsSetup other(dir.File("Mirelda.ini"));
  for (const int32_t score : {50, 40, 30, 20, 10}) {
    other.SetHiScoreHolder(other.SetHiScore(score), "other");
  }
  game.StartClick();
  Type("n");
  Seconds(3);
  EXPECT_TRUE(dialogs.prompts.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(view.scores[0], "50");
  EXPECT_EQ(view.scores[4], "10");
  EXPECT_EQ(Ini("Score5"), "10");
}

TEST_F(GameTest, CancelInTheNamePromptKeepsTheScoreWithAnEmptyHolder) {
  game.StartClick();
  Type("n");
  dialogs.inputAnswer = "";
  for (int i = 0; i < 3; ++i) Second();
  EXPECT_EQ(view.scores[0], "1");
  EXPECT_TRUE(view.tips[0].ends_with(" ")) << view.tips[0];
  EXPECT_EQ(Ini("Holder1"), "");
}

TEST_F(GameTest, AGameTimeOfZeroOrLessEndsAtTheFirstTick) {
  for (const int16_t t : {int16_t{0}, int16_t{-5}}) {
    setup.ZanTime(t);
    game.StartClick();
    Second();
    EXPECT_FALSE(game.Running()) << t;
    EXPECT_EQ(view.remaining, "00:00");
  }
}

TEST_F(GameTest, TicksAndKeysDuringTheEndOfAGameAreDropped) {
  game.StartClick();
  Type("x");
  int nested = 0;
  dialogs.duringDialog = [&] {
    ++nested;
    game.Tick();
    game.Tick();
    Type("n \r");  // typed in flight: neither counted nor a new game nor a button
  };
  for (int i = 0; i < 3; ++i) Second();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(game.KeyCount(), 0);
  EXPECT_EQ(game.MissCount(), 1);
  EXPECT_FALSE(game.Running());
  EXPECT_EQ(view.buttonPresses, 0);
}

TEST_F(GameTest, AFinishedWordStartsOneSoundPlayerWhenSoundIsOn) {
  game.StartClick();
  Type("nihonn");
  EXPECT_TRUE(sound.launches.empty());

  setup.SoundOnOff(true);  // takes effect at the next finished word
  Type("inu");
  ASSERT_EQ(sound.launches.size(), 1u);
  EXPECT_EQ(sound.launches[0].program, dir.File("Sonello"));
  EXPECT_EQ(sound.launches[0].args, (std::vector<std::string>{"OK.wav", "700"}));
  EXPECT_EQ(sound.launches[0].workingDir, dir.path());
  Type("nihon");  // not finished yet
  EXPECT_EQ(sound.launches.size(), 1u);
}

TEST_F(GameTest, WordsFinishedFasterThanTheSoundRunAtMostFourPlayers) {
  setup.SoundOnOff(true);
  game.StartClick();
  for (int i = 0; i < 3; ++i) Type("nihonninu");  // six words, none of their sounds ended
  EXPECT_EQ(sound.launches.size(), 4u);
  EXPECT_EQ(sound.Running(), 4);

  sound.ended = 1;  // one player ends: the next word has its sound again, then none
  Type("nihonninu");
  EXPECT_EQ(sound.launches.size(), 5u);
  sound.EndAll();
  Type("nihonn");
  EXPECT_EQ(sound.launches.size(), 6u);
}

// A settings file that cannot be written is told, but never on top of the results or the
// name prompt: the warning waits until they have closed.
TEST_F(GameTest, AWarningDuringTheEndOfAGameWaitsForItsDialogs) {
  game.ShowWarning("outside");  // no game ending: at once
  EXPECT_EQ(dialogs.warnings, (std::vector<std::string>{"Mirelda|outside"}));

  for (const bool entersTable : {true, false}) {
    dialogs.opened.clear();
    dialogs.warnings.clear();
    dialogs.duringDialog = [&] {
      game.ShowWarning("cannot write");
      EXPECT_TRUE(dialogs.warnings.empty());
    };
    game.StartClick();
    if (entersTable) Type("n");
    clock.Advance(3000);
    EXPECT_FALSE(game.Running());
    EXPECT_EQ(dialogs.opened,
              (std::vector<std::string>{entersTable ? "input" : "message", "warning"}));
    EXPECT_EQ(dialogs.warnings, (std::vector<std::string>{"Mirelda|cannot write"}));
  }
}

TEST_F(GameTest, AWordsFileThatCannotBeLoadedIsReportedAndTheGameStaysIdle) {
  setup.Difficulty(4);
  Type(" ");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Words4.txt"), std::string::npos) << dialogs.messages[0];
  EXPECT_TRUE(dialogs.messages[0].starts_with("Mirelda|"));
  EXPECT_FALSE(game.Running());
  EXPECT_TRUE(view.startEnabled);
  EXPECT_EQ(clock.interval, 0);

  // The player's own level before any text was imported says how to import one.
  setup.Difficulty(kOwnTextLevel);
  Type(" ");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].find("文章を取り込む"), std::string::npos) << dialogs.messages[1];
  EXPECT_FALSE(game.Running());

  LoadWithTwoWords(kOwnTextLevel);
  Type(" ");
  EXPECT_TRUE(game.Running());
  EXPECT_EQ(view.display, "日本");
}

TEST_F(GameTest, TheSettingsDialogLeavesTheCountdownRunning) {
  game.StartClick();
  game.SetupClick();
  EXPECT_EQ(dialogs.setupShown, 1);
  EXPECT_EQ(dialogs.setupEdited, &setup);  // the game's own settings, not a copy
  EXPECT_TRUE(game.Running());
  EXPECT_EQ(clock.interval, 1000);
  Second();
  EXPECT_EQ(view.remaining, "00:02");
}

// The keyboard shows the finger guide as set: from the start, at once when the settings dialog
// changes it between games, and for a whole game as it was when the game began.
TEST_F(GameTest, TheFingerGuideShowsAsSetAndAGameKeepsItsOwn) {
  LoadWithTwoWords(1);
  EXPECT_FALSE(view.fingerGuide);
  setup.FingerGuide(true);  // as the settings dialog stores it
  game.SetupClick();
  EXPECT_TRUE(view.fingerGuide);
  Type(" ");
  EXPECT_TRUE(view.fingerGuide);
  EXPECT_EQ(view.litKey, "n");
  setup.FingerGuide(false);
  game.SetupClick();
  EXPECT_TRUE(view.fingerGuide);
  Seconds(3);
  EXPECT_FALSE(game.Running());
  EXPECT_FALSE(view.fingerGuide);
}

}  // namespace
}  // namespace orvanta
