// What the game tells the player of their speed: while typing, the keys a second so far and,
// with "PaceMarker" on, how many keys ahead of or behind their best game at this level and
// input mode they are at this second; after the game, its figures in 打/秒, 打/分 and 正確率
// and the change against that best.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_window.h"
#include "records/game_record.h"
#include "records/records_store.h"

namespace orvanta {

// Shown in place of the pace when there is nothing to measure it against.
inline constexpr const char* kNoBestNote = "自己ベストなし";
inline constexpr const char* kNoBestDetail =
    "このレベルと入力方式で最後まで遊んだゲームがまだないので、比べられません。";
inline constexpr const char* kOldBestNote = "ベストに時刻なし";
inline constexpr const char* kOldBestDetail =
    "このレベルと入力方式の自己ベストは打鍵の時刻を記録する前のゲームなので、比べられません。"
    "自己ベストを更新すると比べられるようになります。";

// After a game: its figures, then how it compares with the best before it (best), of the same
// level and input mode: "5.00 打/秒　300 打/分　正確率 98.0%" CR LF "自己ベスト比 -0.30 打/秒
// （ベスト 5.30 打/秒）". With bestsRead false the records could not be read and the second line
// is left out.
std::string ResultsFiguresText(const GameRecord& game, const std::optional<BestGame>& best,
                               bool bestsRead);

class GameFeedback {
 public:
  explicit GameFeedback(GameWindow& window) : m_Window(window) {}

  // A game starts at startMs: the speed shows from 0. With pace on, the pace is measured
  // against the best game that records (none: no records) hold for the level and input mode.
  void Start(int64_t startMs, bool pace, RecordsStore* records, int16_t level, bool kanaInput);
  // The game so far: keys accepted by nowMs.
  void Update(int64_t nowMs, int32_t keys);
  // No game: nothing shows.
  void Stop();

  int64_t StartMs() const { return m_StartMs; }

 private:
  GameWindow& m_Window;
  int64_t m_StartMs = 0;
  bool m_Pace = false;
  std::optional<std::vector<int32_t>> m_BestTimes;  // while the pace is measured
};

}  // namespace orvanta
