// The record the game hands to the records store at the end of each game.
#include <gtest/gtest.h>

#include "game/game_model_fixture.h"
#include "keyboard/key_map.h"
#include "records/fake_records_store.h"
#include "records/local_time.h"
#include "records_sqlite/sqlite_records_store.h"

namespace orvanta {
namespace {

using testing::FakeRecordsStore;
using testing::GameModelFixture;
using testing::ManualClock;

constexpr std::time_t kEnd = 1'800'000'000;

int16_t Key(const char* ch) { return KeyIndex(ch); }

class GameRecordsTest : public GameModelFixture {
 protected:
  void SetUp() override {
    GameModelFixture::SetUp();
    setup.Difficulty(2);
    game.SetRecordsStore(&store, [] { return kEnd; });
    LoadWithTwoWords(2);
  }

  // Types the keys one every ms milliseconds.
  void TypeEvery(int32_t ms, const std::string& keys) {
    for (const char c : keys) {
      clock.Advance(ms);
      game.KeyPress(static_cast<unsigned char>(c));
    }
  }

  FakeRecordsStore store;
};

// Each key is timed from the accepted key before it in its word: the first key of a word and a
// key right after a miss are not. Keys and misses count for their kana too.
TEST_F(GameRecordsTest, AFinishedGameIsSavedWithEachMissChargedToTheKeyToType) {
  Type(" ");
  TypeEvery(100, "x");  // n expected
  TypeEvery(100, "ni");
  TypeEvery(100, "jj");    // h expected, j typed twice
  TypeEvery(100, "honn");  // 日本 done
  TypeEvery(100, "I");     // i expected: the right key without Shift is still a miss
  TypeEvery(100, "i");
  EXPECT_TRUE(store.saved.empty());
  Seconds(3);

  ASSERT_EQ(store.saved.size(), 1u);
  const GameRecord& r = store.saved[0];
  GameRecord expected;
  expected.PlayedAt = RecordTimestamp(kEnd);
  expected.Level = 2;
  expected.GameTime = 3;
  expected.SecondsPlayed = 3;
  expected.Keys = 7;
  expected.Errors = 4;
  expected.Chars = 2;
  expected.PerKey = {{Key("n"), {4, 1, 2, 200}},
                     {Key("i"), {3, 1, 1, 100}},
                     {Key("h"), {3, 2, 0, 0}},
                     {Key("o"), {1, 0, 1, 100}}};
  expected.Missed = {
      {{Key("n"), Key("x")}, 1}, {{Key("h"), Key("j")}, 2}, {{Key("i"), Key("I")}, 1}};
  expected.PerKana = {
      {"に", {3, 1, 1, 100}}, {"ほ", {4, 2, 1, 100}}, {"ん", {2, 0, 2, 200}}, {"い", {2, 1, 0, 0}}};
  expected.KeyTimesMs = {200, 300, 600, 700, 800, 900, 1100};  // from the start
  EXPECT_EQ(r, expected);
  EXPECT_DOUBLE_EQ(KeysPerMinute(r), 140.0);
  EXPECT_TRUE(dialogs.warnings.empty());

  // The next game starts from nothing.
  setup.ZanTime(1);
  Type(" ");
  Type("n");
  Seconds(1);
  ASSERT_EQ(store.saved.size(), 2u);
  EXPECT_EQ(store.saved[1].Keys, 1);
  EXPECT_EQ(store.saved[1].PerKey, (KeyCounts{{Key("n"), {1, 0, 0, 0}}}));
  EXPECT_TRUE(store.saved[1].Missed.empty());
}

// A long pause inside a word is not taken for a slow key; in any spelling each key counts for
// the kana it spells.
TEST_F(GameRecordsTest, APauseIsNotTimedAndAnySpellingCountsItsKana) {
  setup.ZanTime(60);
  setup.AnySpelling(true);
  Type(" ");
  TypeEvery(150, "ni");
  TypeEvery(GameModel::kPauseMs + 1, "h");
  TypeEvery(150, "onn");
  TypeEvery(150, "i");
  game.EndClick();
  Seconds(1);
  ASSERT_EQ(store.saved.size(), 1u);
  const GameRecord& r = store.saved[0];
  EXPECT_EQ(r.PerKey.at(Key("h")), (KeyCount{1, 0, 0, 0}));
  EXPECT_EQ(r.PerKana, (KanaCounts{{"に", {2, 0, 1, 150}},
                                   {"ほ", {2, 0, 1, 150}},
                                   {"ん", {2, 0, 2, 300}},
                                   {"い", {1, 0, 0, 0}}}));
}

TEST_F(GameRecordsTest, AGameEndedEarlyCountsTheSecondsPlayed) {
  setup.ZanTime(60);
  Type(" ");
  Type("ni");
  game.KeyPress(0x0D);  // Enter: a key not on the keyboard picture
  Seconds(10);
  game.EndClick();
  Seconds(1);

  ASSERT_EQ(store.saved.size(), 1u);
  const GameRecord& r = store.saved[0];
  EXPECT_EQ(r.GameTime, 60);
  EXPECT_EQ(r.SecondsPlayed, 11);
  EXPECT_EQ(r.Keys, 2);
  EXPECT_EQ(r.Errors, 1);
  EXPECT_EQ(r.Missed, (Confusions{{{Key("h"), kOffKeyboard}, 1}}));
  EXPECT_DOUBLE_EQ(KeysPerMinute(r), 2 * 60.0 / 11);
}

TEST_F(GameRecordsTest, AStoreThatFailsIsReportedOnceAfterTheResultsAndTheGameGoesOn) {
  store.failWith = "database or disk is full";
  for (int game_ = 0; game_ < 2; ++game_) {
    Type(" ");
    Type("n");
    Seconds(3);
  }
  EXPECT_EQ(store.saveCalls, 2);
  ASSERT_EQ(dialogs.warnings.size(), 1u);
  EXPECT_NE(dialogs.warnings[0].find("記録を保存できません"), std::string::npos);
  EXPECT_NE(dialogs.warnings[0].find("database or disk is full"), std::string::npos);
  // The results (here the name prompt of a new best score) come first, then the warning.
  EXPECT_EQ(dialogs.opened[0], "input");
  EXPECT_EQ(dialogs.opened[1], "warning");
  EXPECT_FALSE(game.Running());
  EXPECT_TRUE(view.startEnabled);
}

TEST_F(GameRecordsTest, ADamagedFilePutAsideIsReported) {
  store.setAside = dir.File("Records.db.corrupt-20270115080000");
  Type(" ");
  Seconds(3);
  ASSERT_EQ(store.saved.size(), 1u);
  ASSERT_EQ(dialogs.warnings.size(), 1u);
  EXPECT_NE(dialogs.warnings[0].find("Records.db.corrupt-20270115080000"), std::string::npos);
}

// Another program holds the records file's lock as games end: each game waits, in order, and
// is kept once, at a tick of the retry timer or at the end of the next game, with nothing
// said. A retry does not wait for the lock, and none is tried during a game.
TEST_F(GameRecordsTest, GamesThatFindTheFileLockedWaitAndAreKeptOnceInOrder) {
  ManualClock retry;
  retry.onTick = [this] { game.RetryRecords(); };
  game.SetRecordsStore(
      &store, [] { return kEnd; }, &retry);
  auto play = [this](const char* keys) {
    Type(" ");
    Type(keys);
    Seconds(3);
  };
  store.busy = true;
  play("n");
  EXPECT_EQ(game.WaitingRecords(), 1u);
  EXPECT_EQ(store.lockWaits, std::vector<int>{GameModel::kGameEndLockWaitMs});
  retry.Advance(GameModel::kRecordsRetryMs);
  EXPECT_EQ(store.lockWaits.back(), 0);

  Type(" ");
  retry.Advance(GameModel::kRecordsRetryMs);  // a game in play: no try
  EXPECT_EQ(store.saveCalls, 2);
  store.busy = false;
  Type("ni");
  Seconds(3);
  ASSERT_EQ(store.saved.size(), 2u);
  EXPECT_EQ(store.saved[0].Keys, 1);
  EXPECT_EQ(store.saved[1].Keys, 2);
  EXPECT_FALSE(retry.Running());

  store.busy = true;
  play("nih");
  store.busy = false;
  retry.Advance(GameModel::kRecordsRetryMs);
  ASSERT_EQ(store.saved.size(), 3u);
  EXPECT_EQ(store.saved[2].Keys, 3);
  EXPECT_EQ(game.WaitingRecords(), 0u);
  EXPECT_FALSE(retry.Running());
  retry.Advance(10 * GameModel::kRecordsRetryMs);
  EXPECT_EQ(store.saved.size(), 3u);
  EXPECT_TRUE(dialogs.warnings.empty());
}

// As the window closes, waiting games are tried once more with a longer wait; those still
// locked out are told, once, with how many they are.
TEST_F(GameRecordsTest, ClosingTriesTheWaitingGamesOnceMoreAndTellsWhatIsLost) {
  store.busy = true;
  Type(" ");
  Seconds(3);
  game.Closing();
  EXPECT_EQ(store.lockWaits.back(), GameModel::kClosingLockWaitMs);
  EXPECT_EQ(game.WaitingRecords(), 0u);
  ASSERT_EQ(dialogs.warnings.size(), 1u);
  EXPECT_NE(dialogs.warnings[0].find("1 ゲームの記録を保存できませんでした"), std::string::npos);
  EXPECT_NE(dialogs.warnings[0].find("database is locked"), std::string::npos);

  Type(" ");
  Seconds(3);
  store.busy = false;
  game.Closing();
  EXPECT_EQ(store.saved.size(), 1u);
  EXPECT_EQ(dialogs.warnings.size(), 1u);
}

// Another program holds the records file's write lock as a game ends: no game is lost or
// kept twice, and nothing is reported.
TEST_F(GameRecordsTest, AGameEndingWhileTheFileIsLockedIsKeptLater) {
  SqliteRecordsStore records(dir.File("Records.db"));
  ASSERT_TRUE(records.Open()) << records.LastError();
  game.SetRecordsStore(&records, [] { return kEnd; });
  SqliteDb other;
  ASSERT_EQ(other.Open(dir.File("Records.db")), SQLITE_OK);
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  Type(" ");
  Type("ni");
  Seconds(3);
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  Type(" ");
  Type("n");
  Seconds(3);

  const auto games = records.LastGames(10);
  ASSERT_TRUE(games.has_value()) << records.LastError();
  ASSERT_EQ(games->size(), 2u);
  EXPECT_EQ((*games)[0].Keys, 2);
  EXPECT_EQ((*games)[1].Keys, 1);
  EXPECT_TRUE(dialogs.warnings.empty()) << dialogs.warnings[0];
}

}  // namespace
}  // namespace orvanta
