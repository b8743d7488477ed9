#include "window/process_sound_players.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>

namespace orvanta {

ProcessSoundPlayers::~ProcessSoundPlayers() {
  // A sound that is still playing is heard to its end, within limits; whatever still runs
  // after that is stopped with its process object.
  QDeadlineTimer deadline(kLastSoundWaitMs);
  for (QProcess* process : m_Running) {
    process->disconnect(this);
    process->waitForFinished(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    delete process;
  }
}

void ProcessSoundPlayers::Start(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workingDir) {
  QStringList arguments;
  for (const std::string& a : args) arguments << QString::fromStdString(a);
  auto* process = new QProcess(this);  // an ended one is deleted with the players at the latest
  process->setProgram(QString::fromStdString(program));
  process->setArguments(arguments);
  process->setWorkingDirectory(QString::fromStdString(workingDir));
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  connect(process, &QProcess::finished, this, [this, process] { Ended(process); });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) Ended(process);  // ignored, as any failure to start
  });
  m_Running.push_back(process);
  process->start();
}

void ProcessSoundPlayers::Ended(QProcess* process) {
  const auto it = std::find(m_Running.begin(), m_Running.end(), process);
  if (it == m_Running.end()) return;
  m_Running.erase(it);
  process->disconnect(this);
  process->deleteLater();
}

}  // namespace orvanta
