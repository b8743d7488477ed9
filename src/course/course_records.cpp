/*
 * Gathers the recent games and the stage reached from the records store and hands both to
 * AssessCourse.
 */
#include "course/course_records.h"

#include <algorithm>
#include <vector>

namespace orvanta {

CourseProgress ReadCourseProgress(RecordsStore* records, bool kanaInput, int target,
                                  int stagesAtLeast, const GameRecord* played) {
  std::vector<GameRecord> games;
  int stage = std::max(stagesAtLeast, 1);
  if (records != nullptr) {
    games = records->LastGames(kCourseGames, kanaInput).value_or(std::vector<GameRecord>{});
    stage = std::max(stage, records->CourseStage(kanaInput).value_or(0));
  }
  // Compares with the newest stored game only, so that a game just saved is not counted twice.
  if (played != nullptr && (games.empty() || !(games.back() == *played))) games.push_back(*played);
  return AssessCourse(games, kanaInput, stage, target);
}

}  // namespace orvanta
