// Practising what the player misses: the words of a game chosen by the keys missed before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/program_files.h"
#include "game/game_model_fixture.h"
#include "keyboard/key_map.h"
#include "keyboard/keyboard_layout.h"
#include "records/fake_records_store.h"

namespace orvanta {
namespace {

using testing::FakeRecordsStore;
using testing::GameModelFixture;

// A level of 100 words, one in five holding "u".
std::string LevelText() {
  static const char* const kPlain[] = {"ka", "ki", "ke", "ko", "sa", "se", "so", "ta",
                                       "te", "to", "na", "ni", "ne", "no", "ha", "hi"};
  std::string text;
  for (int i = 0; i < 100; ++i) {
    std::string yomi = std::string(kPlain[i % 16]) + kPlain[(i / 16 + 5 * i) % 16];
    if (i % 5 == 0) yomi += "ku";
    text += "語" + std::to_string(i) + "\r\n" + yomi + "\r\n";
  }
  return text;
}

// A past game in which the player missed the key of weak one time in three, typed in kana
// input or in romaji.
GameRecord MissedGame(char weak, bool kanaInput) {
  GameRecord r;
  r.KanaInput = kanaInput;
  for (const char key : std::string("aieokstnhu")) {
    r.PerKey[KeyIndex(std::string(1, key))] = {60, 0, 50, 50 * 180};
  }
  r.PerKey[KeyIndex(std::string(1, weak))] = {60, 20, 30, 30 * 180};
  return r;
}
GameRecord UMissedGame() { return MissedGame('u', false); }

class GameTrainingTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    setup.ZanTime(600);
    game.SetRecordsStore(&store);
    game.SetWordChoiceSeed(11);
    testing::WriteBytes(WordsFilePath(1), LevelText());
    game.Load();
  }

  // Plays n words of a game, and gives the share of them that held "u".
  double PlayWords(int n) {
    int withU = 0;
    for (int i = 0; i < n; ++i) {
      const std::string yomi = game.WordList()->GetYomi();
      withU += yomi.find('u') != std::string::npos;
      Type(yomi);
    }
    return static_cast<double>(withU) / n;
  }

  // Plays n words of a game in kana input, and gives the share of them whose readings held
  // each of parts.
  std::vector<double> PlayWordsInKana(int n, const std::vector<std::string>& parts) {
    std::vector<int> held(parts.size());
    for (int i = 0; i < n; ++i) {
      const clsWord& list = *game.WordList();
      for (size_t p = 0; p < parts.size(); ++p) {
        held[p] += list.GetYomi().find(parts[p]) != std::string::npos;
      }
      do {
        const KeyStroke stroke = list.Typing().NextStroke();
        game.KeyPress(U'?', {stroke.key->index, stroke.shift != kNoShift});
      } while (list.Cursor() != 1);
    }
    std::vector<double> shares;
    for (const int h : held) shares.push_back(static_cast<double>(h) / n);
    return shares;
  }

  FakeRecordsStore store;
};

TEST_F(GameTrainingTest, WeakKeysOnChoosesWordsHoldingTheWeakKeyMoreOften) {
  for (int i = 0; i < 5; ++i) store.saved.push_back(UMissedGame());
  setup.WeakKeys(true);
  Type(" ");
  EXPECT_EQ(store.lastGamesCalls, 1);
  // A word holding U weighs 6, another 1: 20 × 6 ÷ (20 × 6 + 80) = 60 % of the words (60.8 %
  // played with seed 11), where 20 % hold U at random.
  EXPECT_GE(PlayWords(400), 0.45);
  game.EndClick();
  Seconds(1);
  ASSERT_EQ(store.saved.size(), 6u);
  // The record shows U typed far more often than the level holds it.
  const KeyCount u = store.saved.back().PerKey.at(KeyIndex("u"));
  EXPECT_GT(u.Expected, 150);
}

// In kana input the words are chosen by the games played in kana only: there the H key types
// く, while the U key missed in the newer games in romaji types な.
TEST_F(GameTrainingTest, WeakKeysInKanaInputReadOnlyTheGamesInKana) {
  for (int i = 0; i < 5; ++i) store.saved.push_back(MissedGame('h', true));
  for (int i = 0; i < 5; ++i) store.saved.push_back(MissedGame('u', false));
  setup.WeakKeys(true);
  setup.KanaInput(true);
  Type(" ");
  ASSERT_TRUE(game.WordList()->Typing().TypedInKana());
  // 20 % of the words hold く and 12 % な: く weighing 6 makes 60 % of the words hold it, and
  // な below 10 %, where な weighing 6 too would make it near 30 %.
  const std::vector<double> shares = PlayWordsInKana(400, {"ku", "na"});
  EXPECT_GE(shares[0], 0.45);
  EXPECT_LE(shares[1], 0.15);
}

TEST_F(GameTrainingTest, WeakKeysOffDrawsAtRandomWithoutReadingTheRecords) {
  for (int i = 0; i < 5; ++i) store.saved.push_back(UMissedGame());
  Type(" ");
  // At random, 20 % of the words hold U: 400 words stray by 2 points on average.
  EXPECT_NEAR(PlayWords(400), 0.2, 0.1);
  EXPECT_EQ(store.lastGamesCalls, 0);
}

// The player's own text in its order: piece after piece, on from where the last game ended,
// the first again after the last; only on that level, and whatever the weak keys say.
TEST_F(GameTrainingTest, TheOwnTextInItsOrderGoesOnFromGameToGame) {
  testing::WriteBytes(WordsFilePath(kOwnTextLevel),
                      "一\r\nichi\r\n二\r\nni\r\n三\r\nsan\r\n四\r\nyon\r\n");
  setup.Difficulty(kOwnTextLevel);
  setup.TextOrder(true);
  setup.WeakKeys(true);
  for (int i = 0; i < 5; ++i) store.saved.push_back(UMissedGame());
  auto shownInGame = [this](int words) {
    std::string shown = game.WordList()->GetWord();
    for (int i = 1; i < words; ++i) {
      Type(game.WordList()->GetYomi());
      shown += game.WordList()->GetWord();
    }
    return shown;
  };
  Type(" ");
  EXPECT_EQ(shownInGame(3), "一二三");
  game.EndClick();
  Second();
  ASSERT_FALSE(game.Running());
  // The next game starts with the piece the last one ended in, and wraps.
  Type(" ");
  EXPECT_EQ(shownInGame(4), "三四一二");
  game.EndClick();
  Second();

  // A new text starts at its top.
  testing::WriteBytes(WordsFilePath(kOwnTextLevel), "甲\r\nkou\r\n乙\r\notu\r\n");
  Type(" ");
  EXPECT_EQ(shownInGame(3), "甲乙甲");
  game.EndClick();
  Second();

  // Off, or another level: not in order (the weak keys choose the words of level 1 here).
  setup.Difficulty(1);
  Type(" ");
  EXPECT_GT(store.lastGamesCalls, 0);
}

}  // namespace
}  // namespace orvanta
