// A records store for tests: keeps the games in memory, and fails, is busy or reports a damaged
// file when told to.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  std::optional<RecordsOverview> Overview() override {
    if (!failWith.empty()) {
      error = failWith;
      return std::nullopt;
    }
    RecordsOverview o;
    o.ReadOnly = readOnly;
    o.GameCount = static_cast<int64_t>(saved.size());
    for (const GameRecord& r : saved) {
      GameSummary g;
      g.Keys = r.Keys;
      g.Errors = r.Errors;
      g.SecondsPlayed = r.SecondsPlayed;
      g.KeysPerMinute = KeysPerMinute(r);
      o.RecentGames.push_back(g);
      o.BestKeysPerMinute = std::max(o.BestKeysPerMinute, g.KeysPerMinute);
      o.AverageKeysPerMinute += g.KeysPerMinute / static_cast<double>(saved.size());
    }
    return o;
  }
  std::optional<std::vector<GameRecord>> LastGames(int count) override {
    ++lastGamesCalls;
    if (!failWith.empty()) {
      error = failWith;
      return std::nullopt;
    }
    const size_t n = std::min(saved.size(), static_cast<size_t>(std::max(count, 0)));
    return std::vector<GameRecord>(saved.end() - static_cast<std::ptrdiff_t>(n), saved.end());
  }
  bool Clear() override {
    saved.clear();
    return true;
  }
  std::string LastError() const override { return error; }
  std::string TakeSetAsideFile() override { return std::exchange(setAside, {}); }

  std::vector<GameRecord> saved;
  int saveCalls = 0;
  int lastGamesCalls = 0;
  std::vector<int> lockWaits;  // of each call to Save
  bool busy = false;           // when true, every save finds the file locked
  bool readOnly = false;       // what the overview says
  std::string failWith;        // when not empty, every operation fails with this reason
  std::string setAside;        // handed out once by TakeSetAsideFile
  std::string error;
};

}  // namespace orvanta::testing
