// A records store for tests: keeps the games in memory and fails or reports a damaged file
// when told to.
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
  bool Save(const GameRecord& record) override {
    ++saveCalls;
    if (!failWith.empty()) {
      error = failWith;
      return false;
    }
    saved.push_back(record);
    return true;
  }
  std::optional<RecordsOverview> Overview() override {
    if (!failWith.empty()) {
      error = failWith;
      return std::nullopt;
    }
    RecordsOverview o;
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
  bool Clear() override {
    saved.clear();
    return true;
  }
  std::string LastError() const override { return error; }
  std::string TakeSetAsideFile() override { return std::exchange(setAside, {}); }

  std::vector<GameRecord> saved;
  int saveCalls = 0;
  std::string failWith;  // when not empty, every operation fails with this reason
  std::string setAside;  // handed out once by TakeSetAsideFile
  std::string error;
};

}  // namespace orvanta::testing
