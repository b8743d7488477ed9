// How soon the import window answers while a text is read. Each run starts reading a text,
// waits a random moment (50 to 1500 ms) and then clicks 中止 or presses Esc; it times the click
// or the key until the window is idle again (or closed), and, all through the reading, the
// longest the event loop was kept from a 5 ms timer: what the player feels as a frozen window.
// The texts: 1 MB of prose, and 256 KB of one line of marks between kana (あ and 1,000 「」, over
// and over), which the cutter reads slowly; and a fake of the import process that floods its
// output (until the window stops reading it, at 64 MB). A run whose reading ends before its moment
// is not counted. Offscreen unless QT_QPA_PLATFORM says otherwise.
//   build/bench/import_window_bench [RUNS]   (30 of each text and each way to stop)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"
#include "import_window/frmTextImport.h"
#include "import_window/import_process.h"
#include "percentiles.h"

namespace {

using orvanta::bench::Percentile;

void Write(const std::string& path, const std::string& bytes) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

struct Source {
  const char* name;
  std::string path;
  std::string importer;  // empty: the program itself
};

struct Figures {
  std::vector<double> stopMs;   // the click or key until the window is idle
  std::vector<double> stallMs;  // the longest gap between timer ticks while reading
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes on every window shown are no figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
  orvanta::testing::TempDir dir;

  std::string prose;
  while (prose.size() < (1 << 20)) prose += "吾輩は猫である。名前はまだ無い。どこで生れたか。\n";
  std::string marks;
  while (marks.size() < (1 << 18)) {
    marks += "あ";
    for (int i = 0; i < 1000; ++i) marks += "「」";
  }
  Write(dir.File("prose.txt"), prose);
  Write(dir.File("marks.txt"), marks + "\n");
  std::vector<Source> sources = {{"prose 1 MB", dir.File("prose.txt"), ""},
                                 {"marks between kana 256 KB", dir.File("marks.txt"), ""}};
  Write(dir.File("flood.sh"),
        "#!/bin/sh\nprintf 'orvanta-pieces\\t1\\n'\nexec yes \"$(printf 'progress\\t1\\t2')\"\n");
  QFile(QString::fromStdString(dir.File("flood.sh")))
      .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  sources.push_back({"a flood of output", dir.File("prose.txt"), dir.File("flood.sh")});

  std::mt19937 random(7);
  std::uniform_int_distribution<int> moment(50, 1500);
  std::printf("%-26s %-5s %4s %8s %8s %8s\n", "text", "stop", "runs", "median", "p95", "max");
  std::printf(
      "(ms: the stop until the window is idle; under it the longest stall of the window "
      "while reading)\n");
  for (const Source& source : sources) {
    for (const bool esc : {false, true}) {
      Figures f;
      for (int run = 0; run < runs; ++run) {
        orvanta::frmTextImport w(std::vector<std::string>(21), dir.File("Words6.txt"));
        w.SetNotice([](const QString&, QWidget*) {});
        w.SetImporter(source.importer.empty() ? QStringLiteral(ORVANTA_EXE)
                                              : QString::fromStdString(source.importer),
                      orvanta::ImportProcess::kHangMs);
        w.show();
        QElapsedTimer clock;
        double last = 0;
        double stall = 0;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
          const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
          stall = std::max(stall, now - last);
          last = now;
        });
        w.ImportFile(QString::fromStdString(source.path));
        clock.start();
        tick.start();
        const int wait = moment(random);
        while (clock.elapsed() < wait && w.Busy()) QTest::qWait(1);
        tick.stop();
        if (!w.Busy()) continue;
        QElapsedTimer stop;
        stop.start();
        if (esc) {
          QTest::keyClick(&w, Qt::Key_Escape);
        } else {
          QTest::mouseClick(w.findChild<QPushButton*>("cmdStop"), Qt::LeftButton);
        }
        while (w.Busy()) QCoreApplication::processEvents();
        f.stopMs.push_back(static_cast<double>(stop.nsecsElapsed()) / 1e6);
        f.stallMs.push_back(stall);
      }
      if (f.stopMs.empty()) continue;
      std::printf("%-26s %-5s %4zu %8.2f %8.2f %8.2f\n", source.name, esc ? "Esc" : "stop",
                  f.stopMs.size(), Percentile(f.stopMs, 0.5), Percentile(f.stopMs, 0.95),
                  Percentile(f.stopMs, 1.0));
      std::printf("%-26s %-5s %4s %8.2f %8.2f %8.2f\n", "", "stall", "", Percentile(f.stallMs, 0.5),
                  Percentile(f.stallMs, 0.95), Percentile(f.stallMs, 1.0));
      std::fflush(stdout);
    }
  }
  return 0;
}
