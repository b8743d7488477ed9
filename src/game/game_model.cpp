#include "game/game_model.h"

#include <exception>

#include "common/modCommon.h"
#include "common/utf8.h"
#include "game/game_texts.h"
#include "settings/gSetup.h"

namespace orvanta {
namespace {

constexpr const char* kSoundPlayer = "Sonello";
constexpr const char* kOkSound = "OK.wav";
constexpr const char* kOkSoundMs = "700";

// Runs one step of the end of a game; a step that fails is skipped so that the game always
// returns to idle.
template <typename Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

GameModel::GameModel(GameView& view, WordListFactory makeWordList)
    : m_View(view), m_MakeWordList(std::move(makeWordList)) {
  if (!m_MakeWordList) m_MakeWordList = [] { return std::make_unique<clsWord>(); };
}

void GameModel::Load() {
  KeyHandler(kIdleRequest);
  RefreshHiScores();
}

void GameModel::KeyPress(int32_t keyCode) {
  // Request codes come only from the program itself, never from the keyboard.
  if (keyCode < 0) return;
  KeyHandler(keyCode);
}

void GameModel::StartClick() { Start(); }

void GameModel::EndClick() {
  if (!m_Running) {
    objWord.reset();
    m_View.Close();
    return;
  }
  m_Remaining = 1;
}

void GameModel::SetupClick() {
  m_View.ShowSetupDialog();
  m_View.ParkFocus();
}

void GameModel::Start() {
  if (m_Running) return;
  std::unique_ptr<clsWord> words;
  try {
    words = m_MakeWordList();
  } catch (const std::exception& e) {
    // The game stays idle and usable; the player learns which file is wrong and why.
    m_View.MessageBox(e.what(), kAppTitle);
    m_View.ParkFocus();
    return;
  }
  lngMissCount = 0;
  lngKeyCount = 0;
  lngCharCount = 0;
  objWord = std::move(words);
  m_Reading = objWord->GetYomi();
  m_Display = objWord->GetWord();
  m_View.SetReading(m_Reading);
  m_View.SetDisplayText(m_Display);
  KeyHandler(kNewGameRequest);
  m_Running = true;
  m_View.SetStartEnabled(false);
  m_Remaining = gSetup->ZanTime();
  m_View.StartTimer(1000);
  m_View.ParkFocus();
}

void GameModel::KeyHandler(int32_t k) {
  if (k == kSpace && !m_Running) {
    Start();
  } else if (k == kNewGameRequest) {
    m_View.ShowKeyGuide(objWord->GetChar());
    PaintAll();
    intTypedCount = 0;
  } else if (k == kIdleRequest) {
    m_View.ShowKeyGuide("");
    PaintAll();
    m_Display = kStartPrompt;
    m_Reading.clear();
    m_View.SetDisplayText(m_Display);
    m_View.SetReading(m_Reading);
  } else if (m_Running) {
    // Keys typed while no game runs are ignored.
    TypedKey(k);
  }
}

void GameModel::TypedKey(int32_t k) {
  if (!objWord->IsOkey(CodePointToUtf8(static_cast<char32_t>(k)))) {
    m_View.Beep();
    ++lngMissCount;
    return;
  }
  ++lngKeyCount;
  ++intTypedCount;
  m_View.ShowKeyGuide(objWord->GetChar());
  // The word list starts a new word with its cursor at 1: the word just typed is finished.
  if (objWord->Cursor() == 1) {
    lngCharCount += orvanta::CharCount(m_Display);
    m_Reading = objWord->GetYomi();
    m_Display = objWord->GetWord();
    m_View.SetReading(m_Reading);
    m_View.SetDisplayText(m_Display);
    intTypedCount = 0;
    PaintAll();
    PlayOkSound();
  }
  if (intTypedCount > 0) PaintTyped();
}

void GameModel::Tick() {
  // The end of a game runs once: ticks that arrive while its dialogs are open are dropped.
  if (!m_Running || m_Ending) return;
  --m_Remaining;
  m_View.SetRemainingTime(RemainingCaption(m_Remaining));
  if (m_Remaining > 0) return;
  EndOfGame();
}

void GameModel::EndOfGame() {
  m_Ending = true;
  const int32_t score = lngKeyCount - lngMissCount;
  std::string stats;
  Guarded([&] { stats = StatisticsText(lngKeyCount, lngMissCount, lngCharCount); });
  int16_t rank = -1;
  Guarded([&] { rank = gSetup->SetHiScore(score); });
  Guarded([&] {
    if (rank == -1) {
      m_View.MessageBox(stats, kAppTitle);
      return;
    }
    const std::string name =
        m_View.InputBox(std::string(kHiScorePrompt) + "\r\n\r\n" + stats, kHiScoreTitle);
    gSetup->SetHiScoreHolder(rank, name);
    RefreshHiScores();
  });
  objWord.reset();
  m_Running = false;
  Guarded([&] { m_View.SetStartEnabled(true); });
  Guarded([&] { m_View.StopTimer(); });
  Guarded([&] { KeyHandler(kIdleRequest); });
  Guarded([&] { m_View.ParkFocus(); });
  m_Ending = false;
}

void GameModel::RefreshHiScores() {
  for (int16_t rank = 1; rank <= 5; ++rank) {
    m_View.SetScoreLabel(rank - 1, std::to_string(gSetup->HiScore(rank)),
                         gSetup->HiScoreHolder(rank));
  }
}

void GameModel::PaintAll() { m_View.PaintReading(orvanta::CharCount(m_Reading), gSetup->ForeColor()); }

void GameModel::PaintTyped() { m_View.PaintReading(intTypedCount, gSetup->BackColor()); }

void GameModel::PlayOkSound() {
  if (!gSetup->SoundOnOff()) return;
  m_View.StartProgram(AppFilePath(kSoundPlayer), {kOkSound, kOkSoundMs}, ProgramDir());
}

}  // namespace orvanta
