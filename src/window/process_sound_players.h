// Sound players as child processes of the game: started without a shell and without waiting,
// with the game's own standard output and error, and counted until they end.
#pragma once

#include <QObject>
#include <vector>

#include "game/sound_players.h"

class QProcess;

namespace orvanta {

class ProcessSoundPlayers : public QObject, public SoundPlayers {
  Q_OBJECT

 public:
  // How long the game, when it ends, waits for a sound still playing to finish.
  static constexpr int kLastSoundWaitMs = 1000;

  ProcessSoundPlayers() = default;
  ~ProcessSoundPlayers() override;

  void Start(const std::string& program, const std::vector<std::string>& args,
             const std::string& workingDir) override;
  int Running() const override { return static_cast<int>(m_Running.size()); }

 private:
  void Ended(QProcess* process);

  std::vector<QProcess*> m_Running;
};

}  // namespace orvanta
