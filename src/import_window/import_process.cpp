#include "import_window/import_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <csignal>

namespace orvanta {
namespace {

// The most output read at one time: the rest waits for the next turn of the event loop, so the
// window answers whatever comes.
constexpr qint64 kReadChunk = qint64{1} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitAddressSpace = false;  // the sanitizer's shadow memory needs far more
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif
#else
constexpr bool kLimitAddressSpace = true;
#endif

// The address space an import may take: a text of the largest size is read within a quarter of
// it (512 MB, 63 MB resident), so only a runaway reaches it, and then fails there instead of
// crowding out the game.
constexpr rlim_t kImporterAddressSpace = rlim_t{2} << 30;

// Runs in the child between fork and exec, so it does only what is safe there.
void LimitImporter() {
  if (kLimitAddressSpace) {
    const rlimit limit{kImporterAddressSpace, kImporterAddressSpace};
    setrlimit(RLIMIT_AS, &limit);
  }
  // Should the system run out of memory all the same, the import is the first to go.
  const int fd = open("/proc/self/oom_score_adj", O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = write(fd, "1000", 4);
    close(fd);
  }
}

const QString kNotImported = QStringLiteral("この文章は取り込めませんでした。");

}  // namespace

ImportProcess::ImportProcess(QObject* parent)
    : QObject(parent), m_Program(QCoreApplication::applicationFilePath()) {
  m_Drain = new QTimer(this);
  m_Drain->setSingleShot(true);
  m_Drain->setInterval(0);
  connect(m_Drain, &QTimer::timeout, this, [this] { Drain(); });
  m_Watchdog = new QTimer(this);
  m_Watchdog->setSingleShot(true);
  connect(m_Watchdog, &QTimer::timeout, this, [this] {
    Finish(QStringLiteral("読み付けが %1 秒間何も伝えてこないため、止めました。")
               .arg(m_HangMs / 1000.0) +
           kNotImported);
  });
}

ImportProcess::~ImportProcess() { Stop(); }

void ImportProcess::StartFile(const QString& path) {
  Start({QStringLiteral("--import-text"), path, QStringLiteral("--pieces")}, nullptr);
}

void ImportProcess::StartText(const QByteArray& utf8, const QString& name) {
  Start({QStringLiteral("--import-text"), QStringLiteral("-"), QStringLiteral("--pieces"),
         QStringLiteral("--text-name"), name},
        &utf8);
}

void ImportProcess::Start(const QStringList& arguments, const QByteArray* input) {
  Stop();
  m_Reader = PiecesStreamReader();
  m_Exit.reset();
  m_Outcome = Outcome();
  // Not this object's: a process that was stopped lives on until it has ended, then deletes
  // itself; one that has not ended when the program does is cleared away with the application.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(m_Program);
  process->setArguments(arguments);
  // What it says on its standard error (a sanitizer's report) goes where the game's goes.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setChildProcessModifier(LimitImporter);
  connect(process, &QProcess::readyReadStandardOutput, this, [this] { Drain(); });
  connect(process, &QProcess::finished, this,
          [this](int code, QProcess::ExitStatus status) { Exited(code, status); });
  connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) {
      Finish(QStringLiteral("読み付けのプログラム %1 を起動できません。").arg(m_Program) +
             kNotImported);
    }
  });
  m_Process = process;
  m_Watchdog->start(m_HangMs);
  process->start();
  if (m_Process != process) return;  // it failed to start
  // The text is written as the process reads it, without waiting; one that ends without
  // reading all of it loses nothing here (the toolkit ignores the broken pipe).
  if (input) process->write(*input);
  process->closeWriteChannel();
}

void ImportProcess::Stop() {
  m_Watchdog->stop();
  m_Drain->stop();
  if (!m_Process) return;
  QProcess* process = std::exchange(m_Process, nullptr);
  process->disconnect(this);
  if (process->state() == QProcess::NotRunning) {
    process->deleteLater();
    return;
  }
  connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->kill();
}

void ImportProcess::Drain() {
  if (!m_Process) return;
  const QByteArray chunk = m_Process->read(kReadChunk);
  if (!chunk.isEmpty()) {
    if (!m_Exit) m_Watchdog->start(m_HangMs);
    m_Reader.Feed(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
  }
  if (!m_Reader.Fault().empty()) {
    Finish(QString::fromStdString(m_Reader.Fault()) + QStringLiteral("。") + kNotImported);
  } else if (m_Reader.Ended()) {
    Finish(m_Reader.Error() ? QString::fromStdString(*m_Reader.Error()) : QString());
  } else if (m_Process->bytesAvailable() > 0) {
    m_Drain->start();
  } else if (m_Exit) {
    Finish(ExitText() + kNotImported);
  }
}

void ImportProcess::Exited(int code, int status) {
  m_Exit = {code, status};
  m_Watchdog->stop();
  // What it wrote before it ended is read first.
  m_Drain->start();
}

QString ImportProcess::ExitText() const {
  const auto [code, status] = *m_Exit;
  if (status == QProcess::CrashExit) {
    if (code == SIGKILL) {
      return QStringLiteral(
          "読み付けが強制終了されました (メモリが足りなくなったのかもしれません)。");
    }
    return QStringLiteral("読み付けが異常終了しました (シグナル %1)。").arg(code);
  }
  return QStringLiteral("読み付けが途中で終わりました (終了コード %1)。").arg(code);
}

void ImportProcess::Finish(const QString& error) {
  m_Outcome.pieces = std::move(m_Reader.Pieces());
  m_Outcome.warnings = std::move(m_Reader.Warnings());
  m_Outcome.error = error;
  if (!error.isEmpty()) m_Outcome.pieces.clear();
  Stop();
  emit ended();
}

}  // namespace orvanta
