// The course played through the game model on a real records file, as a new player plays it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/program_files.h"
#include "course/course_progress.h"
#include "game/game_model_fixture.h"
#include "keyboard/key_map.h"
#include "records_sqlite/sqlite_records_store.h"
#include "romaji/reading_parser.h"

namespace orvanta {
namespace {

using testing::GameModelFixture;

class GameCourseTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    setup.ZanTime(60);
    setup.Difficulty(kCourseLevel);
    game.SetRecordsStore(&store);
    game.SetWordChoiceSeed(5);
    // A few words of the first stages, fewer than a game needs.
    testing::WriteBytes(WordsFilePath(1),
                        "愛\r\nai\r\n上\r\nue\r\n家\r\nie\r\n青\r\nao\r\n池\r\nike\r\n"
                        "秋\r\naki\r\n駅\r\neki\r\n声\r\nkoe\r\n傘\r\nkasa\r\n");
    game.Load();
  }

  // Plays a whole game, each key 150 ms after the last (400 keys a minute); in romaji each
  // time a kana of `missed` is due, a wrong key comes first. Gives the words on show.
  std::vector<WordPair> PlayGame(std::string_view missed = {}) {
    std::vector<WordPair> shown;
    Type(" ");
    EXPECT_TRUE(game.Running());
    while (game.Running()) {
      const clsWord& words = *game.WordList();
      if (words.Cursor() == 1) shown.push_back({words.GetWord(), words.GetYomi()});
      clock.Advance(150);
      if (!game.Running()) break;
      if (words.Typing().TypedInKana()) {
        const KeyStroke stroke = words.Typing().NextStroke();
        game.KeyPress(U'?', {stroke.key->index, stroke.shift != kNoShift});
        continue;
      }
      if (!missed.empty() && words.Typing().ExpectedKana() == missed) game.KeyPress('q');
      game.KeyPress(static_cast<unsigned char>(words.GetChar()[0]));
    }
    return shown;
  }

  // The kana of every word shown, checked against the units open and the focus.
  void ExpectOnlyAndAlways(const std::vector<WordPair>& shown, int stages, std::string_view focus) {
    const CourseLayout& layout = CourseLayout::Of(false);
    const UnitSet open = layout.UnitsOfStages(stages);
    for (const WordPair& w : shown) {
      const auto units = ParseReading(w.Yomi);
      ASSERT_TRUE(units) << w.Word;
      bool holdsFocus = false;
      for (const KanaUnit& u : *units) {
        const auto& of = layout.UnitsOf(*u.entry);
        ASSERT_TRUE(of && (*of & ~open).none()) << w.Word << ": " << u.kana();
        holdsFocus = holdsFocus || u.kana() == focus;
      }
      EXPECT_TRUE(holdsFocus) << w.Word;
    }
  }

  SqliteRecordsStore store{dir.File("Records.db")};
};

TEST_F(GameCourseTest, QuickGamesWithoutMissesOpenTheNextStagesAndAMissedKanaHolds) {
  const std::vector<WordPair> first = PlayGame();
  // Without the dictionary the player is told once, before the first game.
  ASSERT_EQ(dialogs.warnings.size(), 1u);
  EXPECT_NE(dialogs.warnings[0].find("mecab-ipadic"), std::string::npos);
  ExpectOnlyAndAlways(first, 1, "あ");
  // Never the same word twice in a row, nor twice in any ten.
  for (size_t i = 1; i < first.size(); ++i) {
    for (size_t j = i >= 9 ? i - 9 : 0; j < i; ++j) EXPECT_NE(first[i].Word, first[j].Word);
  }
  // The results come first, untouched (in the name prompt of a first best score), then what
  // the game changed.
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"warning", "input", "course"}));
  EXPECT_NE(dialogs.prompts[0].find("\r\n\r\n押したキーの数："), std::string::npos);
  EXPECT_EQ(dialogs.courseNews[0], "Mirelda|あいうえおを習得しました。次は か行 です。");
  EXPECT_EQ(store.CourseStage(false), 2);
  EXPECT_FALSE(dialogs.courseMapMode);  // the map it offers is the romaji course's
  EXPECT_EQ(dialogs.courseMapTarget, 150);
  EXPECT_EQ(view.practice, "");
  EXPECT_EQ(store.LastGames(1)->back().Level, kCourseLevel);

  // Then か行, within the vowels and か行: each game's focus the unit furthest from being
  // learnt, until every one is.
  std::vector<WordPair> second = PlayGame();
  ExpectOnlyAndAlways(second, 2, "か");
  for (int games = 1; games < 4 && store.CourseStage(false) == 2; ++games) PlayGame();
  EXPECT_EQ(store.CourseStage(false), 3);
  EXPECT_EQ(dialogs.courseNews.back(), "Mirelda|か行を習得しました。次は さ行 です。");

  // Missing し every time holds さ行: nothing opens, and し is not learnt.
  for (int games = 0; games < 4; ++games) PlayGame("し");
  EXPECT_EQ(store.CourseStage(false), 3);
  EXPECT_NE(dialogs.courseNews.back().find("次の段階 (た行) に進むには、し を習得してください: "),
            std::string::npos)
      << dialogs.courseNews.back();
  const CourseProgress p = AssessCourse(*store.LastGames(100, false), false, 3, 150);
  int shi = 0;
  while (p.Layout().Unit(shi).name != "し") ++shi;
  EXPECT_EQ(p.Units[static_cast<size_t>(shi)].State, UnitState::Open);
  EXPECT_LT(p.Units[static_cast<size_t>(shi)].Figures.Accuracy(), 0.6);
}

TEST_F(GameCourseTest, TheStatusLineSaysWhatIsPractisedAndMarksMadeUpStrings) {
  Type(" ");
  EXPECT_EQ(view.practice.find("練習: あいうえお (あ)"), 0u) << view.practice;
  bool sawReal = false, sawMadeUp = false;
  for (int i = 0; i < 30; ++i) {
    const clsWord& words = *game.WordList();
    const bool madeUp = view.practice.ends_with("練習用の文字列");
    (madeUp ? sawMadeUp : sawReal) = true;
    // A made-up string is shown as its kana.
    const auto units = ParseReading(words.GetYomi());
    ASSERT_TRUE(units);
    EXPECT_EQ(KanaOf(*units) == words.GetWord(), madeUp) << words.GetWord();
    Type(words.GetYomi());
  }
  EXPECT_TRUE(sawReal && sawMadeUp);
  game.EndClick();
  Seconds(1);
  EXPECT_EQ(view.practice, "");
}

// The course shows the finger guide while the file holds no "FingerGuide", between its games
// too; a player who set it off has it off there as well, and an ordinary game shows it only when
// set on.
TEST_F(GameCourseTest, TheCourseShowsTheFingerGuideUnlessItIsSetOff) {
  EXPECT_TRUE(view.fingerGuide);  // level 7 set, between games
  Type(" ");
  EXPECT_TRUE(view.fingerGuide);
  game.EndClick();
  Seconds(1);
  setup.Difficulty(1);
  Type(" ");
  EXPECT_FALSE(view.fingerGuide);
  game.EndClick();
  Seconds(1);
  setup.Difficulty(kCourseLevel);
  setup.FingerGuide(false);
  Type(" ");
  EXPECT_FALSE(view.fingerGuide);
}

// In kana input the course starts on the home row, and keeps its own stage.
TEST_F(GameCourseTest, KanaInputHasACourseOfItsOwn) {
  ASSERT_EQ(store.SaveCourseStage(false, 4, 0), SaveResult::Saved);
  setup.KanaInput(true);
  Type(" ");
  EXPECT_EQ(view.practice.find("練習: 中段 (ち)"), 0u) << view.practice;
  for (int i = 0; i < 20; ++i) {
    const clsWord& words = *game.WordList();
    ASSERT_TRUE(words.Typing().TypedInKana()) << words.GetWord();
    do {
      const KeyStroke stroke = words.Typing().NextStroke();
      EXPECT_EQ(stroke.key->row, 3) << words.GetWord();
      EXPECT_EQ(stroke.shift, kNoShift) << words.GetWord();
      game.KeyPress(U'?', {stroke.key->index, false});
    } while (words.Cursor() != 1);
  }
  game.EndClick();
  Seconds(1);
  EXPECT_EQ(store.CourseStage(true), 0);  // nothing opened: still the first stage
  EXPECT_TRUE(dialogs.courseMapMode);
  EXPECT_EQ(store.CourseStage(false), 4);
  EXPECT_NE(dialogs.courseNews[0].find("次の段階 (上段) に進むには"), std::string::npos);
}

}  // namespace
}  // namespace orvanta
