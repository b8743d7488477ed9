// The records window with 100,000 games kept (the last 1,000 with their per-key counts and key
// times): from the moment it is asked for until its first page is painted, and until the page
// of the days, the calendar included, is painted after it. Offscreen unless QT_QPA_PLATFORM
// says otherwise; prints the median, the quartiles and the extremes of RUNS openings (31).
//   records_window_bench [RUNS]
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/testing/temp_dir.h"
#include "records_fill.h"
#include "records_sqlite/sqlite_records_store.h"
#include "records_view/frmRecords.h"
#include "resources/app_fonts.h"

namespace {

void Print(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) {
    return ms[static_cast<size_t>(std::lround(q * static_cast<double>(ms.size() - 1)))];
  };
  std::printf("%-34s median %6.1f ms  quartiles %6.1f-%6.1f  range %6.1f-%6.1f  (%zu runs)\n", what,
              at(0.5), at(0.25), at(0.75), ms.front(), ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvanta::InstallFontSubstitutes();
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 31;

  orvanta::testing::TempDir dir;
  const std::string path = dir.File("Records.db");
  std::string error;
  if (!orvanta::bench::FillRecords(path, 100000, 1000, error)) {
    std::fprintf(stderr, "cannot fill the records: %s\n", error.c_str());
    return 1;
  }
  // Open, as the records page that opens the window has it.
  orvanta::SqliteRecordsStore store(path);
  if (!store.Open()) {
    std::fprintf(stderr, "%s\n", store.LastError().c_str());
    return 1;
  }

  std::vector<double> first, days;
  for (int run = 0; run <= runs; ++run) {
    QElapsedTimer clock;
    clock.start();
    orvanta::frmRecords window(store, nullptr, false);
    window.SetDailyGoal(10);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.repaint();
    const double shown = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.findChild<QTabWidget*>("tabRecords")->setCurrentIndex(3);
    window.repaint();
    const double calendar = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (run == 0) continue;  // the first run reads the file into the cache
    first.push_back(shown);
    days.push_back(calendar);
  }
  Print("opened, first page painted", first);
  Print("then the days page painted", days);
  return 0;
}
