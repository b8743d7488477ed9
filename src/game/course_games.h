// The games of the course 練習コース and the drills of one key: the words each is played on,
// what the status line says while it runs, and what the player is told at its end. The words
// come from the same places for both: the levels' words files, the imported text and the
// dictionary's word list, which is read the first time a course game or a drill needs it and
// kept for the rest of the run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "course/course_progress.h"
#include "course/course_words.h"
#include "records/records_store.h"
#include "settings/clsSetup.h"
#include "words/clsWord.h"

namespace orvanta {

// What kind of game is in play; the window may show more for some (the finger guide).
enum class GameKind { Level, Drill, Course };

class CourseGames {
 public:
  // A drill is played on up to this many words: all the level's that take the key, then others.
  static constexpr size_t kDrillWords = 200;

  // The dictionary's word list is looked for in dictionaryFolder.
  explicit CourseGames(std::string dictionaryFolder);
  void SetDictionaryFolder(std::string folder);

  // The word list of a course game in the input mode set, from the stage reached and the
  // records; seed draws the words. Throws WordsFileError when no word can be made (which the
  // course table rules out).
  std::unique_ptr<clsWord> StartCourse(RecordsStore* records, const clsSetup& setup, uint64_t seed);
  // The status line for the word on display in the course game started last.
  std::string CourseCaption(const std::string& display) const;
  // What the course game started last brought, told after its results, with `played` its
  // record; a stage it opened is kept in the records, waiting at most lockWaitMs for them.
  std::string EndCourse(RecordsStore* records, const GameRecord& played, int lockWaitMs);

  // The word list of a drill of the key (a key index) at the level set: the level's words that
  // take it, then words of the other places; the key's miss rate in the records is read for the
  // end. Throws WordsFileError when no word takes the key.
  std::unique_ptr<clsWord> StartDrill(RecordsStore* records, const clsSetup& setup, int16_t key,
                                      uint64_t seed);
  std::string DrillCaption() const;
  std::string EndDrill(const GameRecord& played) const;

  // Why the dictionary's word list could not be read, the first time it was looked for; empty
  // otherwise and afterwards.
  std::string TakeDictionaryWarning() { return std::exchange(m_DictionaryWarning, {}); }

 private:
  // The words files read now, and the dictionary, read once.
  std::array<const CourseWordPool*, 2> Pools();

  std::string m_DictionaryFolder;
  bool m_DictionaryTried = false;
  CourseWordPool m_Dictionary;
  CourseWordPool m_Files;
  std::string m_DictionaryWarning;

  // The course game started last.
  CourseProgress m_Before;
  std::unordered_set<std::string> m_PracticeStrings;
  std::array<int, 2> m_Reached{0, 0};  // stages opened in this run, romaji and kana input

  // The drill started last.
  int16_t m_DrillKey = -1;
  bool m_DrillKana = false;
  std::optional<double> m_DrillBefore;
};

}  // namespace orvanta
