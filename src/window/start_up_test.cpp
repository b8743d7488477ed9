// What the game does around showing its window for the first time.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include "window/after_first_paint.h"
#include "window/style_pictures.h"
#include "records/sqlite_records_store.h"

namespace orvanta {
namespace {

bool Mapped(const char* part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(part);
}

bool AnImageFormatPluginIsLoaded() { return Mapped("/imageformats/"); }

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: once a plugin is loaded it stays.
  void aFramedGroupIsPaintedWithoutImageFormatPlugins() {
    PreloadStylePictures();
    QGroupBox box(QStringLiteral("ハイスコア"));
    box.resize(120, 90);
    const QImage shot = box.grab().toImage();
    QVERIFY(!AnImageFormatPluginIsLoaded());
    // The frame is there: the border row below the title is darker than the inside.
    const QRgb inside = shot.pixel(60, 60);
    bool framed = false;
    for (int y = 10; y < 40 && !framed; ++y) framed = qGray(shot.pixel(60, y)) < qGray(inside) - 10;
    QVERIFY(framed);
  }

  // The game makes its records store before its window; SQLite comes with the first record.
  void sqliteIsLoadedWhenTheRecordsAreFirstOpened() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SqliteRecordsStore store(dir.filePath(QStringLiteral("Records.db")).toStdString());
    QVERIFY(!Mapped("libsqlite3"));
    QVERIFY(store.Open());
    QVERIFY(Mapped("libsqlite3"));
  }

  void workWaitsForTheFirstPaintAndRunsOnce() {
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    AfterFirstPaint(&window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    window.repaint();
    window.hide();
    window.show();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
  }

  void workIsDroppedWithAWindowThatIsNeverPainted() {
    int runs = 0;
    {
      QWidget window;
      AfterFirstPaint(&window, [&runs] { ++runs; });
    }
    QTest::qWait(20);
    QCOMPARE(runs, 0);
  }
};

}  // namespace orvanta

QTEST_MAIN(orvanta::StartUpTest)
#include "start_up_test.moc"
