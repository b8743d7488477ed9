/*
 * Prepares the words of course games and key drills, and words the captions and the news at their
 * end. A start method gathers pairs from the levels' words files and the dictionary, and returns
 * the clsWord the game draws from. It also stores what the captions and the end methods compare
 * with, so each of those belongs after the start of its own kind. The stages reached are held per
 * input mode for as long as the object lives, whether or not the records could keep them.
 */
#include "game/course_games.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/modCommon.h"
#include "common/program_files.h"
#include "common/text_file.h"
#include "course/course_records.h"
#include "course/course_texts.h"
#include "course/dictionary_words.h"
#include "keyboard/keyboard_layout.h"
#include "training/drill_words.h"
#include "training/weak_word_chooser.h"

namespace orvanta {
namespace {

// The pairs of a words file; none when it is missing or cannot be used.
std::vector<WordPair> PairsOf(const std::string& path) {
  std::error_code ec;
  // With an error code exists() does not throw: a path that cannot be checked counts as missing.
  if (!std::filesystem::exists(path, ec)) return {};
  try {
    return ParseWords(ReadTextFile(path).text, path);
  } catch (const std::exception&) {
    return {};
  }
}

size_t Mode(bool kanaInput) { return kanaInput ? 1 : 0; }

}  // namespace

CourseGames::CourseGames(std::string dictionaryFolder)
    : m_DictionaryFolder(std::move(dictionaryFolder)) {}

void CourseGames::SetDictionaryFolder(std::string folder) {
  m_DictionaryFolder = std::move(folder);
  m_DictionaryTried = false;
  m_Dictionary = CourseWordPool();
}

std::array<const CourseWordPool*, 2> CourseGames::Pools() {
  if (!m_DictionaryTried) {
    // Set before loading, so that a dictionary that failed is not tried again at every game;
    // SetDictionaryFolder allows a new try.
    m_DictionaryTried = true;
    std::string why;
    if (!LoadDictionaryWords(m_DictionaryFolder, m_Dictionary, why)) {
      m_DictionaryWarning = DictionaryMissingText(why);
    }
  }
  // The words files are read at each game, as a game of their level reads its own: a text
  // imported or respelled meanwhile counts.
  m_Files = CourseWordPool();
  // Rank 0 is the lowest the dictionary's words get, so the files' words stand level with its
  // commonest.
  for (int level = 1; level <= kOwnTextLevel; ++level) {
    m_Files.AddPairs(PairsOf(WordsFilePath(level)), 0);
  }
  // The pointers are to members: they last as long as this object, but the next call replaces the
  // words of the files behind the first.
  return {&m_Files, &m_Dictionary};
}

std::unique_ptr<clsWord> CourseGames::StartCourse(RecordsStore* records, const clsSetup& setup,
                                                  uint64_t seed) {
  const bool kana = setup.KanaInput();
  m_Before = ReadCourseProgress(records, kana, setup.CourseTarget(), m_Reached[Mode(kana)]);
  const auto pools = Pools();
  const CourseWordList list =
      CourseGameWords(pools, kana, m_Before.Unlocked(), m_Before.Focus, setup.GetKeySetup(), seed);
  if (list.Pairs.size() < 2) throw WordsFileError("練習コースの単語を作れませんでした。");
  m_PracticeStrings.clear();
  // The real words come first in the list: with 3 of them, the pairs from index 3 on are practice
  // strings, remembered by their written form for CourseCaption to look up.
  for (size_t i = list.RealWords; i < list.Pairs.size(); ++i) {
    m_PracticeStrings.insert(list.Pairs[i].Word);
  }
  auto words = std::make_unique<clsWord>(list.Pairs, ClockSeededRandom());
  // Drawn as in the weak-key mode without weak keys: never twice in a row, none twice in ten.
  words->ChooseWith(std::make_unique<WeakWordChooser>(WeaknessReport{}, seed, kana));
  return words;
}

std::string CourseGames::CourseCaption(const std::string& display) const {
  std::string caption = orvanta::CourseCaption(m_Before);
  if (m_PracticeStrings.contains(display)) caption += kPracticeStringNote;
  return caption;
}

std::string CourseGames::EndCourse(RecordsStore* records, const GameRecord& played,
                                   int lockWaitMs) {
  const bool kana = m_Before.KanaInput;
  // Read again with the game just played counted in, but with the target and stages of its start,
  // so that the two states differ by this game and not by a setting changed meanwhile.
  CourseProgress after =
      ReadCourseProgress(records, kana, m_Before.Target, m_Before.StagesReached, &played);
  if (OpenStages(after) > 0) {
    int& reached = m_Reached[Mode(kana)];
    reached = std::max(reached, after.StagesReached);
    // Not kept now, the stage is kept in this run and opened again by the next game's end.
    if (records != nullptr) records->SaveCourseStage(kana, after.StagesReached, lockWaitMs);
  }
  return CourseNewsText(m_Before, after);
}

std::unique_ptr<clsWord> CourseGames::StartDrill(RecordsStore* records, const clsSetup& setup,
                                                 int16_t key, uint64_t seed) {
  const bool kana = setup.KanaInput();
  std::vector<WordPair> words;
  // A difficulty outside this range has no words file here; the drill then takes all its words
  // from the pools.
  if (setup.Difficulty() >= 1 && setup.Difficulty() <= kOwnTextLevel) {
    words = DrillWords(PairsOf(WordsFilePath(setup.Difficulty())), key, kana);
  }
  // The test also keeps the unsigned subtraction below from wrapping. The words already found are
  // passed along to be left out of the new ones.
  if (words.size() < kDrillWords) {
    const std::vector<WordPair> more = DrillPoolWords(Pools(), key, kana, setup.GetKeySetup(), seed,
                                                      kDrillWords - words.size(), words);
    words.insert(words.end(), more.begin(), more.end());
  }
  if (words.empty()) {
    const KeyCap* cap = FindKey(key);
    const std::string name = cap != nullptr ? std::string(cap->name) : std::string("?");
    throw WordsFileError("このレベルの単語には " + name + " のキーを使うものがありません。");
  }
  // A single word is doubled, so a drill starts with two pairs at least, as a course game does.
  if (words.size() == 1) words.push_back(words.front());
  // Stored only once there are words: a drill that throws above leaves the key and rate of the one
  // before untouched.
  m_DrillKey = key;
  m_DrillKana = kana;
  m_DrillBefore.reset();
  if (records != nullptr) {
    KeyCount before;
    // No result from the store counts as no earlier games.
    for (const GameRecord& game :
         records->LastGames(kKeyRateGames, kana).value_or(std::vector<GameRecord>{})) {
      if (const auto it = game.PerKey.find(key); it != game.PerKey.end()) {
        before.Expected += it->second.Expected;
        before.Missed += it->second.Missed;
      }
    }
    // Counts are summed before dividing, so longer games weigh more: 5 missed of 10 and 5 of 90
    // give 0.1, not the mean of the two rates. Without presses the rate stays unset, which also
    // avoids dividing by zero.
    if (before.Expected > 0) {
      m_DrillBefore = static_cast<double>(before.Missed) / static_cast<double>(before.Expected);
    }
  }
  return std::make_unique<clsWord>(std::move(words), ClockSeededRandom());
}

std::string CourseGames::DrillCaption() const {
  return orvanta::DrillCaption(m_DrillKey, m_DrillKana);
}

std::string CourseGames::EndDrill(const GameRecord& played) const {
  KeyCount now;
  // If the key did not occur in the game, the counts stay as constructed and the news is worded
  // from those.
  if (const auto it = played.PerKey.find(m_DrillKey); it != played.PerKey.end()) now = it->second;
  return DrillNewsText(m_DrillKey, m_DrillKana, m_DrillBefore, now.Expected, now.Missed);
}

}  // namespace orvanta
