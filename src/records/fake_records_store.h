// A records store for tests: keeps the games in memory, and fails, is busy or reports a damaged
// file when told to.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/daily_habit.h"
#include "records/records_store.h"

namespace orvanta::testing {

class FakeRecordsStore : public RecordsStore {
 public:
  SaveResult Save(const GameRecord& record, int lockWaitMs) override {
    ++saveCalls;
    lockWaits.push_back(lockWaitMs);
    if (busy) {
      error = "database is locked";
      return SaveResult::Busy;
    }
    if (!failWith.empty()) {
      error = failWith;
      return SaveResult::Failed;
    }
    saved.push_back(record);
    return SaveResult::Saved;
  }
  std::optional<RecordsOverview> Overview(std::optional<bool> kanaInput = std::nullopt) override {
    overviewModes.push_back(kanaInput);
    if (!failWith.empty()) {
      error = failWith;
      return std::nullopt;
    }
    RecordsOverview o;
    o.ReadOnly = readOnly;
    o.GameCount = static_cast<int64_t>(saved.size());
    for (const GameSummary& g : Summaries()) {
      o.RecentGames.push_back(g);
      o.BestKeysPerMinute = std::max(o.BestKeysPerMinute, g.KeysPerMinute);
      o.AverageKeysPerMinute += g.KeysPerMinute / static_cast<double>(saved.size());
    }
    return o;
  }
  std::optional<std::vector<GameRecord>> LastGames(
      int count, std::optional<bool> kanaInput = std::nullopt) override {
    return Last(count, [kanaInput](const GameRecord& r) {
      return !kanaInput || r.KanaInput == *kanaInput;
    });
  }
  std::optional<int32_t> CourseStage(bool kanaInput) override {
    if (!failWith.empty()) {
      error = failWith;
      return std::nullopt;
    }
    return courseStage[kanaInput ? 1 : 0];
  }
  SaveResult SaveCourseStage(bool kanaInput, int32_t stage, int /*lockWaitMs*/) override {
    if (busy) return SaveResult::Busy;
    if (!failWith.empty()) return SaveResult::Failed;
    int32_t& kept = courseStage[kanaInput ? 1 : 0];
    kept = std::max(kept, stage);
    return SaveResult::Saved;
  }
  bool Clear() override {
    saved.clear();
    courseStage[0] = courseStage[1] = 0;
    return true;
  }
  std::optional<std::vector<BestGame>> BestGames() override {
    if (!failWith.empty()) return std::nullopt;
    std::vector<BestGame> bests = BestGamesOf(Summaries());
    for (BestGame& b : bests)
      b.HasKeyTimes = !saved[static_cast<size_t>(b.Game.Id - 1)].KeyTimesMs.empty();
    return bests;
  }
  std::optional<std::vector<int32_t>> KeyTimes(int64_t gameId) override {
    if (!failWith.empty() || gameId < 1 || gameId > std::ssize(saved)) return std::nullopt;
    return saved[static_cast<size_t>(gameId - 1)].KeyTimesMs;
  }
  std::optional<std::vector<DayPlay>> DailyPlay() override {
    if (!failWith.empty()) return std::nullopt;
    return DailyPlayOf(Summaries());
  }
  bool ReadAll(const std::function<void(const GameSummary&)>& game,
               const std::function<void(const GameKeyRow&)>& key) override {
    if (!failWith.empty()) {
      error = failWith;
      return false;
    }
    for (const GameSummary& g : Summaries()) game(g);
    for (size_t i = 0; i < saved.size(); ++i) {
      for (const auto& [index, count] : saved[i].PerKey) {
        key({static_cast<int64_t>(i + 1), index, count});
      }
    }
    return true;
  }
  std::string LastError() const override { return error; }
  std::string TakeSetAsideFile() override { return std::exchange(setAside, {}); }

  std::vector<GameRecord> saved;
  int32_t courseStage[2] = {0, 0};  // romaji, kana input
  int saveCalls = 0;
  int lastGamesCalls = 0;
  std::vector<std::optional<bool>> overviewModes;  // asked of each call to Overview
  std::vector<int> lockWaits;                      // of each call to Save
  bool busy = false;                               // when true, every save finds the file locked
  bool readOnly = false;                           // what the overview says
  std::string failWith;  // when not empty, every operation fails with this reason
  std::string setAside;  // handed out once by TakeSetAsideFile
  std::string error;

 private:
  // The games as the store's summaries, numbered from 1 in the order they were saved.
  std::vector<GameSummary> Summaries() const {
    std::vector<GameSummary> games;
    for (const GameRecord& r : saved) {
      GameSummary g;
      g.Id = std::ssize(games) + 1;
      g.PlayedAt = r.PlayedAt;
      g.Level = r.Level;
      g.Keys = r.Keys;
      g.Errors = r.Errors;
      g.SecondsPlayed = r.SecondsPlayed;
      g.GameTime = r.GameTime;
      g.Chars = r.Chars;
      g.KanaInput = r.KanaInput;
      g.KeysPerMinute = KeysPerMinute(r);
      games.push_back(g);
    }
    return games;
  }
  // The last count games that pass keep, oldest first; counts as one read of the games.
  template <typename Keep>
  std::optional<std::vector<GameRecord>> Last(int count, Keep keep) {
    ++lastGamesCalls;
    if (!failWith.empty()) {
      error = failWith;
      return std::nullopt;
    }
    std::vector<GameRecord> games;
    for (auto it = saved.rbegin(); it != saved.rend() && std::ssize(games) < count; ++it) {
      if (keep(*it)) games.push_back(*it);
    }
    std::reverse(games.begin(), games.end());
    return games;
  }
};

}  // namespace orvanta::testing
