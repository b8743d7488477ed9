// Keys typed on as a dialog opens at the end of a game: which ones reach it.
#include "window/dialog_key_guard.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QtTest>

using namespace orvanta;

class DialogKeyGuardTest : public QObject {
  Q_OBJECT

 private slots:
  // The times of the keys after the dialog was shown (at 0), and those that reach it.
  void whichKeysPass_data() {
    QTest::addColumn<QList<qint64>>("keys");
    QTest::addColumn<QList<qint64>>("passing");
    QTest::newRow("a first key after a look") << QList<qint64>{500, 600} << QList<qint64>{500, 600};
    QTest::newRow("a key too soon, then a pause")
        << QList<qint64>{100, 700, 750} << QList<qint64>{700, 750};
    QTest::newRow("a word finished late, then a pause")
        << QList<qint64>{400, 800, 1299, 1800, 1810} << QList<qint64>{1800, 1810};
    QList<qint64> typedOn;
    for (qint64 t = 0; t <= 3000; t += 120) typedOn << t;
    QTest::newRow("typed on for 3 s, then a pause")
        << (typedOn + QList<qint64>{3600}) << QList<qint64>{3600};
  }
  void whichKeysPass() {
    QFETCH(QList<qint64>, keys);
    QFETCH(QList<qint64>, passing);
    KeyGate gate;
    gate.Shown(0);
    gate.Shown(400);  // only the first counts
    QList<qint64> passed;
    for (const qint64 t : keys) {
      if (gate.Passes(t)) passed << t;
    }
    QCOMPARE(passed, passing);
  }

  // A dialog shown a while after the guard was made (a slow first show) still drops the keys
  // of its first moment; the wait starts as it is on screen.
  void aNamePromptTakesOnlyTheKeysAfterItsPause() {
    qint64 now = 0;
    QInputDialog dialog;
    const DialogKeyGuard guard(&dialog, [&now] { return now; });
    now = 2000;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* field = dialog.findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    for (const char* keys : {"i", "m", "i", "s", "s"}) {
      now += 150;
      QTest::keyClicks(field, keys);
    }
    QCOMPARE(field->text(), QString());
    now += 700;
    QTest::keyClicks(field, "Taro");
    QCOMPARE(field->text(), QString("Taro"));
  }
};

QTEST_MAIN(DialogKeyGuardTest)
#include "dialog_key_guard_test.moc"
