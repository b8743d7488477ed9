// Drilling one key from the records window: a game of the words that take the key.
#include <gtest/gtest.h>

#include <string>

#include "game/game_model_fixture.h"
#include "keyboard/key_map.h"
#include "records/fake_records_store.h"

namespace orvanta {
namespace {

using testing::FakeRecordsStore;
using testing::GameModelFixture;

class GameDrillTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    setup.ZanTime(60);
    game.SetRecordsStore(&store);
    // Five words of eight take U.
    testing::WriteBytes(WordsFilePath(1),
                        "海\r\numi\r\n柿\r\nkaki\r\n空気\r\nkuuki\r\n木\r\nki\r\n"
                        "雲\r\nkumo\r\n猫\r\nneko\r\n犬\r\ninu\r\n机\r\ntsukue\r\n");
    testing::WriteBytes(WordsFilePath(2), "柿\r\nkaki\r\n木\r\nki\r\n");
    game.Load();
  }
  FakeRecordsStore store;
};

TEST_F(GameDrillTest, TheSettingsDialogStartsADrillThatIsRecordedAsAnyGame) {
  dialogs.drillAnswer = KeyIndex("u");
  game.SetupClick();
  EXPECT_TRUE(dialogs.drillOffered);
  ASSERT_TRUE(game.Running());
  EXPECT_EQ(game.WordList()->Count(), 5);
  int u = 0;
  for (int i = 0; i < 20; ++i) {
    const std::string yomi = game.WordList()->GetYomi();
    ASSERT_NE(yomi.find('u'), std::string::npos) << yomi;
    for (const char c : yomi) u += c == 'u';
    Type(yomi);
  }
  Seconds(60);
  EXPECT_FALSE(game.Running());
  ASSERT_EQ(store.saved.size(), 1u);
  EXPECT_EQ(store.saved[0].Level, 1);
  EXPECT_EQ(store.saved[0].PerKey.at(KeyIndex("u")).Expected, u);
  // The next game is the level's again.
  Type(" ");
  EXPECT_EQ(game.WordList()->Count(), 8);
}

// In kana input a drill is of the words whose kana take the key: on 4, the words holding う.
TEST_F(GameDrillTest, ADrillInKanaInputTakesTheKeyOfTheKana) {
  setup.KanaInput(true);
  dialogs.drillAnswer = KeyIndex("4");
  game.SetupClick();
  ASSERT_TRUE(game.Running());
  EXPECT_EQ(game.WordList()->Count(), 2);  // umi and kuuki
  EXPECT_TRUE(game.WordList()->Typing().TypedInKana());
}

// While it runs a drill says what it practises, and at its end how the key's miss rate in the
// records compares with the game's.
TEST_F(GameDrillTest, ADrillSaysWhatItPractisesAndHowTheMissRateWent) {
  GameRecord before;
  before.PerKey[KeyIndex("u")] = {10, 4, 6, 600};
  store.saved.push_back(before);
  dialogs.drillAnswer = KeyIndex("u");
  game.SetupClick();
  EXPECT_EQ(view.practice, "U の練習");
  for (int i = 0; i < 4; ++i) Type(game.WordList()->GetYomi());
  game.EndClick();
  Seconds(1);
  EXPECT_EQ(view.practice, "");
  ASSERT_EQ(dialogs.opened.back(), "message");
  EXPECT_EQ(dialogs.messages.back(), "Mirelda|U の練習: ミス率 40% → 0%");

  // In kana input the key is named with its kana too; a key never typed before has no rate.
  store.saved.clear();
  setup.KanaInput(true);
  dialogs.drillAnswer = KeyIndex("4");
  game.SetupClick();
  EXPECT_EQ(view.practice, "う (4) の練習");
  game.EndClick();
  Seconds(1);
  EXPECT_EQ(dialogs.messages.back(),
            "Mirelda|う (4) の練習: このゲームでは う (4) を押しませんでした");
}

TEST_F(GameDrillTest, NoDrillIsOfferedDuringAGame) {
  Type(" ");
  dialogs.drillAnswer = KeyIndex("u");
  game.SetupClick();
  EXPECT_FALSE(dialogs.drillOffered);
  EXPECT_EQ(game.WordList()->Count(), 8);
}

// A level without the key takes the words of the other levels that have it; a key no word
// takes says so.
TEST_F(GameDrillTest, ALevelWithoutTheKeyTakesOtherWordsOrSaysSo) {
  setup.Difficulty(2);
  dialogs.drillAnswer = KeyIndex("q");
  game.SetupClick();
  EXPECT_FALSE(game.Running());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Q のキーを使うものがありません"), std::string::npos)
      << dialogs.messages[0];
  dialogs.drillAnswer = KeyIndex("u");
  game.SetupClick();
  ASSERT_TRUE(game.Running());
  EXPECT_EQ(game.WordList()->Count(), 5);  // those of level 1
  game.EndClick();
  Seconds(1);
  // One word alone takes A (柿, in both levels): it comes again and again.
  dialogs.drillAnswer = KeyIndex("a");
  game.SetupClick();
  ASSERT_TRUE(game.Running());
  EXPECT_EQ(game.WordList()->Count(), 2);
  EXPECT_EQ(game.WordList()->GetWord(), "柿");
}

}  // namespace
}  // namespace orvanta
