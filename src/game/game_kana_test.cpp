// A game typed in kana: the keys are compared by their place, the reading is shown in kana and
// coloured kana by kana, and the score and the records count keystrokes.
#include <gtest/gtest.h>

#include "game/game_model_fixture.h"
#include "keyboard/keyboard_layout.h"
#include "records/fake_records_store.h"

namespace orvanta {
namespace {

using testing::FakeRecordsStore;
using testing::GameModelFixture;
using testing::WriteBytes;

constexpr int32_t kFore = 0x000080;
constexpr int32_t kBack = 0x00FF00;

// The key that types the unshifted character c.
int16_t Key(char c) { return StrokeOf(c).key->index; }

class KanaGameTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    setup.ForeColor(kFore);
    setup.BackColor(kBack);
    setup.KanaInput(true);
    game.SetRecordsStore(&store, [] { return std::time_t{1'800'000'000}; });
    // 学校 first, then the Latin word, then 学校 again.
    WriteBytes(WordsFilePath(1), "pen\r\npen\r\n学校\r\ngakkou\r\n");
    game.Load();
  }

  // Presses the key of the unshifted character c, by its place, as the window passes it on;
  // the character the desktop's layout made of it does not count in kana.
  void Press(char c, bool shift = false) { game.KeyPress(U'?', {Key(c), shift}); }

  FakeRecordsStore store;
};

TEST_F(KanaGameTest, AGameInKanaWithAVoicedAndASmallKana) {
  Type(" ");
  EXPECT_EQ(view.reading, "がっこう");
  EXPECT_EQ(view.PaintedIn(kFore), 4);
  EXPECT_EQ(view.litKey, "T");  // か first
  EXPECT_EQ(view.litShift, kNoShift);
  EXPECT_FALSE(view.romajiNote);

  Press('q');  // た: a miss, nothing moves
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(view.missCues, 1);
  EXPECT_EQ(view.litKey, "T");

  Press('t');  // か of が: the guide moves on to ゛, が is not typed yet
  EXPECT_EQ(view.litKey, "@");
  EXPECT_EQ(view.PaintedIn(kFore), 4);
  Press('@');
  EXPECT_EQ(view.PaintedIn(kBack), 1);
  EXPECT_EQ(view.inView, 1);
  EXPECT_EQ(view.litKey, "Z");  // っ: Z with the right Shift key
  EXPECT_EQ(view.litShift, kRightShift);

  Press('z');  // つ, not っ
  EXPECT_EQ(game.MissCount(), 2);
  Press('z', true);
  EXPECT_EQ(view.PaintedIn(kBack), 2);
  Press('b');
  Press('4');  // 学校 done: two characters entered, the Latin word is typed in romaji
  EXPECT_EQ(game.CharCount(), 2);
  EXPECT_EQ(view.display, "pen");
  EXPECT_EQ(view.reading, "pen");
  EXPECT_TRUE(view.romajiNote);
  EXPECT_EQ(view.litKey, "p");
  EXPECT_EQ(view.litShift, kNoShift);

  // Keys that type no character are not taken by a word typed in romaji.
  EXPECT_FALSE(game.KeyPress(0, {Key('p'), false}));
  Type("pen");
  EXPECT_EQ(view.reading, "がっこう");
  EXPECT_FALSE(view.romajiNote);
  EXPECT_EQ(view.litKey, "T");
  EXPECT_TRUE(game.KeyPress(0, {Key('t'), false}));  // the ろ key on a US layout, say

  EXPECT_EQ(game.KeyCount(), 5 + 3 + 1);  // keystrokes, not kana
  EXPECT_EQ(game.MissCount(), 2);
  dialogs.inputAnswer = "かな";
  Seconds(3);
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_NE(dialogs.prompts[0].find("押したキーの数：9\r\nタイプミス：2"), std::string::npos);
  EXPECT_EQ(setup.HiScore(1), 7);
  EXPECT_FALSE(view.romajiNote);

  ASSERT_EQ(store.saved.size(), 1u);
  const GameRecord& r = store.saved[0];
  EXPECT_EQ(r.Keys, 9);
  EXPECT_TRUE(r.KanaInput);
  EXPECT_EQ(r.Errors, 2);
  EXPECT_EQ(r.PerKey.at(Key('t')), (KeyCount{3, 1}));  // twice to type, one miss
  EXPECT_EQ(r.PerKey.at(Key('z')), (KeyCount{2, 1}));
  EXPECT_EQ(r.PerKey.at(Key('@')), (KeyCount{1, 0, 1, 0}));  // timed after か, clock standing
  EXPECT_EQ(r.PerKana.at("が").Expected, 4);  // its strokes, a miss and the second word's か
  EXPECT_EQ(r.Missed, (Confusions{{{Key('t'), Key('q')}, 1}, {{Key('z'), Key('z')}, 1}}));
}

// A word whose reading holds digits is typed in kana input too: its kana on the kana keys, the
// digits as they stand, by the character typed; the guide and the typed part follow each run.
TEST_F(KanaGameTest, TheDigitsOfAWordStandBetweenItsKana) {
  WriteBytes(WordsFilePath(1), "pen\r\npen\r\n約1万\r\nyaku1mann\r\n");
  Type(" ");
  EXPECT_EQ(view.reading, "やく1まん");
  EXPECT_FALSE(view.romajiNote);
  EXPECT_EQ(view.litKey, "7");  // や, lit as a kana key
  Press('7');
  Press('h');
  EXPECT_EQ(view.PaintedIn(kBack), 2);
  EXPECT_EQ(view.litKey, "1");                        // the digit, lit as the character
  EXPECT_FALSE(game.KeyPress(0, {Key('1'), false}));  // a key that typed nothing is no digit
  game.KeyPress(U'!', {Key('1'), true});
  EXPECT_EQ(game.MissCount(), 1);
  game.KeyPress(U'1', {Key('1'), false});
  EXPECT_EQ(view.PaintedIn(kBack), 3);
  EXPECT_EQ(view.litKey, "J");  // ま
  Press('j');
  Press('y');
  EXPECT_EQ(game.CharCount(), 3);
  EXPECT_EQ(view.display, "pen");
  EXPECT_TRUE(view.romajiNote);  // a Latin word is still typed in romaji

  Seconds(3);
  ASSERT_EQ(store.saved.size(), 1u);
  const GameRecord& r = store.saved[0];
  EXPECT_EQ(r.PerKey.at(Key('1')), (KeyCount{2, 1}));  // the key after a miss is not timed
  EXPECT_EQ(r.Missed, (Confusions{{{Key('1'), Key('1')}, 1}}));
  EXPECT_EQ(r.PerKana.count("1"), 0u);
  EXPECT_EQ(r.PerKana.at("ま").Expected, 1);
}

// The setting is read at each start; off, the words are typed in romaji as ever.
TEST_F(KanaGameTest, KanaInputOffTypesTheReadingAsWritten) {
  setup.KanaInput(false);
  Type(" ");
  EXPECT_EQ(view.reading, "gakkou");
  EXPECT_EQ(view.litKey, "g");
  Press('t');  // by place: the key of か, but "?" was typed
  EXPECT_EQ(game.MissCount(), 1);
  EXPECT_FALSE(game.KeyPress(0, {Key('g'), false}));
  Type("gakkou");
  EXPECT_EQ(game.KeyCount(), 6);
  EXPECT_FALSE(view.romajiNote);
  Seconds(3);
  ASSERT_EQ(store.saved.size(), 1u);
  EXPECT_FALSE(store.saved[0].KanaInput);
}

}  // namespace
}  // namespace orvanta
