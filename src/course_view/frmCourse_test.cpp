// The course map over a store: every stage and unit, their states, the focus and the summary.
#include "course_view/frmCourse.h"

#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "records/fake_records_store.h"

using namespace orvanta;

class CourseMapTest : public QObject {
  Q_OBJECT
 private slots:
  void showsEveryStageAndUnitOfTheModeAskedFor();
};

// In romaji: the vowels learnt in one game, か行 open, and き, never typed, practised next.
void CourseMapTest::showsEveryStageAndUnitOfTheModeAskedFor() {
  testing::FakeRecordsStore store;
  store.courseStage[0] = 2;
  GameRecord game;
  for (const char* kana : {"あ", "い", "う", "え", "お"})
    game.PerKana[kana] = {30, 0, 30, 30 * 200};
  game.PerKana["か"] = {10, 1, 9, 9 * 500};
  store.saved.push_back(game);

  frmCourse window(&store, false, 150);
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabMode"));
  QVERIFY(tabs != nullptr);
  QCOMPARE(tabs->currentIndex(), 0);
  QCOMPARE(tabs->tabText(1), QStringLiteral("かな入力"));
  auto* tree = tabs->currentWidget()->findChild<QTreeWidget*>(QStringLiteral("treCourse"));
  QVERIFY(tree != nullptr);
  QCOMPARE(tree->topLevelItemCount(), 16);
  const QTreeWidgetItem* vowels = tree->topLevelItem(0);
  QCOMPARE(vowels->text(0), QStringLiteral("1. あいうえお"));
  QCOMPARE(vowels->text(1), QStringLiteral("習得済み"));
  QCOMPARE(vowels->childCount(), 5);
  QCOMPARE(vowels->child(0)->text(2), QStringLiteral("300 / 150"));
  QCOMPARE(vowels->child(0)->text(3), QStringLiteral("100%"));
  const QTreeWidgetItem* ka = tree->topLevelItem(1);
  QCOMPARE(ka->text(1), QStringLiteral("練習中"));
  // か: 120 keys a minute, 90 %, ten presses.
  QCOMPARE(ka->child(0)->text(2), QStringLiteral("120 / 150"));
  QCOMPARE(ka->child(0)->text(3), QStringLiteral("90%"));
  QCOMPARE(ka->child(1)->text(1), QStringLiteral("練習中 (次の練習)"));
  QVERIFY(ka->child(1)->font(0).bold());
  QCOMPARE(tree->currentItem(), ka->child(1));
  QCOMPARE(tree->topLevelItem(2)->text(1), QStringLiteral("未開放"));
  QVERIFY(ka->isExpanded() && !tree->topLevelItem(2)->isExpanded());  // stages to come closed
  QCOMPARE(tree->topLevelItem(2)->child(0)->text(2), QString());

  auto* summary = tabs->currentWidget()->findChild<QLabel*>(QStringLiteral("lblCourseSummary"));
  QVERIFY(summary->text().contains(QStringLiteral("16 段階のうち 2 段階目 (か行) まで")));
  QVERIFY(summary->text().contains(QStringLiteral("次の練習: き (か行): まだ入力していません")));
  QCOMPARE(summary->accessibleName(), summary->text());

  // The kana-input course, on its own page, is at its beginning.
  auto* kana = tabs->widget(1)->findChild<QTreeWidget*>(QStringLiteral("treCourse"));
  QCOMPARE(kana->topLevelItemCount(), 6);
  QCOMPARE(kana->topLevelItem(0)->text(1), QStringLiteral("練習中"));
  QCOMPARE(kana->accessibleName(), QStringLiteral("かな入力のコース"));
}

QTEST_MAIN(CourseMapTest)
#include "frmCourse_test.moc"
