// The windows on a scaled screen: the test runs at the device pixel ratio that CMake sets
// through QT_SCALE_FACTOR (1, 1.25, 1.5 and 2). At every ratio each window keeps its layout in
// logical pixels, every control lies inside its parent and clear of its neighbours, every
// caption fits its control, the pictures are painted device pixel for
// device pixel from pictures made for the ratio, and a line of one logical pixel covers whole
// device pixels. At 2 the pictures carry the detail of the drawing at 2x, not the 1x picture
// enlarged.
#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

#include "common/modCommon.h"
#include "common/testing/temp_dir.h"
#include "keyboard/key_map.h"
#include "keyboard/key_rect.h"
#include "keyboard/keyboard_layout.h"
#include "records_view/frmRecords.h"
#include "records_view/miss_rate_picture.h"
#include "records_view/play_calendar.h"
#include "records_view/record_rates.h"
#include "records_view/records_chart.h"
#include "resources/app_fonts.h"
#include "resources/key_legend.h"
#include "resources/keyboard_pictures.h"
#include "resources/picture_files.h"
#include "resources/stored_pictures.h"
#include "settings/clsSetup.h"
#include "setup_dialog/frmKeySetup.h"
#include "ui/testing/layout_checks.h"
#include "ui/twips.h"
#include "window/frmMain.h"
#include "window/picture_box.h"

using namespace orvanta;
using orvanta::testing::TempDir;
using orvanta::testing::VerifyLayout;
using orvanta::testing::WriteBytes;

namespace {

// The game begins with the second word: N, with the left Shift key.
const char* const kWords = "犬\r\ninu\r\n日本\r\nNihonn\r\n";

QImage Pixels(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
QImage Pixels(const QPixmap& pixmap) { return Pixels(pixmap.toImage()); }

QRect Rect(const char* keyName) {
  const KeyArea a = KeyRect(keyName);
  return QRect(a.Left, a.Top, a.Width, a.Height);
}

// The picture enlarged pixel by pixel to the size of one of twice the detail.
QImage Enlarged(const QImage& picture) {
  return Pixels(picture).scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The share of pixels in which two pictures of one size differ.
double Differing(const QImage& a, const QImage& b) {
  const QImage x = Pixels(a);
  const QImage y = Pixels(b);
  if (x.size() != y.size()) return 1;
  qint64 differ = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) differ += p[col] != q[col];
  }
  return static_cast<double>(differ) / (static_cast<double>(x.width()) * x.height());
}

// Where picture lies inside image, pixel for pixel; a null point when it does not.
std::optional<QPoint> Find(const QImage& image, const QImage& picture) {
  const QImage hay = Pixels(image);
  const QImage needle = Pixels(picture);
  for (int y = 0; y + needle.height() <= hay.height(); ++y) {
    for (int x = 0; x + needle.width() <= hay.width(); ++x) {
      if (hay.copy(x, y, needle.width(), needle.height()) == needle) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// The device pixels of a column of an image from top to bottom (logical pixels), through lines
// drawn one logical pixel high on white: each line covers whole device pixels, as many rows as
// the ratio rounds to, all of one colour of lines.
void VerifyCrispRows(const QImage& image, qreal x, qreal top, qreal bottom, qreal ratio,
                     const QList<QColor>& colours) {
  const int rows = std::max(1, qRound(ratio));
  int run = 0;
  int lines = 0;
  const int last = qCeil(bottom * ratio);
  for (int y = qFloor(top * ratio); y <= last; ++y) {
    const QColor c = y < last ? image.pixelColor(qRound(x * ratio), y) : QColor(Qt::white);
    if (c == QColor(Qt::white)) {
      if (run) {
        QVERIFY2(run == rows,
                 qPrintable(QStringLiteral("a line %1 rows high above row %2").arg(run).arg(y)));
        ++lines;
      }
      run = 0;
      continue;
    }
    QVERIFY2(colours.contains(c),
             qPrintable(QStringLiteral("row %1 is %2, a blend of a line").arg(y).arg(c.name())));
    ++run;
  }
  QVERIFY(lines >= 5);
}

// The records the records window shows: two games, a few keys missed.
class ShownRecords : public RecordsStore {
 public:
  SaveResult Save(const GameRecord&, int) override { return SaveResult::Saved; }
  std::optional<RecordsOverview> Overview(std::optional<bool> = std::nullopt) override {
    RecordsOverview o;
    o.GameCount = 2;
    o.BestKeysPerMinute = 240;
    o.AverageKeysPerMinute = 180;
    for (const int keys : {120, 240}) {
      GameSummary g;
      g.Keys = keys;
      g.Errors = 6;
      g.SecondsPlayed = 60;
      g.KeysPerMinute = keys;
      o.RecentGames.push_back(g);
    }
    for (const char* key : {"t", "u", "e"}) {
      o.KeyRates.push_back({KeyIndex(key), 10, key[0] == 'e' ? 0 : 3});
    }
    return o;
  }
  bool Clear() override { return true; }
  std::string LastError() const override { return {}; }
  std::string TakeSetAsideFile() override { return {}; }
};

}  // namespace

class ScaledWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    m_Ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QVERIFY(m_Ratio >= 1);
    QApplication::setWindowIcon(StoredAppIcon(m_Ratio));
  }

  void init() {
    m_Dir = std::make_unique<TempDir>();
    SetProgramDir(m_Dir->path());
    WriteBytes(m_Dir->path() + "/Words1.txt", kWords);
    m_Setup = std::make_unique<clsSetup>(AppFilePath("Mirelda.ini"));
  }
  void cleanup() {
    m_Setup.reset();
    SetProgramDir("");
    m_Dir.reset();
  }

  // In a game, with N and the left Shift key lit; with the finger guide on as well.
  void theMainWindow_data() {
    QTest::addColumn<bool>("byFinger");
    QTest::newRow("plain") << false;
    QTest::newRow("finger guide") << true;
  }
  void theMainWindow() {
    QFETCH(bool, byFinger);
    if (byFinger) m_Setup->FingerGuide(true);
    frmMain window(*m_Setup);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), m_Ratio);
    QCOMPARE(window.size(), QSize(Px(11415), Px(frmMain::kClientHeight)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    VerifyLayout(&window);

    // The shown picture is the keyboard made for the ratio with the two keys copied from the
    // lit one, and it is painted device pixel for device pixel.
    auto* box = window.findChild<PictureBox*>("picKeybord");
    QImage expected = Pixels(StoredKeyboardPicture(KeyboardPicture::Normal, m_Ratio, byFinger));
    const QImage lit = Pixels(StoredKeyboardPicture(KeyboardPicture::Lit, m_Ratio, byFinger));
    for (const char* key : {"N", "SHIFT1"}) {
      const QRect r = DevicePixels(Rect(key), m_Ratio);
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) expected.setPixel(x, y, lit.pixel(x, y));
      }
    }
    QCOMPARE(box->Image().devicePixelRatio(), m_Ratio);
    QCOMPARE(Pixels(box->Image()), expected);
    const QPointF origin = QPointF(box->ImageOrigin()) * m_Ratio;
    if (origin == origin.toPoint()) {  // the picture starts on a device pixel
      const QImage grab = Pixels(box->grab());
      QCOMPARE(grab.copy(QRect(origin.toPoint(), expected.size())), expected);
    }

    // The next key moves the guide on to I: the window repaints only the keys put out and
    // lit, and what it shows then is what a full paint of the picture shows.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("N"));
    const QRect i = DevicePixels(Rect("I"), m_Ratio);
    QCOMPARE(Pixels(box->Image()).copy(i), lit.copy(i));
    QCoreApplication::processEvents();
    // What the window shows is what its backing store holds, an image on this platform.
    QPaintDevice* store = window.backingStore()->paintDevice();
    QCOMPARE(store->devType(), int(QInternal::Image));
    const QImage shown = Pixels(*static_cast<QImage*>(store));
    const QImage painted = Pixels(window.grab());
    QCOMPARE(shown.size(), painted.size());
    // The picture's device pixels, but for a part-covered pixel at its edges.
    const QRect picture =
        QRectF(QPointF(box->mapTo(&window, QPoint())) * m_Ratio, QSizeF(box->size()) * m_Ratio)
            .toAlignedRect()
            .adjusted(1, 1, -1, -1);
    QCOMPARE(shown.copy(picture), painted.copy(picture));

    // A key's legend on its button (under the picture) is drawn for the ratio.
    const KeyCap& q = *std::find_if(KeyboardLayout().begin(), KeyboardLayout().end(),
                                    [](const KeyCap& k) { return k.name == "Q"; });
    auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdKey(%1)").arg(q.index));
    const QImage legend = Pixels(button->grab());
    if (m_Ratio == 2) {
      // The drawing at 2x, found in the button, is not the 1x one enlarged.
      QVERIFY(Find(legend, KeyLegendPicture(q, 2)));
      QVERIFY(Differing(KeyLegendPicture(q, 2), Enlarged(KeyLegendPicture(q, 1))) > 0.05);
      QVERIFY(!Find(legend, Enlarged(KeyLegendPicture(q, 1))));
      // So is the keyboard: each key's legend and rim carry twice the detail.
      QCOMPARE(Pixels(StoredKeyboardPicture(KeyboardPicture::Normal, 2, byFinger)),
               Pixels(byFinger ? FingerKeyboardPicture(2) : NormalKeyboardPicture(2)));
      QVERIFY(Differing(NormalKeyboardPicture(2), Enlarged(NormalKeyboardPicture(1))) > 0.05);
    }
  }

  // Every page, and the icon on the version page.
  void theSettingsDialog() {
    ShownRecords records;
    frmKeySetup dialog(*m_Setup, nullptr, &records);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.devicePixelRatioF(), m_Ratio);
    QCOMPARE(dialog.size(), QSize(Px(7650), Px(5760)));
    auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      // The frames of the page その他 stand where they were drawn from the tab control's corner;
      // only the blank above their titles passes the page's top.
      VerifyLayout(&dialog, {"fraLevel", "fraColor"});
    }

    const QPixmap icon = dialog.findChild<QLabel*>("Image1")->pixmap();
    QCOMPARE(icon.devicePixelRatio(), m_Ratio);
    QCOMPARE(Pixels(icon), Pixels(StoredPictureAt(kAppIcon32File, m_Ratio)));
  }

  void theRecordsWindow() {
    ShownRecords records;
    frmRecords window(records);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), m_Ratio);
    QCOMPARE(window.width(), kKeyboardWidth + 20);
    auto* pages = window.findChild<QTabWidget*>("tabRecords");
    for (int i = pages->count() - 1; i >= 0; --i) {
      pages->setCurrentIndex(i);
      VerifyLayout(&window);
    }

    // The tinted keyboard and its legend are painted at the ratio.
    const QPixmap keyboard = window.findChild<QLabel*>("picKeyboard")->pixmap();
    QCOMPARE(keyboard.devicePixelRatio(), m_Ratio);
    QCOMPARE(keyboard.deviceIndependentSize().toSize(), QSize(kKeyboardWidth, kKeyboardHeight));
    const QPixmap legend = window.findChild<QLabel*>("picLegend")->pixmap();
    QCOMPARE(legend.devicePixelRatio(), m_Ratio);
    const double top = MissRateScaleTop(records.Overview()->KeyRates);
    QCOMPARE(Pixels(legend), Pixels(MissRateLegend(kKeyboardWidth, m_Ratio, top)));
    if (m_Ratio == 2) {
      // An untinted key as drawn at 2x; the legend's text with twice the detail.
      const QRect q = DevicePixels(Rect("Q"), 2);
      QCOMPARE(Pixels(keyboard).copy(q), Pixels(NormalKeyboardPicture(2)).copy(q));
      QVERIFY(Differing(legend.toImage(), Enlarged(MissRateLegend(kKeyboardWidth, 1, top))) > 0.02);
    }

    // The calendar's squares on whole device pixels: each of one colour to its edges, the
    // gap around it the background.
    const Day today = *ParseDay("2026-12-17");
    PlayCalendar calendar;
    calendar.resize(PlayCalendar::Needed());
    calendar.SetCalendar(
        CalendarOf({{"2026-12-15", 900}, {"2026-12-16", 1500}, {"2026-12-10", 100}}, today, 10),
        10);
    const QImage days = Pixels(calendar.Render(m_Ratio));
    const QColor background = Pixels(days).pixelColor(0, days.height() - 1);
    for (const int index : {0, 6, 7, 25 * 7 + 1, 25 * 7 + 2, 25 * 7 - 1}) {
      const QRect square = PlayCalendar::DayRect(index, m_Ratio);
      const QColor tint =
          PlayCalendar::LevelColor(calendar.Shown().Days[static_cast<size_t>(index)].Level);
      for (const QPoint& inside :
           {square.topLeft(), square.bottomRight(), square.topRight(), square.bottomLeft()}) {
        QCOMPARE(days.pixelColor(inside), tint);
      }
      QCOMPARE(days.pixelColor(square.topLeft() - QPoint(1, 1)), background);
      QCOMPARE(days.pixelColor(square.bottomRight() + QPoint(1, 1)), background);
    }

    // The chart's grid: lines of one logical pixel on whole device pixels. An empty chart, so
    // that no game's line crosses the column.
    RecordsChart chart;
    chart.resize(kKeyboardWidth, 200);
    const QImage grid = Pixels(chart.grab());
    const ChartGeometry g = ChartGeometryFor(QRectF(chart.rect()), {});
    VerifyCrispRows(grid, g.plot.left() + 10, g.plot.top() - 3, g.plot.bottom() + 3, m_Ratio,
                    {QColor(90, 90, 90), QColor(220, 220, 220)});
  }

 private:
  qreal m_Ratio = 1;
  std::unique_ptr<TempDir> m_Dir;
  std::unique_ptr<clsSetup> m_Setup;
};

QTEST_MAIN(ScaledWindowsTest)
#include "scaled_windows_test.moc"
