// A course's progress as the records hold it.
#pragma once

#include "course/course_progress.h"
#include "records/records_store.h"

namespace orvanta {

// The games a course reads: the last of its input mode.
inline constexpr int kCourseGames = 100;

// The progress of the course of one input mode: the stage the records keep (at least
// stagesAtLeast, and at least the first), judged on the last kCourseGames games of that mode, with
// `played` after them when the records do not hold it (yet). Records that cannot be read, or none
// at all, count as no game and the first stage.
CourseProgress ReadCourseProgress(RecordsStore* records, bool kanaInput, int target,
                                  int stagesAtLeast = 1, const GameRecord* played = nullptr);

}  // namespace orvanta
