/*
 * Tells the player how fast a game goes, in the status line while it runs and in a text of figures
 * at its end. Start fetches the key times of the best game for the level and input mode, Update
 * measures progress against them, and Stop drops them and blanks both texts. ResultsFiguresText
 * uses none of that state, only its arguments.
 */
#include "game/game_feedback.h"

#include <algorithm>

#include "records/game_figures.h"

namespace orvanta {

std::string ResultsFiguresText(const GameRecord& game, const std::optional<BestGame>& best,
                               bool bestsRead) {
  const GameFigures figures = FiguresOf(game.Keys, game.Errors, game.SecondsPlayed);
  std::string text = FiguresText(figures);
  if (!bestsRead) return text;
  text += "\r\n";
  const bool playedOut = PlayedOut(game);
  if (!best) {
    text += playedOut ? "このレベルと入力方式で最初の自己ベストです"
                      : "最後まで遊んだゲームが自己ベストになります";
    return text;
  }
  const double bestSpeed = KeysPerSecond(best->Game.Keys, best->Game.SecondsPlayed);
  const double change = figures.KeysPerSecond - bestSpeed;
  GameSummary summary;
  summary.Keys = game.Keys;
  summary.SecondsPlayed = game.SecondsPlayed;
  // A faster game that was not played out is still compared with the best, but not announced as a
  // new one.
  const bool newBest = playedOut && BeatsBest(summary, best->Game);
  text += newBest ? "自己ベスト更新 " : "自己ベスト比 ";
  text += SpeedChangeText(change) + "（" + (newBest ? "これまでのベスト " : "ベスト ") +
          KeysPerSecondText(bestSpeed) + "）";
  return text;
}

void GameFeedback::Start(int64_t startMs, bool pace, RecordsStore* records, int16_t level,
                         bool kanaInput) {
  m_StartMs = startMs;
  m_Pace = pace;
  m_BestTimes.reset();
  if (m_Pace) {
    std::optional<std::vector<BestGame>> bests;
    if (records != nullptr) bests = records->BestGames();
    const std::optional<BestGame> best = bests ? BestOf(*bests, level, kanaInput) : std::nullopt;
    if (best && best->HasKeyTimes) m_BestTimes = records->KeyTimes(best->Game.Id);
    // Records that cannot be read say nothing here; the end of the game tells why.
    if (!best && (records == nullptr || bests)) {
      m_Window.ShowPace(kNoBestNote, kNoBestDetail);
    } else if (best && !best->HasKeyTimes) {
      m_Window.ShowPace(kOldBestNote, kOldBestDetail);
    }
  }
  // Without best times Update leaves the pace text alone, so a note shown above stays up.
  Update(startMs, 0);
}

void GameFeedback::Update(int64_t nowMs, int32_t keys) {
  // A time before the start counts as 0 ms; 1500 ms is passed on as 1.5 seconds.
  const int64_t elapsedMs = std::max<int64_t>(nowMs - m_StartMs, 0);
  m_Window.ShowSpeed(KeysPerSecondText(KeysPerSecond(keys, static_cast<double>(elapsedMs) / 1000)));
  if (m_BestTimes) m_Window.ShowPace(PaceText(PaceAt(*m_BestTimes, elapsedMs, keys)), {});
}

void GameFeedback::Stop() {
  m_BestTimes.reset();
  m_Window.ShowSpeed({});
  m_Window.ShowPace({}, {});
}

}  // namespace orvanta
