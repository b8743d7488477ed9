#include "game/game_model.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/file_places.h"
#include "common/modCommon.h"
#include "common/program_files.h"
#include "common/utf8.h"
#include "course/dictionary_words.h"
#include "game/game_texts.h"
#include "keyboard/key_map.h"
#include "records/local_time.h"
#include "records/set_aside.h"
#include "romaji/kana_table.h"
#include "romaji/other_spelling.h"
#include "training/weak_word_chooser.h"
#include "training/weakness.h"

namespace orvanta {
namespace {

constexpr const char* kOkSoundMs = "700";

// The chosen variants of the settings are the spelling preferences of the kana table's slots.
static_assert(clsSetup::kKeySetupCount == kVariantCount);

// Runs one step of the end of a game; a step that fails is skipped so that the game always
// returns to idle.
template <typename Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The words file of the level; throws WordsFileError for the player's own level, which has no
// words until a text is imported.
std::string LevelWordsPath(int16_t level) {
  std::string path = WordsFilePath(level);
  std::error_code ec;
  if (level == kOwnTextLevel && !std::filesystem::exists(path, ec)) {
    throw WordsFileError(kOwnTextMissingText);
  }
  return path;
}

}  // namespace

GameModel::GameModel(GameWindow& window, GameDialogs& dialogs, SoundPlayers& sound,
                     GameTimer& timer, clsSetup& setup, WordListFactory makeWordList)
    : m_Window(window),
      m_Dialogs(dialogs),
      m_Sound(sound),
      m_Timer(timer),
      m_Setup(setup),
      m_MakeWordList(std::move(makeWordList)),
      m_Courses(kDictionaryFolder) {
  if (!m_MakeWordList) {
    m_MakeWordList = [this] {
      return std::make_unique<clsWord>(LevelWordsPath(m_Setup.Difficulty()), ClockSeededRandom());
    };
  }
}

void GameModel::SetRecordsStore(RecordsStore* store, std::function<std::time_t()> clock,
                                GameTimer* retry) {
  m_Records = store;
  m_RecordsClock = clock ? std::move(clock) : [] { return std::time(nullptr); };
  m_RecordsRetry = retry;
}

void GameModel::Load() {
  IdleRequest();
  RefreshHiScores();
}

void GameModel::KeyPress(int32_t keyCode) {
  // No key types a negative code.
  if (keyCode < 0) return;
  KeyHandler(keyCode, PressedKeyOfCharacter(static_cast<char32_t>(keyCode)));
}

bool GameModel::KeyPress(int32_t keyCode, PressedKey key) {
  if (keyCode < 0) return false;
  if (keyCode == 0) {
    // Only a key judged by its place has a use for a key without a character.
    if (!m_Running || m_Ending || !objWord->Typing().ByPlace()) return false;
  }
  KeyHandler(keyCode, key);
  return true;
}

void GameModel::StartClick() {
  if (m_Setup.Difficulty() == kCourseLevel) {
    StartCourse();
    return;
  }
  Start(m_MakeWordList, m_Setup.WeakKeys(), GameKind::Level);
}

void GameModel::EndClick() {
  if (!m_Running) {
    objWord.reset();
    m_Window.Close();
    return;
  }
  m_Remaining = 1;
}

void GameModel::SetupClick() {
  // A drill starts a game, so it is offered only between games.
  const std::optional<int16_t> drill = m_Dialogs.SetupDialog(m_Setup, !m_Running && !m_Ending);
  // Between games the keyboard follows the finger guide's box at once; a game in play keeps it.
  if (!m_Running && !m_Ending) ShowFingerGuide();
  m_Window.ParkFocus();
  if (drill) StartDrill(*drill);
}

void GameModel::StartDrill(int16_t key) {
  if (m_Ending) return;
  // Every word of a drill takes the key: they are drawn at random, not by weakness.
  Start([this, key] { return m_Courses.StartDrill(m_Records, m_Setup, key, WordChoiceSeed()); },
        false, GameKind::Drill);
}

// A game of the course: its words hold the unit to practise and only the kana of the stages
// reached.
void GameModel::StartCourse() {
  if (m_Ending) return;
  Start([this] { return m_Courses.StartCourse(m_Records, m_Setup, WordChoiceSeed()); }, false,
        GameKind::Course);
}

uint64_t GameModel::WordChoiceSeed() const {
  return m_WordChoiceSeed.value_or(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// The status line says what a course game or a drill practises, and marks a made-up string.
void GameModel::ShowPracticeCaption() {
  switch (m_Kind) {
    case GameKind::Course:
      m_Window.ShowPractice(m_Courses.CourseCaption(m_Display));
      break;
    case GameKind::Drill:
      m_Window.ShowPractice(m_Courses.DrillCaption());
      break;
    case GameKind::Level:
      break;
  }
}

// After the results of a course game or a drill: what it changed.
void GameModel::TellPracticeNews() {
  if (m_Kind == GameKind::Course) {
    m_Dialogs.CourseNews(m_Courses.EndCourse(m_Records, m_Record, kGameEndLockWaitMs), kAppTitle,
                         m_Record.KanaInput, m_Setup.CourseTarget());
  } else if (m_Kind == GameKind::Drill) {
    m_Dialogs.MessageBox(m_Courses.EndDrill(m_Record), kAppTitle);
  }
}

void GameModel::Start(const WordListFactory& makeWordList, bool byWeakness, GameKind kind) {
  if (m_Running) return;
  std::unique_ptr<clsWord> words;
  try {
    words = makeWordList();
  } catch (const std::exception& e) {
    // The game stays idle and usable; the player learns which file is wrong and why.
    m_Dialogs.MessageBox(e.what(), kAppTitle);
    m_Window.ParkFocus();
    return;
  }
  // Told once, before the game: the course and the drills go on without the dictionary.
  if (const std::string warning = m_Courses.TakeDictionaryWarning(); !warning.empty()) {
    m_Dialogs.Warning(warning, kAppTitle);
  }
  lngMissCount = 0;
  lngKeyCount = 0;
  lngCharCount = 0;
  m_Record = GameRecord{};
  m_Record.Level = m_Setup.Difficulty();
  m_Record.GameTime = m_Setup.ZanTime();
  m_LastKeyMs.reset();
  m_OtherSpelling.reset();
  m_Record.KanaInput = m_Setup.KanaInput();
  objWord = std::move(words);
  m_Kind = kind;
  // A text in its order is read as it goes, whatever the weak keys are.
  if (kind == GameKind::Level && m_Setup.TextOrder() && m_Setup.Difficulty() == kOwnTextLevel) {
    objWord->ChooseWith(std::make_unique<TextOrderChooser>(m_TextPlace));
  } else if (byWeakness) {
    ChooseByWeakness();
  }
  // How the words of this game are typed, chosen once from the settings.
  std::unique_ptr<TypingMode> mode =
      m_Setup.AnySpelling() ? TypeAnySpelling(SpellingPreferences(m_Setup.GetKeySetup()))
                            : TypeAsWritten();
  m_KanaInput = m_Setup.KanaInput();
  if (m_KanaInput) mode = TypeKana(std::move(mode));
  objWord->TypeWith(std::move(mode));
  if (m_KanaInput) m_Window.ShowRomajiNote(!objWord->Typing().TypedInKana());
  m_Reading = objWord->Typing().Shown();
  m_Display = objWord->GetWord();
  m_Window.SetReading(m_Reading);
  m_Window.SetDisplayText(m_Display);
  ShowFingerGuide();
  NewGameRequest();
  m_Running = true;
  m_Window.SetStartEnabled(false);
  m_Remaining = m_Setup.ZanTime();
  // The full game time shows from the start: "00:00" would read as time's up.
  m_Window.SetRemainingTime(RemainingCaption(m_Remaining));
  m_Timer.Start(1000);
  m_Feedback.Start(m_KeyClock->NowMs(), m_Setup.PaceMarker(), m_Records, m_Record.Level,
                   m_Record.KanaInput);
  m_Window.ParkFocus();
  ShowPracticeCaption();
}

// Lets the player's weak keys and kana choose the words of the game, as the records of the
// games in the same input show them now: a key missed in romaji says nothing of the same key in
// kana input, which types another character. Records that cannot be read leave every word the
// same weight.
void GameModel::ChooseByWeakness() {
  const bool kanaInput = m_Setup.KanaInput();
  WeaknessReport weakness;
  if (m_Records != nullptr) {
    if (const auto games = m_Records->LastGames(kWeaknessGames, kanaInput)) {
      weakness = ScoreWeakness(*games);
    }
  }
  objWord->ChooseWith(std::make_unique<WeakWordChooser>(weakness, WordChoiceSeed(), kanaInput));
}

void GameModel::KeyHandler(int32_t k, PressedKey key) {
  // Keys that arrive while the end of a game runs were typed for the game that just ended.
  if (m_Ending) return;
  if (k == kSpace && !m_Running) {
    StartClick();
  } else if (m_Running) {
    // A key that typed no character is for a key judged by its place only.
    if (k != 0 || objWord->Typing().ByPlace()) KeyTyped({static_cast<char32_t>(k), key});
  } else if (k == kReturn) {
    // Without a game the keyboard works the buttons; other keys are ignored.
    m_Window.PressFocusedButton();
  }
}

void GameModel::NewGameRequest() {
  ShowNextKey();
  PaintAll();
  intTypedCount = 0;
}

void GameModel::IdleRequest() {
  m_Window.ShowKeyGuide("");
  ShowFingerGuide();
  m_Window.ShowPractice("");
  if (m_KanaInput) {
    m_KanaInput = false;
    m_Window.ShowRomajiNote(false);
  }
  PaintAll();
  m_Display = kStartPrompt;
  m_Reading.clear();
  m_Window.SetDisplayText(m_Display);
  m_Window.SetReading(m_Reading);
}

void GameModel::ShowFingerGuide() {
  // A game shows the guide of its kind; between games the keyboard shows that of the level set.
  const bool course =
      m_Running || objWord ? m_Kind == GameKind::Course : m_Setup.Difficulty() == kCourseLevel;
  m_Window.ShowFingerGuide(m_Setup.FingerGuideShown(course ? clsSetup::GuideGame::Course
                                                           : clsSetup::GuideGame::Ordinary));
}

// A key of the word in play, judged by its typing: by its place for a key of kana input, by
// the character it typed for the rest.
void GameModel::KeyTyped(const TypedKey& key) {
  const WordTyping& typing = objWord->Typing();
  // The key that should be typed, to which a miss is charged, and its kana.
  const KeyStroke expected = typing.NextStroke();
  const int16_t expectedKey = expected.key ? expected.key->index : int16_t{-1};
  const std::string_view expectedKana = typing.ExpectedKana();
  const bool byPlace = typing.ByPlace();
  if (!objWord->IsOkey(key)) {
    if (!byPlace) NoteOtherSpelling(static_cast<int32_t>(key.ch));
    Missed(expectedKey, byPlace ? key.key.index : PressedKeyOfCharacter(key.ch).index,
           expectedKana);
    return;
  }
  // The typed part grows by what the key typed of the shown reading: a letter in romaji, a
  // whole kana in kana input (not the first stroke of a voiced kana); a finished word starts
  // the next one at 0.
  const int16_t typed = static_cast<int16_t>(objWord->Typing().TypedChars());
  const bool grew = typed != intTypedCount;
  intTypedCount = typed;
  Accepted(expectedKey, grew);
}

void GameModel::Missed(int16_t expectedKey, int16_t typedKey, std::string_view kana) {
  m_Window.Beep();
  m_Window.ShowMissCue();
  ++lngMissCount;
  CountMiss(m_Record, expectedKey, typedKey, kana);
  m_LastKeyMs.reset();  // the key after a miss is not timed
}

void GameModel::NoteOtherSpelling(int32_t k) {
  // With every spelling accepted the key was not wrong; a player told once is not told again.
  if (m_OtherSpelling || m_Setup.AnySpelling() || m_Setup.AnySpellingTold() || k <= 0 ||
      k >= 0x80) {
    return;
  }
  // Typed as written: the reading shown is the word's own, its keys typed up to the cursor.
  const WordTyping& typing = objWord->Typing();
  if (const std::optional<OtherSpelling> other = BegunOtherSpelling(
          typing.Shown(), static_cast<size_t>(typing.KeysTyped()), static_cast<char>(k))) {
    m_OtherSpelling.emplace(other->kana, other->spelling);
  }
}

void GameModel::TellOtherSpelling() {
  if (!m_OtherSpelling) return;
  const auto [kana, spelling] = *std::exchange(m_OtherSpelling, std::nullopt);
  m_Setup.AnySpellingTold(true);
  m_Dialogs.MessageBox(AnySpellingHintText(kana, spelling), kAppTitle);
}

void GameModel::Accepted(int16_t expectedKey, bool typedGrew) {
  // Timed from the accepted key before it in the same word, unless after a pause.
  const int64_t now = m_KeyClock->NowMs();
  const int64_t sinceLast = m_LastKeyMs ? std::max<int64_t>(now - *m_LastKeyMs, 0) : kUntimed;
  CountAccepted(m_Record, expectedKey, objWord->LastKana(),
                sinceLast > kPauseMs ? kUntimed : sinceLast);
  m_LastKeyMs = now;
  ++lngKeyCount;
  m_Record.KeyTimesMs.push_back(static_cast<int32_t>(now - m_Feedback.StartMs()));
  m_Feedback.Update(now, lngKeyCount);
  ShowNextKey();
  // The word list starts a new word with its cursor at 1: the word just typed is finished.
  if (objWord->Cursor() == 1) {
    m_LastKeyMs.reset();  // the first key of the next word is not timed
    ShowNewWord();
  } else if (objWord->Typing().ShownChanged()) {
    // The key chose another spelling: the rest of the reading is shown in that one now.
    m_Reading = objWord->Typing().Shown();
    m_Window.SetReading(m_Reading);
    PaintAll();
  }
  if (typedGrew && intTypedCount > 0) {
    PaintTyped();
    m_Window.KeepReadingInView(intTypedCount);
  }
}

// The guide lights a key of kana input with the kana it types, and any other by the character
// it types.
void GameModel::ShowNextKey() {
  const WordTyping& typing = objWord->Typing();
  if (typing.ByPlace()) {
    m_Window.ShowKeyStroke(typing.NextStroke());
  } else {
    m_Window.ShowKeyGuide(objWord->GetChar());
  }
}

void GameModel::ShowNewWord() {
  lngCharCount += orvanta::CharCount(m_Display);
  m_Reading = objWord->Typing().Shown();
  m_Display = objWord->GetWord();
  if (m_KanaInput) m_Window.ShowRomajiNote(!objWord->Typing().TypedInKana());
  m_Window.SetReading(m_Reading);
  m_Window.SetDisplayText(m_Display);
  if (m_Kind == GameKind::Course) ShowPracticeCaption();
  intTypedCount = 0;
  PaintAll();
  PlayOkSound();
}

void GameModel::Tick() {
  // The end of a game runs once: ticks that arrive while its dialogs are open are dropped.
  if (!m_Running || m_Ending) return;
  --m_Remaining;
  ++m_Record.SecondsPlayed;
  m_Window.SetRemainingTime(RemainingCaption(m_Remaining));
  if (m_Remaining > 0) {
    m_Feedback.Update(m_KeyClock->NowMs(), lngKeyCount);
    return;
  }
  EndOfGame();
}

void GameModel::EndOfGame() {
  m_Ending = true;
  // The status line speaks while typing; the results say the rest.
  Guarded([&] { m_Feedback.Stop(); });
  const int32_t score = lngKeyCount - lngMissCount;
  std::string stats;
  Guarded([&] { stats = StatisticsText(lngKeyCount, lngMissCount, lngCharCount); });
  std::string figures;
  Guarded([&] { figures = ResultsFigures(); });
  int16_t rank = -1;
  Guarded([&] { SaveRecord(); });
  Guarded([&] { rank = m_Setup.SetHiScore(score); });
  Guarded([&] {
    if (rank == -1) {
      // The table may hold scores another program on the same file entered meanwhile.
      RefreshHiScores();
      m_Dialogs.ResultsBox(stats, figures, kAppTitle);
      return;
    }
    const std::string name = m_Dialogs.ResultsInputBox(
        std::string(kHiScorePrompt) + "\r\n\r\n" + stats, figures, kHiScoreTitle);
    m_Setup.SetHiScoreHolder(rank, name);
    RefreshHiScores();
  });
  Guarded([&] { TellPracticeNews(); });
  objWord.reset();
  m_Running = false;
  Guarded([&] { m_Window.SetStartEnabled(true); });
  Guarded([&] { m_Timer.Stop(); });
  Guarded([&] { IdleRequest(); });
  Guarded([&] { m_Window.ParkFocus(); });
  m_Ending = false;
  // The end-of-game dialogs are closed: what came up meanwhile can be shown now.
  std::vector<std::string> held;
  held.swap(m_HeldWarnings);
  for (const std::string& text : held) Guarded([&] { m_Dialogs.Warning(text, kAppTitle); });
  Guarded([&] { TellOtherSpelling(); });
}

void GameModel::ShowWarning(const std::string& text) {
  if (m_Ending) {
    m_HeldWarnings.push_back(text);
    return;
  }
  m_Dialogs.Warning(text, kAppTitle);
}

std::string GameModel::ResultsFigures() const {
  GameRecord game = m_Record;
  game.Keys = lngKeyCount;
  game.Errors = lngMissCount;
  std::optional<std::vector<BestGame>> bests;
  if (m_Records != nullptr) bests = m_Records->BestGames();
  const std::optional<BestGame> best =
      bests ? BestOf(*bests, game.Level, game.KanaInput) : std::nullopt;
  return ResultsFiguresText(game, best, bests.has_value());
}

// Hands the finished game to the records store, after the games still waiting for it.
void GameModel::SaveRecord() {
  if (m_Records == nullptr) return;
  m_Record.PlayedAt = RecordTimestamp(m_RecordsClock());
  m_Record.Keys = lngKeyCount;
  m_Record.Errors = lngMissCount;
  m_Record.Chars = lngCharCount;
  m_WaitingRecords.push_back(m_Record);
  SaveWaitingRecords(kGameEndLockWaitMs);
}

// Saves the waiting games, oldest first, until one finds the file held by another program:
// that one and those after it wait for the next try. A store that fails is told once and the
// game it failed is dropped; a damaged file it put aside is told each time. Both wait until
// the end-of-game dialogs have closed.
void GameModel::SaveWaitingRecords(int lockWaitMs) {
  while (!m_WaitingRecords.empty()) {
    const SaveResult result = m_Records->Save(m_WaitingRecords.front(), lockWaitMs);
    const std::string aside = m_Records->TakeSetAsideFile();
    if (!aside.empty()) ShowWarning(SetAsideText(aside));
    if (result == SaveResult::Busy) break;
    if (result == SaveResult::Failed && !m_RecordsWarned) {
      m_RecordsWarned = true;
      ShowWarning(RecordsSaveFailedText(m_Records->LastError()));
    }
    m_WaitingRecords.pop_front();
  }
  if (m_RecordsRetry == nullptr) return;
  if (m_WaitingRecords.empty()) {
    m_RecordsRetry->Stop();
  } else {
    m_RecordsRetry->Start(kRecordsRetryMs);
  }
}

void GameModel::RetryRecords() {
  // The end of the game in play tries them again.
  if (m_Records == nullptr || m_Running || m_Ending) return;
  SaveWaitingRecords(0);
}

void GameModel::Closing() {
  if (m_Records == nullptr || m_WaitingRecords.empty()) return;
  SaveWaitingRecords(kClosingLockWaitMs);
  if (m_WaitingRecords.empty()) return;
  const size_t lost = m_WaitingRecords.size();
  m_WaitingRecords.clear();
  if (m_RecordsRetry != nullptr) m_RecordsRetry->Stop();
  ShowWarning(RecordsNotKeptText(static_cast<int>(lost), m_Records->LastError()));
}

void GameModel::RefreshHiScores() {
  for (int16_t rank = 1; rank <= kRankCount; ++rank) {
    m_Window.SetScoreLabel(rank - 1, std::to_string(m_Setup.HiScore(rank)),
                           m_Setup.HiScoreHolder(rank));
  }
}

void GameModel::PaintAll() {
  m_Window.PaintReading(orvanta::CharCount(m_Reading), m_Setup.ForeColor());
}

void GameModel::PaintTyped() { m_Window.PaintReading(intTypedCount, m_Setup.BackColor()); }

void GameModel::PlayOkSound() {
  if (!m_Setup.SoundOnOff()) return;
  // Words finished faster than the sound lasts would pile players up; past the limit a
  // finished word stays silent.
  if (m_Sound.Running() >= kMaxSoundPlayers) return;
  const FilePlaces places = Places();
  m_Sound.Start(places.soundPlayer, {kOkSoundFile, kOkSoundMs}, places.soundDir);
}

}  // namespace orvanta
