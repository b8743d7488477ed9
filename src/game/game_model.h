// The game of the main window: start, key handling, word completion, the countdown and the
// end of a game with its statistics and best-score entry. It reaches the world through eight
// seams: what the window shows (GameWindow), its dialogs (GameDialogs), the sound players
// (SoundPlayers), the countdown's timer (GameTimer, which also paces the retries of the
// records), the settings and best scores (clsSetup), the word list of each game (the
// WordListFactory), the records (RecordsStore, with the clock of their dates) and the clock of
// the keys (KeyClock); beyond them it reads only the program's places, for the words files
// (the level's, and for the course and the drills those of every level and the dictionary's
// word list, SetCourseDictionary) and the sound player. So it runs the same under a test's
// fakes and a manual clock. It knows no input mode: a key goes to the word's typing
// (clsWord::Typing), which judges it.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/course_games.h"
#include "game/game_dialogs.h"
#include "game/game_feedback.h"
#include "game/game_timer.h"
#include "game/game_window.h"
#include "game/key_clock.h"
#include "game/sound_players.h"
#include "records/game_record.h"
#include "records/records_store.h"
#include "settings/clsSetup.h"
#include "training/text_order_chooser.h"
#include "words/clsWord.h"

namespace orvanta {

class GameModel {
 public:
  static constexpr int32_t kSpace = 0x20;
  static constexpr int32_t kReturn = 0x0D;  // Return and Enter
  // Sound players that may run at once; a finished word with this many running starts none.
  static constexpr int kMaxSoundPlayers = 4;
  // The end of a game waits this long for another program that is writing the records file.
  // A game it cannot save then waits in memory, and is tried again at each tick of the retry
  // timer, at the end of the next game, and when the window closes, which waits longer.
  static constexpr int kGameEndLockWaitMs = 100;
  static constexpr int kRecordsRetryMs = 2000;
  static constexpr int kClosingLockWaitMs = 2000;
  // A key that comes this long after the one before is taken for a pause, not a slow key: it
  // is counted but not timed.
  static constexpr int64_t kPauseMs = 5000;

  using WordListFactory = std::function<std::unique_ptr<clsWord>()>;

  // The game reads colours, game time, sound and best scores from setup at each use. The
  // factory makes the word list of each game; by default a clsWord of setup's level.
  GameModel(GameWindow& window, GameDialogs& dialogs, SoundPlayers& sound, GameTimer& timer,
            clsSetup& setup, WordListFactory makeWordList = {});

  // Events of the window.
  void Load();
  // A typed character's code point; other codes are ignored. The key, for a word typed in kana,
  // is the key of the JIS keyboard that types the character.
  void KeyPress(int32_t keyCode);
  // A key pressed: the character it typed (0 for none, a key the desktop's layout gives no
  // character) and the key known by its place. A word typed in kana compares the key; all else
  // goes by the character. True when the key was taken: a key that typed no character is taken
  // only by a word typed in kana.
  bool KeyPress(int32_t keyCode, PressedKey key);
  void StartClick();
  void EndClick();
  void SetupClick();
  void Tick();

  // Starts a game on the words of the level set that take the key (a key index), and more such
  // words of the other levels and the dictionary, unless a game is in play: a drill, which ends
  // and is recorded as any game, then tells how the key's miss rate went. A key no word takes is
  // told in a message box, as a words file that cannot be used.
  void StartDrill(int16_t key);

  // Shows a warning at once; while the end of a game has its dialogs open, after they have
  // closed, so that it never covers the results or the name prompt.
  void ShowWarning(const std::string& text);

  // Where each finished game is kept; none by default. clock gives the time a game ends;
  // retry, when given, is the timer whose ticks call RetryRecords while games wait.
  void SetRecordsStore(RecordsStore* store, std::function<std::time_t()> clock = {},
                       GameTimer* retry = nullptr);
  // The retry timer's tick: the games waiting for the records file are tried again, without
  // waiting for it.
  void RetryRecords();
  // The window is closing: the games still waiting are tried once more, waiting a while for
  // the file; those that cannot be kept are told.
  void Closing();
  // Finished games that are not yet in the records.
  size_t WaitingRecords() const { return m_WaitingRecords.size(); }

  // The clock that times the keys; by default the system's steady clock. It must outlive the
  // model.
  void SetKeyClock(const KeyClock* clock) { m_KeyClock = clock ? clock : &m_SteadyClock; }
  // With setup's WeakKeys on, each game's words are chosen by the weakness the records show,
  // drawn with a generator seeded from the clock, or with `seed` once it is set (for tests).
  void SetWordChoiceSeed(uint64_t seed) { m_WordChoiceSeed = seed; }
  // Where the course and the drills look for the dictionary's word list (dictionary_words.h).
  void SetCourseDictionary(std::string folder) { m_Courses.SetDictionaryFolder(std::move(folder)); }

  bool Running() const { return m_Running; }
  int32_t Remaining() const { return m_Remaining; }
  int32_t KeyCount() const { return lngKeyCount; }
  int32_t MissCount() const { return lngMissCount; }
  int32_t CharCount() const { return lngCharCount; }
  int16_t TypedCount() const { return intTypedCount; }
  const clsWord* WordList() const { return objWord.get(); }
  // The kind of the game in play, or of the last one.
  GameKind Kind() const { return m_Kind; }

 private:
  // Starts a game on the word list makeWordList makes, its words chosen by the player's
  // weakness when byWeakness is set, as a game of that kind, whose practice the status line
  // names. The words of the level itself (not a drill's or the course's) of the player's own
  // text come in its order when setup's TextOrder is on.
  void Start(const WordListFactory& makeWordList, bool byWeakness, GameKind kind);
  void StartCourse();
  uint64_t WordChoiceSeed() const;
  void ShowPracticeCaption();
  void TellPracticeNews();
  void ChooseByWeakness();
  void KeyHandler(int32_t k, PressedKey key);
  void NewGameRequest();  // light the first key, paint the whole reading, nothing typed
  void IdleRequest();     // no key lit, the start prompt, the reading cleared
  // The finger guide as set for the game in play, or for the next one.
  void ShowFingerGuide();
  void KeyTyped(const TypedKey& key);
  void Missed(int16_t expectedKey, int16_t typedKey, std::string_view kana);
  // A wrong key of a word typed as written that began another spelling of its kana is kept,
  // so that the end of the game can say once that every spelling can be accepted.
  void NoteOtherSpelling(int32_t k);
  void TellOtherSpelling();
  // After an accepted key: the guide, a finished word, the typed part when it grew.
  void Accepted(int16_t expectedKey, bool typedGrew);
  void ShowNextKey();
  void ShowNewWord();
  void EndOfGame();
  // The figures of the game that ends, and the change against the best before it.
  std::string ResultsFigures() const;
  void SaveRecord();
  void SaveWaitingRecords(int lockWaitMs);
  void RefreshHiScores();
  void PaintAll();
  void PaintTyped();
  void PlayOkSound();

  GameWindow& m_Window;
  GameFeedback m_Feedback{m_Window};  // the speed and pace while typing
  GameDialogs& m_Dialogs;
  SoundPlayers& m_Sound;
  GameTimer& m_Timer;
  clsSetup& m_Setup;
  WordListFactory m_MakeWordList;

  std::unique_ptr<clsWord> objWord;
  int32_t lngKeyCount = 0;
  int32_t lngMissCount = 0;
  int32_t lngCharCount = 0;
  int16_t intTypedCount = 0;

  bool m_Running = false;    // a game is in play; cmdStart is disabled exactly then
  bool m_Ending = false;     // the end of a game is running (its dialogs may be open)
  bool m_KanaInput = false;  // the game in play is typed in kana
  int32_t m_Remaining = 0;   // seconds left in the game
  std::string m_Reading;     // the reading on display
  std::string m_Display;     // the display text on show
  std::vector<std::string> m_HeldWarnings;  // warnings waiting for the end of a game

  RecordsStore* m_Records = nullptr;
  std::function<std::time_t()> m_RecordsClock;
  GameTimer* m_RecordsRetry = nullptr;
  GameRecord m_Record;  // the record of the game in play
  SteadyKeyClock m_SteadyClock;
  const KeyClock* m_KeyClock = &m_SteadyClock;
  std::optional<int64_t> m_LastKeyMs;  // when the last accepted key of the word in play came
  std::optional<uint64_t> m_WordChoiceSeed;
  TextPlace m_TextPlace;  // where the games in the order of the player's text stand
  GameKind m_Kind = GameKind::Level;
  CourseGames m_Courses;
  std::deque<GameRecord> m_WaitingRecords;  // finished, oldest first, not yet in the records
  bool m_RecordsWarned = false;             // a failing store is told once
  // The first wrong key of the game that began another spelling: the kana and that spelling.
  std::optional<std::pair<std::string, std::string>> m_OtherSpelling;
};

}  // namespace orvanta
