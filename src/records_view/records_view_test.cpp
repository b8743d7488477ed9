// The records window and page over a fixture database: the tint of the keys, the points of
// the chart, the texts and clearing.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "common/testing/temp_dir.h"
#include "keyboard/key_map.h"
#include "keyboard/key_rect.h"
#include "records/fake_records_store.h"
#include "records_sqlite/sqlite_records_store.h"
#include "records_view/frmRecords.h"
#include "records_view/miss_rate_picture.h"
#include "records_view/play_calendar.h"
#include "records_view/record_rates.h"
#include "records_view/records_chart.h"
#include "records_view/records_page.h"
#include "records_view/records_texts.h"
#include "resources/app_fonts.h"
#include "training/weakness.h"

using namespace orvanta;

// Checks what the records window and page show against hand-computed figures, by writing games to
// a store, building the widgets over it and finding their labels, buttons and pictures by object
// name. Most tests start from FillFixture, whose counts lead to the percentages, times and colours
// expected further down, so a change to it shifts many expectations at once. The confirmation, the
// key menu, the drill starter, the warner and the window opener are replaced by lambdas, which
// lets a test give the answer itself and see what was asked. Colours are read from rendered pixels
// and compared within a tolerance. The declaration here lets a vector of rates be a column of the
// data-driven scale test.
Q_DECLARE_METATYPE(std::vector<KeyMissRate>)

namespace {

int16_t Key(const char* ch) { return KeyIndex(ch); }

// Three games of 60 seconds: 60, 90 and 120 accepted keys on "a" (of あ, 150 ms each), "s"
// (200 ms) and "k" (of か, 300 ms); "k" is missed 3, 9 and 5 times (typed as "l"), "s" once in
// the last game, "a" never.
void FillFixture(RecordsStore& store) {
  // Over 60 seconds these counts are also the speeds: 60, 90 and 120 keys per minute, so the best
  // is 120.0 and the average 90.0.
  const int keys[] = {60, 90, 120};
  const int kMisses[] = {3, 9, 5};
  for (int g = 0; g < 3; ++g) {
    GameRecord r;
    // The three games get the same time, so this value cannot tell them apart; the chart test
    // expects them back in the order they are saved here.
    r.PlayedAt = "2026-12-16 12:00:00";
    r.Level = 1;
    r.GameTime = 60;
    r.SecondsPlayed = 60;
    r.Keys = keys[g];
    for (int i = 0; i < keys[g]; ++i) {
      // Each key gets a third of the game's keys: 20, 30 and 40 over the three games, 90 in all.
      // With its 17 misses "k" comes to 17/107 = 15.9%, and "s" with one miss to 1/91 = 1.1%.
      if (i % 3 == 0) CountAccepted(r, Key("a"), "あ", 150);
      // "s" is counted without a kana, which leaves あ and か as the kana of these games.
      if (i % 3 == 1) CountAccepted(r, Key("s"), {}, 200);
      if (i % 3 == 2) CountAccepted(r, Key("k"), "か", 300);
    }
    for (int i = 0; i < kMisses[g]; ++i) CountMiss(r, Key("k"), Key("l"), "か");
    if (g == 2) CountMiss(r, Key("s"), Key("d"));
    // The game's total has to agree with the misses counted per key: 3, 9 and 5 + 1 = 6. Together
    // that is 18 misses beside 270 accepted keys, 18/288 = 6.25%, which the chart's description
    // shows as 6.3%.
    r.Errors = kMisses[g] + (g == 2 ? 1 : 0);
    // When this comparison fails it returns from FillFixture, not from the test that called it;
    // the test is marked as failed but runs on with the games saved so far.
    QCOMPARE(store.Save(r, 0), SaveResult::Saved);
  }
}

// A point of the key's face that no legend covers: low on its left half.
QPoint FacePoint(const char* ch) {
  // KeyRect is used as pixel coordinates in the keyboard picture, which holds while the picture
  // has the size kKeyboardWidth by kKeyboardHeight; the first test checks that.
  const KeyArea a = KeyRect(ch);
  return QPoint(a.Left + 8, a.Top + a.Height - 10);
}

// The texts of every row of a list, row by row.
QList<QStringList> Rows(const QTreeWidget* list) {
  QList<QStringList> rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QStringList row;
    for (int c = 0; c < list->columnCount(); ++c) row << list->topLevelItem(i)->text(c);
    rows << row;
  }
  return rows;
}

GameRecord Played(const char* at, int16_t level, bool kana, int keys, int misses, int seconds,
                  int gameTime = 60) {
  GameRecord r;
  r.PlayedAt = at;
  r.Level = level;
  r.KanaInput = kana;
  r.GameTime = static_cast<int16_t>(gameTime);
  r.SecondsPlayed = seconds;
  r.Keys = keys;
  r.Errors = misses;
  return r;
}

// Compares channel by channel, so each of red, green and blue may be off by the tolerance, and
// alpha is ignored.
bool Near(QColor a, QColor b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Used in failure messages, so that a mismatch tells which colour was seen.
QString Describe(QColor c) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

class RecordsViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test. The substitutes must be in place before a window is built,
  // and the application object has to exist by then, which QTEST_MAIN sees to.
  void initTestCase() { InstallFontSubstitutes(); }

  void init() {
    m_Dir = std::make_unique<testing::TempDir>();
    m_Store = std::make_unique<SqliteRecordsStore>(m_Dir->File("Records.db"));
    // A failure in init makes Qt Test skip the test function that would follow, so the tests can
    // take an open store for granted.
    QVERIFY(m_Store->Open());
  }
  void cleanup() {
    // The store goes first, because its database file lies in the directory that is dropped next.
    m_Store.reset();
    m_Dir.reset();
  }

  void theKeyboardIsTintedByEachKeysMissRate() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    const QImage picture = window.findChild<QLabel*>("picKeyboard")->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(kKeyboardWidth, kKeyboardHeight));

    // The scale fits the player: K, the worst key at 15.9%, sets its top at 20%.
    const double top = 0.20;
    // 17/107 is about 0.159, which the scale rounds up to 0.20. The tints below depend on this
    // top, so it is checked before them.
    QCOMPARE(MissRateScaleTop(m_Store->Overview()->KeyRates), top);
    // k: 17 misses in 90 + 17 keystrokes; s: 1 in 90 + 1; a: none in 90.
    const struct {
      // The expected tints come from MissRateTint itself, so this part proves that each key is
      // painted with its own rate; that a bad rate looks red is checked separately below.
      const char* key;
      QColor color;
    } cases[] = {{"k", MissRateTint(17.0 / 107, top)},
                 {"s", MissRateTint(1.0 / 91, top)},
                 {"a", MissRateTint(0, top)},
                 {"q", QColor(228, 228, 231)}};  // never typed: the plain grey face
    for (const auto& c : cases) {
      const QColor seen = picture.pixelColor(FacePoint(c.key));
      QVERIFY2(
          Near(seen, c.color, c.key[0] == 'q' ? 14 : 6),
          qPrintable(
              QStringLiteral("%1: %2, expected %3").arg(c.key, Describe(seen), Describe(c.color))));
    }
    // K lies at about 0.159 / 0.20 = 79% of the scale, far enough up for red to outweigh green
    // clearly.
    QVERIFY(MissRateTint(17.0 / 107, top).red() > MissRateTint(17.0 / 107, top).green() + 60);
    QCOMPARE(window.findChild<QLabel*>("picLegend")->accessibleDescription(),
             QStringLiteral("緑は0%、黄色から赤は20%まで"));

    // A has no misses and so gets no line, although it was typed 90 times.
    QCOMPARE(window.findChild<QLabel*>("lblMostMissed")->text(),
             QStringLiteral("1. K　15.9%（17/107回）　0.30秒\n2. S　1.1%（1/91回）　0.20秒"));
    QCOMPARE(window.findChild<QLabel*>("lblSummary")->text(),
             QStringLiteral("ゲーム数：3　最高：120.0 キー/分　平均：90.0 キー/分"));
  }

  // The second tint: A at 150 ms is the fastest key and K at 300 ms the slowest.
  void theKeyboardShowsEachKeysMeanTimeOnRequest() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    auto* keyboard = window.findChild<QLabel*>("picKeyboard");
    auto* legend = window.findChild<QLabel*>("picLegend");
    // The picture is fetched after the click, since switching the mode replaces the pixmap of the
    // label.
    window.findChild<QRadioButton*>("optMeanTime")->click();
    const TimeScale scale{150, 300};
    QCOMPARE(MeanTimeScale(m_Store->Overview()->KeyRates), scale);
    const QImage picture = keyboard->pixmap().toImage();
    // 150 and 300 are the two ends of the scale; S at 200 ms lies a third of the way up, (200 -
    // 150) / (300 - 150), so a tint between the ends is checked too.
    for (const auto& [key, ms] : {std::pair{"a", 150}, {"s", 200}, {"k", 300}}) {
      const QColor seen = picture.pixelColor(FacePoint(key));
      QVERIFY2(Near(seen, MeanTimeTint(ms, scale)), qPrintable(Describe(seen)));
    }
    // Slower keys must be darker, by more than 40 steps of lightness between the ends.
    QVERIFY(MeanTimeTint(300, scale).lightness() < MeanTimeTint(150, scale).lightness() - 40);
    QCOMPARE(legend->accessibleDescription(),
             QStringLiteral("薄い水色は0.15秒以下、紫は0.30秒以上"));
    QCOMPARE(keyboard->accessibleName(), QStringLiteral("キーごとの平均時間"));

    // Going back must restore the first tint, with its own scale top of 0.20.
    window.findChild<QRadioButton*>("optMissRate")->click();
    QVERIFY(Near(keyboard->pixmap().toImage().pixelColor(FacePoint("k")),
                 MissRateTint(17.0 / 107, 0.20)));
    // The values after the key are its keystrokes, its misses, the timed keystrokes and their
    // total milliseconds: 90 * 300 / 90 gives the mean of 0.30 seconds.
    QCOMPARE(KeyTipText({Key("k"), 107, 17, 90, 90 * 300}),
             QStringLiteral("K: ミス率 15.9%（17/107回）、平均 0.30秒"));
    // Two timed keystrokes of 600 ms in all would give a mean of 0.30 seconds too, but that is too
    // few to state one. The miss rate of 1/4 is still shown.
    QCOMPARE(KeyTipText({Key("q"), 4, 1, 2, 600}),
             QStringLiteral("Q: ミス率 25.0%（1/4回）、平均時間は記録が少ない"));
  }

  // K, missed most and typed slowest, and its kana か are named with why; before there are
  // enough keystrokes for a verdict the line says so.
  void theWeakestKeysAndKanaAreNamed() {
    // The store has no games yet, so this window shows the text for too little data.
    frmRecords empty(*m_Store);
    auto* line = empty.findChild<QLabel*>("lblWeak");
    QCOMPARE(line->text(),
             QStringLiteral("苦手なキー: まだ分かりません（もう少し遊ぶと分かります）"));

    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    line = window.findChild<QLabel*>("lblWeak");
    // The 15.7% is the figure of the weakness model, not the plain 17/107 = 15.9% that the heat
    // map and the list show, so the two are not interchangeable in expectations.
    QCOMPARE(line->text(), QStringLiteral("苦手なキー: K（ミス 15.7%・遅め 0.30秒）　"
                                          "苦手なかな: か（ミス 15.7%・遅め 0.30秒）"));
    QCOMPARE(line->accessibleDescription(),
             QStringLiteral("比べる基準（あなたのキーの真ん中）: ミス 1.2%、0.20秒"));

    // Slow alone, and missed alone.
    GameRecord even;
    // Four ordinary keys set the middle the others are weighed against: 1 miss in 50 keystrokes
    // and 40 timed ones of 200 ms. J differs from them in time alone (400 ms) and K in misses
    // alone (10/50 = 20.0%), so each must be named with just one reason.
    for (const char* key : {"a", "s", "d", "f"}) even.PerKey[Key(key)] = {50, 1, 40, 40 * 200};
    even.PerKey[Key("j")] = {50, 1, 40, 40 * 400};
    even.PerKey[Key("k")] = {50, 10, 40, 40 * 200};
    QCOMPARE(WeakKeysText(ScoreWeakness(std::vector<GameRecord>{even})),
             QStringLiteral("苦手なキー: J（遅め 0.40秒）、K（ミス 20.0%）"));
    // With every key alike none stands out, and the text must say that there is nothing special,
    // which differs from not knowing yet.
    for (auto& [key, count] : even.PerKey) count = {50, 1, 40, 40 * 200};
    QCOMPARE(WeakKeysText(ScoreWeakness(std::vector<GameRecord>{even})),
             QStringLiteral("苦手なキー: 特にありません"));
  }

  // Romaji games miss K (the fixture), kana-input games miss J: the window and the page show
  // the keys of the input mode they are given, and say which.
  void theKeysShownAreThoseOfOneInputMode() {
    FillFixture(*m_Store);
    for (int g = 0; g < 2; ++g) {
      GameRecord r;
      r.KanaInput = true;
      r.SecondsPlayed = 60;
      r.Keys = 40;
      for (int i = 0; i < 40; ++i)
        CountAccepted(r, Key(i % 2 ? "j" : "f"), i % 2 ? "ま" : "は", 200);
      for (int i = 0; i < 8; ++i) CountMiss(r, Key("j"), Key("h"), "ま");
      r.Errors = 8;
      QCOMPARE(m_Store->Save(r, 0), SaveResult::Saved);
    }
    const struct {
      std::optional<bool> kanaInput;
      QString mode, title, firstMissed, weak, pageLine;
    } cases[] = {
        {false, "ローマ字入力のゲーム", "ミス率の高いキー (ローマ字入力の直近20ゲーム)", "1. K",
         "苦手なキー: K", "よく間違えるキー（ローマ字入力）：K 15.9%、S 1.1%"},
        // In kana input a key is named as it is typed: its kana, then its legend.
        {true, "かな入力のゲーム", "ミス率の高いキー (かな入力の直近20ゲーム)", "1. ま (J)",
         "苦手なキー: ま (J)", "よく間違えるキー（かな入力）：ま (J) 28.6%"},
        {std::nullopt, "", "ミス率の高いキー (直近20ゲーム)", "1. J", "苦手なキー: J",
         "よく間違えるキー：J 28.6%、K 15.9%、S 1.1%"},
    };
    for (const auto& c : cases) {
      frmRecords window(*m_Store, nullptr, c.kanaInput);
      QCOMPARE(window.findChild<QLabel*>("lblMode")->text(), c.mode);
      QCOMPARE(window.findChild<QLabel*>("lblMostMissedTitle")->text(), c.title);
      QVERIFY2(window.findChild<QLabel*>("lblMostMissed")->text().startsWith(c.firstMissed),
               qPrintable(window.findChild<QLabel*>("lblMostMissed")->text()));
      QVERIFY2(window.findChild<QLabel*>("lblWeak")->text().startsWith(c.weak),
               qPrintable(window.findChild<QLabel*>("lblWeak")->text()));
      RecordsPage page(m_Store.get(), nullptr, c.kanaInput);
      QCOMPARE(page.findChild<QLabel*>("lblMostMissed")->text(), c.pageLine);
    }
  }

  // Clicking a key, or typing it while the keyboard has the focus, offers its drill; choosing
  // it closes the window and starts the drill.
  void aKeyOfTheKeyboardCanBePractised() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* keyboard = window.findChild<QLabel*>("picKeyboard");
    QStringList offered;
    bool practise = false;
    // The lambda stands in for the menu: it notes the key offered and returns whether the drill
    // was chosen. It captures practise by reference, so setting the flag later changes the answer.
    window.SetKeyMenu([&](int16_t key, const QPoint&, QWidget*) {
      offered << KeyName(key);
      return practise;
    });
    const auto face = [](const char* key) {
      const KeyArea a = KeyRect(key);
      return QPoint(a.Left + a.Width / 2, a.Top + a.Height / 2);
    };
    // Without a way to start a drill, nothing is offered.
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, face("k"));
    QVERIFY(offered.isEmpty());
    QVERIFY(!window.findChild<QLabel*>("lblDrillHint")->isVisible());

    std::vector<int16_t> drills;
    window.SetDrillStarter([&](int16_t key) { drills.push_back(key); });
    QVERIFY(window.findChild<QLabel*>("lblDrillHint")->isVisible());
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, face("k"));
    // The list must still hold just K after both clicks.
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, face("SHIFT1"));  // types nothing itself
    QCOMPARE(offered, QStringList{"K"});
    // The menu answered no, so no drill starts and the window stays open.
    QVERIFY(drills.empty());
    QVERIFY(window.isVisible());

    // Key presses reach the keyboard picture when it has the focus, and hasFocus is true only in
    // an active window, which is why the window was shown first.
    keyboard->setFocus();
    QVERIFY(keyboard->hasFocus());
    practise = true;
    // U was not typed in the fixture, so a key without records can be practised as well.
    QTest::keyClick(keyboard, Qt::Key_U, {}, 'u');
    QCOMPARE(offered, (QStringList{"K", "U"}));
    QCOMPARE(drills, std::vector<int16_t>{Key("u")});
    QVERIFY(!window.isVisible());
    // An accepted result sets this closing apart from a dismissed dialog.
    QCOMPARE(window.result(), int(QDialog::Accepted));
  }

  void escapeClosesTheWindow() {
    frmRecords window(*m_Store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The key is sent to the window itself, not to one of its widgets.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  void theChartHasOnePointPerGameForEachLine() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    QWidget* chart = window.findChild<QWidget*>("picChart");
    QVERIFY(chart);
    const QImage image = chart->grab().toImage();
    const std::vector<GameSummary> games = m_Store->Overview()->RecentGames;
    QCOMPARE(games.size(), size_t{3});
    // The geometry is computed for the widget's own size and the same games, so its points can be
    // looked up as pixels of the grabbed image.
    const ChartGeometry g = ChartGeometryFor(QRectF(0, 0, chart->width(), chart->height()), games);
    for (int i = 0; i < 3; ++i) {
      const QPoint kpm = g.KpmPoint(i, games[i].KeysPerMinute).toPoint();
      // GameMissRate gives a fraction while the chart's rate axis is in percent, hence the factor
      // of 100.
      const QPoint rate = g.RatePoint(i, GameMissRate(games[i]) * 100).toPoint();
      // The wider tolerance of 20 leaves room for a point's pixel being blended with what
      // surrounds it.
      QVERIFY2(Near(image.pixelColor(kpm), kKpmColor, 20),
               qPrintable(Describe(image.pixelColor(kpm))));
      QVERIFY2(Near(image.pixelColor(rate), kErrorRateColor, 20),
               qPrintable(Describe(image.pixelColor(rate))));
    }
    // The same in words, for a screen reader.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(reader->role(), QAccessible::Chart);
    QCOMPARE(
        reader->text(QAccessible::Description),
        QStringLiteral("最近3ゲーム: 平均 90.0 キー/分、最高 120.0 キー/分、前回 120.0 キー/分、"
                       "ミス率 6.3%"));
    QCOMPARE(ChartSummaryText({}), QStringLiteral("グラフ: 記録されたゲームはまだありません"));
    // The speed rises game by game: each point higher than the one before.
    QVERIFY(g.KpmPoint(1, games[1].KeysPerMinute).y() < g.KpmPoint(0, games[0].KeysPerMinute).y());
    QVERIFY(g.KpmPoint(2, games[2].KeysPerMinute).y() < g.KpmPoint(1, games[1].KeysPerMinute).y());
  }

  void clearingAsksFirst() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    QSignalSpy cleared(&window, &frmRecords::RecordsCleared);
    QString asked;
    bool answer = false;
    // The lambda replaces the question to the user; answer is captured by reference and decides
    // each click in turn.
    window.SetConfirm([&](const QString& text, QWidget*) {
      asked = text;
      return answer;
    });
    auto* clear = window.findChild<QPushButton*>("cmdClear");
    QCOMPARE(clear->text(), QStringLiteral("記録を消去..."));
    clear->click();
    QCOMPARE(asked, QStringLiteral("すべての記録を消去します。よろしいですか？"));
    // Refusing must leave the three games in the store and send no signal.
    QCOMPARE(m_Store->Overview()->GameCount, 3);
    QCOMPARE(cleared.count(), 0);

    answer = true;
    clear->click();
    QCOMPARE(m_Store->Overview()->GameCount, 0);
    QCOMPARE(cleared.count(), 1);
    // With no records left there is nothing to clear, and K must fall back from its red tint to
    // the plain grey face.
    QVERIFY(!clear->isEnabled());
    const QImage picture = window.findChild<QLabel*>("picKeyboard")->pixmap().toImage();
    QVERIFY(Near(picture.pixelColor(FacePoint("k")), QColor(228, 228, 231), 14));
  }

  void thePageSummarisesAndOpensTheWindow() {
    FillFixture(*m_Store);
    RecordsPage page(m_Store.get(), nullptr);
    QCOMPARE(page.findChild<QLabel*>("lblGames")->text(), QStringLiteral("ゲーム数：3"));
    QCOMPARE(page.findChild<QLabel*>("lblBest")->text(), QStringLiteral("最高：120.0 キー/分"));
    QCOMPARE(page.findChild<QLabel*>("lblAverage")->text(), QStringLiteral("平均：90.0 キー/分"));
    QCOMPARE(page.findChild<QLabel*>("lblMostMissed")->text(),
             QStringLiteral("よく間違えるキー：K 15.9%、S 1.1%"));

    // The window opens over the page; what it changes shows on the page afterwards.
    int opened = 0;
    // Stands in for opening the records window. Clearing the store in it imitates a change made
    // there, which the page must pick up once the opener returns.
    page.SetWindowOpener([&](RecordsStore& store, QWidget* parent) {
      ++opened;
      QCOMPARE(parent, static_cast<QWidget*>(&page));
      store.Clear();
    });
    auto* show = page.findChild<QPushButton*>("cmdShowRecords");
    QCOMPARE(show->text(), QStringLiteral("記録を表示..."));
    show->click();
    QCOMPARE(opened, 1);
    QCOMPARE(page.findChild<QLabel*>("lblGames")->text(), QStringLiteral("ゲーム数：0"));
    QCOMPARE(page.findChild<QLabel*>("lblMostMissed")->text(),
             QStringLiteral("よく間違えるキー：なし"));

    // A page may be built without a store; it then has nothing to open and its button is disabled.
    RecordsPage without(nullptr, nullptr);
    QVERIFY(!without.findChild<QPushButton*>("cmdShowRecords")->isEnabled());
  }

  void aStoreThatCannotBeReadIsToldWithItsReason() {
    testing::FakeRecordsStore failing;
    // Makes the fake report this reason instead of giving an overview; the window puts it on the
    // line below the general text.
    failing.failWith = "disk I/O error";
    frmRecords window(failing);
    QCOMPARE(window.findChild<QLabel*>("lblError")->text(),
             QStringLiteral("記録を読めません。\ndisk I/O error"));
    // The summary falls back to zeros rather than staying blank, and clearing is not offered.
    QCOMPARE(window.findChild<QLabel*>("lblSummary")->text(),
             QStringLiteral("ゲーム数：0　最高：0.0 キー/分　平均：0.0 キー/分"));
    QVERIFY(!window.findChild<QPushButton*>("cmdClear")->isEnabled());

    RecordsPage page(&failing, nullptr);
    // The page has no separate error label in this case: the message takes the place of the game
    // count, the reason that of the best speed, and the average is left empty.
    QCOMPARE(page.findChild<QLabel*>("lblGames")->text(), QStringLiteral("記録を読めません。"));
    QCOMPARE(page.findChild<QLabel*>("lblBest")->text(), QStringLiteral("disk I/O error"));
    QVERIFY(page.findChild<QLabel*>("lblAverage")->text().isEmpty());
  }

  // A damaged file found by the records page or window is told there at once, naming where
  // it went, and not again at the end of a game.
  void aDamagedFileFoundIsToldAtOnce() {
    const std::string damaged = "Words of a game, not a database\r\n";
    // The page and the window each get a damaged file of their own, because whichever finds one
    // moves it aside and starts a new database.
    for (const char* name : {"page/Records.db", "window/Records.db"}) {
      std::filesystem::create_directories(std::filesystem::path(m_Dir->File(name)).parent_path());
      testing::WriteBytes(m_Dir->File(name), damaged);
    }

    std::string path = m_Dir->File("page/Records.db");
    // Just the start of the new name is compared; what follows the prefix is left open.
    QString aside = QString::fromStdString(path) + ".corrupt-";
    SqliteRecordsStore store(path);
    QStringList told;
    RecordsPage page(&store, nullptr);
    // The warner is set after the page is built, so the page may not give its notice from the
    // constructor. QTRY_COMPARE runs the event loop until the notice arrives.
    page.SetWarner([&](const QString& text, QWidget*) { told << text; });
    QTRY_COMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QStringLiteral("壊れていた")) && told[0].contains(aside),
             qPrintable(told[0]));
    QCOMPARE(page.findChild<QLabel*>("lblGames")->text(), QStringLiteral("ゲーム数：0"));
    // The page has taken the name from the store when giving its notice, so asking again gives an
    // empty string and the end of a game has nothing left to tell.
    QCOMPARE(store.TakeSetAsideFile(), std::string());

    path = m_Dir->File("window/Records.db");
    aside = QString::fromStdString(path) + ".corrupt-";
    SqliteRecordsStore another(path);
    frmRecords window(another);
    // Unlike the page, the window shows the notice in its error label, already there once it is
    // built.
    const QString error = window.findChild<QLabel*>("lblError")->text();
    QVERIFY2(error.contains(aside), qPrintable(error));
    QCOMPARE(another.TakeSetAsideFile(), std::string());
  }

  // Records that can be read but not written say that new games will not be kept.
  void recordsThatCannotBeWrittenSaySo() {
    testing::FakeRecordsStore readOnly;
    // The fake can still be read, so the note must be that of read-only records rather than the
    // text for unreadable ones. Clearing needs writing and is disabled.
    readOnly.readOnly = true;
    RecordsPage page(&readOnly, nullptr);
    QCOMPARE(page.findChild<QLabel*>("lblNote")->text(), ReadOnlyText());
    frmRecords window(readOnly);
    QCOMPARE(window.findChild<QLabel*>("lblError")->text(), ReadOnlyText());
    QVERIFY(!window.findChild<QPushButton*>("cmdClear")->isEnabled());
  }

  // Misses ÷ all keystrokes: a game with more misses than accepted keys stays under 100%,
  // where its results show 300%.
  void gameMissRatesStayWithinAHundredPercent() {
    GameSummary game;
    game.Keys = 10;
    game.Errors = 30;
    QCOMPARE(GameMissRate(game), 0.75);
    QCOMPARE(GameMissRate(GameSummary{}), 0.0);
    GameSummary clean;
    clean.Keys = 50;
    QCOMPARE(GamesMissRate({game, clean}), 30.0 / 90);
    const ChartGeometry g = ChartGeometryFor(QRectF(0, 0, 630, 200), {game, clean});
    QVERIFY2(g.rateTop >= 75 && g.rateTop <= 100, qPrintable(QString::number(g.rateTop)));
  }

  void theListIsSortedByTheRateItShows() {
    const int16_t a = Key("a"), s = Key("s"), k = Key("k"), j = Key("j"), q = Key("q");
    const std::vector<KeyMissRate> rates = {
        {a, 400, 20},  // 5%: the most misses, but not the highest rate
        {s, 40, 4},    // 10%
        {k, 20, 2},    // 10%, fewer misses than S
        {j, 3, 2},     // 67% of too few keystrokes to be listed
        {q, 50, 0},    // never missed
    };
    // J is dropped for its three keystrokes and Q for having no misses. S and K tie at 10%, and S
    // comes first with 4 misses against 2; A follows at 5% despite its 20 misses.
    const std::vector<KeyMissRate> listed = KeysByMissRate(rates, 5);
    QCOMPARE(listed, (std::vector<KeyMissRate>{{s, 40, 4}, {k, 20, 2}, {a, 400, 20}}));
    // The second argument caps the length of the list.
    QCOMPARE(KeysByMissRate(rates, 1).size(), size_t{1});
    RecordsOverview o;
    o.KeyRates = rates;
    QCOMPARE(MostMissedLine(o), QStringLiteral("S 10.0%、K 10.0%、A 5.0%"));
  }

  // The full tint sits at the player's worst key, rounded up to a round step.
  void theHeatMapScaleFitsThePlayersRange_data() {
    // The column names must match those fetched in the test below, and the vector type must be
    // known to Qt's meta-type system.
    QTest::addColumn<std::vector<KeyMissRate>>("rates");
    QTest::addColumn<double>("top");
    // Without misses the scale still needs a top above zero, and takes 10%.
    QTest::newRow("none missed") << std::vector<KeyMissRate>{{1, 50, 0}} << 0.10;
    QTest::newRow("0.3%") << std::vector<KeyMissRate>{{1, 1000, 3}} << 0.01;
    // 10/50 lies exactly on a step and must stay there instead of moving up to the next one.
    QTest::newRow("exactly 20%") << std::vector<KeyMissRate>{{1, 50, 10}} << 0.20;
    QTest::newRow("34%") << std::vector<KeyMissRate>{{1, 50, 17}, {2, 50, 1}} << 0.40;
    // 59/117 is just above one half, so the top goes up to 60% and not back to 50%.
    QTest::newRow("50.4%") << std::vector<KeyMissRate>{{1, 117, 59}} << 0.60;
    QTest::newRow("all missed") << std::vector<KeyMissRate>{{1, 10, 10}} << 1.0;
    // Key 1 was missed in both of its two keystrokes, but these are too few to count; key 2 with
    // 2/40 = 5% sets the top.
    QTest::newRow("a key of few keystrokes")
        << std::vector<KeyMissRate>{{1, 2, 2}, {2, 40, 2}} << 0.05;
  }
  void theHeatMapScaleFitsThePlayersRange() {
    QFETCH(std::vector<KeyMissRate>, rates);
    QFETCH(double, top);
    // The top must lie at or above the worst rate counted, or several bad keys would share the
    // full tint.
    QCOMPARE(MissRateScaleTop(rates), top);
    // Beyond the top, the full tint.
    QCOMPARE(MissRateTint(top, top), MissRateTint(1.0, top));
    QVERIFY(MissRateTint(top / 2, top) != MissRateTint(top, top));
    // The legend's text has to name the same top as the tint, in whole percent for these rows,
    // such as 40% for 0.40.
    QVERIFY(MissRateScaleText(top).contains(QString::number(top * 100) + "%"));
  }

  // The wrong key typed for each key shows beside the weakest keys and in the key's tip; in kana
  // input with the kana as typed.
  void theWrongKeysTypedAreNamed() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    QCOMPARE(window.findChild<QLabel*>("lblConfusions")->text(),
             QStringLiteral("打ち間違い: K → L 17回、S → D 1回"));
    const RecordsOverview o = *m_Store->Overview();
    QCOMPARE(KeyTipText({Key("k"), 107, 17, 90, 90 * 300}, false, o.KeyConfusions),
             QStringLiteral("K: ミス率 15.9%（17/107回）、平均 0.30秒\nK → L 17回"));
    QCOMPARE(ConfusionTexts(o.KeyConfusions, true, 3),
             (QStringList{"の (K) → り (L) 17回", "と (S) → し (D) 1回"}));
    QCOMPARE(ConfusionsLine({}, false), QStringLiteral("打ち間違い: なし"));
    QCOMPARE(KeyName(Key("4"), true), QStringLiteral("う (4)"));
    QCOMPARE(KeyName(Key(" "), true), QStringLiteral("スペース"));
  }

  // A key missed in too few keystrokes to be listed is tinted all the same: the list says why
  // it does not name it.
  void aKeyMissedInTooFewKeystrokesIsAccountedFor() {
    GameRecord r = Played("2026-12-16 12:00:00", 1, false, 1, 2, 60);
    CountAccepted(r, Key("q"));
    CountMiss(r, Key("q"), Key("w"));
    CountMiss(r, Key("q"), Key("w"));
    QCOMPARE(m_Store->Save(r, 0), SaveResult::Saved);
    frmRecords window(*m_Store);
    QCOMPARE(window.findChild<QLabel*>("lblMostMissed")->text(),
             QStringLiteral("ミスしたキーはまだ打った回数が少なく、一覧にできません（10回から）"));
    const QImage picture = window.findChild<QLabel*>("picKeyboard")->pixmap().toImage();
    QVERIFY(Near(picture.pixelColor(FacePoint("q")), MissRateTint(1.0, 0.1)));
    RecordsPage page(m_Store.get(), nullptr);
    QCOMPARE(page.findChild<QLabel*>("lblMostMissed")->text(),
             QStringLiteral("よく間違えるキー：まだ分かりません（打った回数が少ない）"));
  }

  // Newest first, each game's 打/秒, 打/分 and 正確率 and how it stands against the best of its
  // level and input mode.
  void theListOfGamesSpeaksInKeysASecond() {
    FillFixture(*m_Store);
    QCOMPARE(m_Store->Save(Played("2026-12-17 08:00:00", 1, false, 300, 6, 60), 0),
             SaveResult::Saved);
    QCOMPARE(m_Store->Save(Played("2026-12-17 08:05:00", 2, true, 0, 0, 5), 0), SaveResult::Saved);
    frmRecords window(*m_Store);
    const QList<QStringList> rows = Rows(window.findChild<QTreeWidget*>("lstGames"));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0], (QStringList{"2026/12/17 08:05", "Level 2", "かな", "5", "0", "0", "0.00",
                                   "0", "-", ""}));  // ended early: no best to compare with
    QCOMPARE(rows[1], (QStringList{"2026/12/17 08:00", "Level 1", "ローマ字", "60", "300", "6",
                                   "5.00", "300", "98.0%", "ベスト"}));
    QCOMPARE(rows[2].mid(4), (QStringList{"120", "6", "2.00", "120", "95.2%", "-3.00"}));
  }

  // The best game of each level and input mode that has one, the course among them.
  void theBestOfEachLevelAndInputModeIsShown() {
    frmRecords empty(*m_Store);
    QVERIFY(!empty.findChild<QLabel*>("lblNoBests")->isHidden());
    for (const GameRecord& g : {Played("2026-12-15 09:00:00", 1, false, 240, 4, 60),
                                Played("2026-12-16 09:00:00", 1, false, 300, 6, 60),
                                Played("2026-12-16 10:00:00", 1, false, 400, 0, 30),  // ended early
                                Played("2026-12-16 11:00:00", 1, true, 150, 10, 60),
                                Played("2026-12-16 12:00:00", 7, false, 90, 1, 30, 30)}) {
      QCOMPARE(m_Store->Save(g, 0), SaveResult::Saved);
    }
    frmRecords window(*m_Store);
    QVERIFY(window.findChild<QLabel*>("lblNoBests")->isHidden());
    QCOMPARE(Rows(window.findChild<QTreeWidget*>("lstBests")),
             (QList<QStringList>{
                 {"Level 1", "ローマ字入力", "5.00 打/秒", "294点", "2026/12/16"},
                 {"Level 1", "かな入力", "2.50 打/秒", "140点", "2026/12/16"},
                 {"練習コース", "ローマ字入力", "3.00 打/秒", "89点", "2026/12/16"},
             }));
  }

  // Today against the goal, the days in a row it was met, and the calendar, whose facts a
  // screen reader reads by its name and description.
  void theDaysAreMeasuredAgainstTheDailyGoal() {
    testing::FakeRecordsStore store;
    for (const GameRecord& g : {Played("2026-12-14 20:00:00", 1, false, 100, 0, 600),
                                Played("2026-12-15 20:00:00", 1, false, 100, 0, 300),
                                Played("2026-12-15 21:00:00", 2, true, 100, 0, 360),
                                Played("2026-12-16 07:00:00", 1, false, 100, 0, 240)}) {
      store.saved.push_back(g);
    }
    frmRecords window(store);
    // 2026-12-16 12:00 in the clock's zone, whatever it is.
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 11;
    noon.tm_mday = 16;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t now = std::mktime(&noon);
    window.SetClock([now] { return now; });
    auto* today = window.findChild<QLabel*>("lblToday");
    auto* streak = window.findChild<QLabel*>("lblStreak");
    auto* calendar = window.findChild<PlayCalendar*>("picCalendar");
    QCOMPARE(today->text(), QStringLiteral("今日の練習: 4分 / 目標 10分（あと 6分）"));
    QCOMPARE(streak->text(), QStringLiteral("目標を達成した日: 2日連続"));
    QVERIFY2(calendar->accessibleDescription().startsWith(
                 QStringLiteral("過去26週間: 練習した日 3日、目標を達成した日 2日")),
             qPrintable(calendar->accessibleDescription()));
    QCOMPARE(calendar->accessibleName(),
             QStringLiteral("練習カレンダー、2026年12月16日（水）: 4分"));
    calendar->setFocus();
    QTest::keyClick(calendar, Qt::Key_Up);
    QCOMPARE(calendar->accessibleName(),
             QStringLiteral("練習カレンダー、2026年12月15日（火）: 11分、目標を達成"));
    QTest::keyClick(calendar, Qt::Key_Right);  // a week on is after today: not shown
    QCOMPARE(calendar->Selected(), 25 * 7 + 2);
    QCOMPARE(calendar->Shown().Days[static_cast<size_t>(calendar->Selected())].Level, 3);

    window.SetDailyGoal(4);
    QCOMPARE(today->text(), QStringLiteral("今日の練習: 4分 / 目標 4分（達成）"));
    QCOMPARE(streak->text(), QStringLiteral("目標を達成した日: 3日連続"));
    window.SetDailyGoal(0);
    QCOMPARE(today->text(), QStringLiteral("今日の練習: 4分（1日の目標なし）"));
  }

  // The records go to two CSV files in the folder chosen; files of an earlier export are
  // replaced only when the player agrees, and a folder that cannot be written is named.
  void theRecordsAreWrittenOutToTheFolderChosen() {
    FillFixture(*m_Store);
    frmRecords window(*m_Store);
    const QString folder = QString::fromStdString(m_Dir->File("export"));
    std::filesystem::create_directory(folder.toStdString());
    std::optional<QString> chosen = folder;
    window.SetFolderChooser([&](QWidget*) { return chosen; });
    QStringList told, asked;
    window.SetTell([&](const QString& text, bool failed, QWidget*) {
      told << (failed ? "failed: " : "") + text;
    });
    bool replace = false;
    window.SetConfirm([&](const QString& text, QWidget*) {
      asked << text;
      return replace;
    });
    auto* button = window.findChild<QPushButton*>("cmdExport");
    QCOMPARE(button->text(), QStringLiteral("記録を書き出す..."));
    button->click();
    const QString games = folder + "/orvanta-games.csv";
    QCOMPARE(told, QStringList{"3 ゲームの記録を書き出しました。\n" + games + "\n" + folder +
                               "/orvanta-keys.csv"});
    QVERIFY(QString::fromStdString(testing::ReadBytes(games.toStdString()))
                .startsWith(QStringLiteral("番号,日時,レベル,")));
    QVERIFY(asked.isEmpty());

    testing::WriteBytes(games.toStdString(), "mine");
    button->click();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains(games));
    QCOMPARE(testing::ReadBytes(games.toStdString()), "mine");
    QCOMPARE(told.size(), 1);

    chosen = folder + "/missing";
    button->click();
    QCOMPARE(told.last(),
             "failed: 記録を書き出せません。フォルダ「" + *chosen + "」がありません。");
    chosen.reset();  // cancelled
    button->click();
    QCOMPARE(told.size(), 2);
  }

  void keysAreNamedByTheirLegend() {
    QCOMPARE(KeyName(Key("k")), QStringLiteral("K"));
    QCOMPARE(KeyName(Key("-")), QStringLiteral("-"));
    // The backslash key is named by what is printed on it, the yen sign, and the space bar by a
    // word, since its own character would be invisible.
    QCOMPARE(KeyName(Key("\\")), QStringLiteral("¥"));
    QCOMPARE(KeyName(Key(" ")), QStringLiteral("スペース"));
    // Strokes that belong to no key of the picture share one name.
    QCOMPARE(KeyName(kOffKeyboard), QStringLiteral("その他"));
  }

 private:
  // Declared before the store, so that it is destroyed after it if cleanup has not run.
  std::unique_ptr<testing::TempDir> m_Dir;
  std::unique_ptr<SqliteRecordsStore> m_Store;
};

// Creates the QApplication that widgets and fonts need before running the tests. The class with
// Q_OBJECT is defined in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(RecordsViewTest)
#include "records_view_test.moc"
