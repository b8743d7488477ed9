// The generated pictures: sizes, the geometry they share with the key table, the pictures the
// program reads at each device pixel ratio, and the fonts.
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "resources/app_fonts.h"
#include "resources/app_icon.h"
#include "resources/key_legend.h"
#include "resources/keyboard_pictures.h"
#include "resources/keycap_painter.h"
#include "resources/picture_files.h"
#include "resources/stored_pictures.h"
#include "ui/installed_family.h"

using namespace orvanta;

namespace {

QRect ToRect(const KeyArea& a) { return QRect(a.Left, a.Top, a.Width, a.Height); }

bool CanBeLit(const KeyCap& key) { return key.kind != KeyKind::Other; }

// Pixels compared alike whatever format a picture was stored or drawn in.
QImage Pixels(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void theFontNamesFindTheInstalledJapaneseFonts() {
    const struct {
      const char* asked;
      const char* found;
    } cases[] = {
        {kFontGothic, "IPAGothic"}, {kFontPGothic, "IPAPGothic"}, {kFontMincho, "IPAMincho"}};
    for (const auto& c : cases) {
      QCOMPARE(QFontInfo(QFont(QString::fromUtf8(c.asked), 12)).family(), QString(c.found));
      // The windows ask for the stand-in by its own name, spelt as installed.
      QCOMPARE(InstalledFamily(QString::fromUtf8(c.asked)), QString(c.found));
    }
    const QString serif = QFontInfo(QFont(kFontSerif, 12)).family();
    QVERIFY2(serif == "DejaVu Serif" || serif == "Liberation Serif" || serif == "IPAMincho",
             qPrintable(serif));
  }

  // Which font packages the player is told to install, from the families fontconfig has.
  void aMissingJapaneseFontNamesItsPackage_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("missing");
    const QStringList both{"fonts-ipafont-gothic", "fonts-ipafont-mincho"};
    QTest::newRow("IPA fonts") << QStringList{"DejaVu Sans", "IPAGothic", "IPAPGothic", "IPAMincho"}
                               << QStringList{};
    QTest::newRow("IPAex stand-ins, any case")
        << QStringList{"ipaexgothic", "IPAexMincho"} << QStringList{};
    QTest::newRow("the Windows fonts themselves")
        << QStringList{kFontGothic, kFontPGothic, kFontMincho} << QStringList{};
    QTest::newRow("no Japanese font") << QStringList{"DejaVu Sans", "DejaVu Serif"} << both;
    QTest::newRow("gothic only") << QStringList{"IPAGothic", "IPAPGothic"}
                                 << QStringList{"fonts-ipafont-mincho"};
    QTest::newRow("mincho only") << QStringList{"IPAMincho"} << QStringList{"fonts-ipafont-gothic"};
  }
  void aMissingJapaneseFontNamesItsPackage() {
    QFETCH(QStringList, installed);
    QFETCH(QStringList, missing);
    QStringList packages;
    for (const std::string& p : MissingFontPackages(installed))
      packages << QString::fromStdString(p);
    QCOMPARE(packages, missing);
  }

  // Copying a key's rectangle from the lit picture onto the normal one must show that key's
  // ring and nothing else: every difference lies inside the device pixels of a key that can be
  // lit (as the guide copies them, DevicePixels()), clear of their outermost row and column,
  // and every such key has its ring. At 1x and 2x as drawn, and at the ratios between as the
  // program resizes them.
  void theLitPictureDiffersOnlyInsideTheKeysItLights_data() {
    QTest::addColumn<QImage>("normal");
    QTest::addColumn<QImage>("lit");
    for (const int r : {1, 2}) {
      QTest::addRow("drawn at %d", r) << NormalKeyboardPicture(r) << LitKeyboardPicture(r);
      QTest::addRow("by finger, drawn at %d", r)
          << FingerKeyboardPicture(r) << FingerLitKeyboardPicture(r);
    }
    for (const qreal r : {1.25, 1.5}) {
      for (const bool byFinger : {false, true}) {
        QTest::addRow("%sread at %g", byFinger ? "by finger, " : "", r)
            << StoredKeyboardPicture(KeyboardPicture::Normal, r, byFinger)
            << StoredKeyboardPicture(KeyboardPicture::Lit, r, byFinger);
      }
    }
  }
  void theLitPictureDiffersOnlyInsideTheKeysItLights() {
    QFETCH(QImage, normal);
    QFETCH(QImage, lit);
    const qreal ratio = normal.devicePixelRatio();
    QCOMPARE(lit.devicePixelRatio(), ratio);
    QCOMPARE(normal.size(), (QSize(630, 218) * ratio));
    QCOMPARE(lit.size(), normal.size());
    QCOMPARE(normal.deviceIndependentSize().toSize(), QSize(630, 218));

    QList<QRect> litKeys;
    for (const KeyCap& key : KeyboardLayout()) {
      if (CanBeLit(key)) litKeys.append(DevicePixels(ToRect(key.area), ratio));
    }
    QCOMPARE(litKeys.size(), 48 + 1 + 2);
    // Which lit key's inside each device pixel is, if any.
    std::vector<int> owner(static_cast<size_t>(normal.width() * normal.height()), -1);
    for (int i = 0; i < litKeys.size(); ++i) {
      const QRect inside = litKeys[i].adjusted(1, 1, -1, -1);
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) owner[y * normal.width() + x] = i;
      }
    }

    const QImage a = normal.convertToFormat(QImage::Format_RGB32);
    const QImage b = lit.convertToFormat(QImage::Format_RGB32);
    QList<int> ringPixels(litKeys.size(), 0);
    for (int y = 0; y < a.height(); ++y) {
      const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      for (int x = 0; x < a.width(); ++x) {
        if (rowA[x] == rowB[x]) continue;
        const int i = owner[y * a.width() + x];
        QVERIFY2(i >= 0, qPrintable(QString("lit pixel outside every key at %1,%2").arg(x).arg(y)));
        ++ringPixels[i];
      }
    }
    for (int i = 0; i < litKeys.size(); ++i) {
      const QRect& r = litKeys[i];
      QVERIFY2(ringPixels[i] > 2 * (r.width() + r.height()),
               qPrintable(QString("no ring on the key at %1,%2").arg(r.x()).arg(r.y())));
      // The ring is red.
      const QColor mid = lit.pixelColor(r.center().x(), r.top() + qRound(3 * ratio));
      QVERIFY2(mid.red() > 200 && mid.green() < 80, qPrintable(mid.name()));
    }
  }

  // Character keys and the space bar are light grey, the others green, so a key drawn in the
  // wrong place shows at once.
  void keysHaveTheirColours() {
    const QImage normal = NormalKeyboardPicture();
    for (const KeyCap& key : KeyboardLayout()) {
      // A point on the top face, clear of the legends.
      const QRect r = ToRect(key.area);
      const QColor c = normal.pixelColor(r.right() - 5, r.top() + 4);
      const bool grey = key.kind == KeyKind::Character || key.kind == KeyKind::Space;
      if (grey) {
        QVERIFY2(c.red() > 190 && qAbs(c.red() - c.green()) < 10, qPrintable(c.name()));
      } else {
        QVERIFY2(c.green() > c.red() + 40 && c.green() > c.blue() + 40, qPrintable(c.name()));
      }
    }
  }

  // The finger guide: each key's face in its finger's colour, the keys no finger presses green
  // as ever; the bumps on F and J alone. Over every tint the lit key's ring has its dark edge, a
  // step of lightness that no kind of colour blindness takes away. At 1x and 2x.
  void theFingerPicturesTintEachKeyByItsFinger() {
    QSet<QRgb> colours;
    for (int f = 1; f <= kFingerCount; ++f) colours.insert(FingerColor(Finger(f)).rgb());
    QCOMPARE(colours.size(), kFingerCount);
    QVERIFY(!FingerColor(Finger::None).isValid());
    for (const int ratio : {1, 2}) {
      const QImage tinted = FingerKeyboardPicture(ratio);
      const QImage lit = FingerLitKeyboardPicture(ratio);
      const QImage plain = NormalKeyboardPicture(ratio);
      const auto at = [&](const QImage& image, qreal x, qreal y) {
        return image.pixelColor(qFloor(x * ratio), qFloor(y * ratio));
      };
      QStringList bumps;
      for (const KeyShape& cap : KeyShapes()) {
        const KeyCap& key = *cap.key;
        const QRect r = cap.parts.front().toRect();  // the upper part of Enter
        // Top right of the face, clear of the legends.
        const QColor face = at(tinted, r.right() - 5, r.top() + 4);
        if (key.finger == Finger::None) {
          QCOMPARE(face, at(plain, r.right() - 5, r.top() + 4));
        } else {
          const QColor want = FingerColor(key.finger);
          QVERIFY2(
              qAbs(face.red() - want.red()) < 8 && qAbs(face.green() - want.green()) < 8 &&
                  qAbs(face.blue() - want.blue()) < 8,
              qPrintable(QString("%1: %2, not %3").arg(key.name.data(), face.name(), want.name())));
        }
        // The front edge under the face's middle: the rim, or a bump lighter than the face.
        if (at(tinted, r.center().x(), r.bottom() - 2.5).lightness() > face.lightness()) {
          bumps << QString::fromUtf8(key.name.data(), qsizetype(key.name.size()));
        }
        if (key.kind == KeyKind::Other) continue;
        // Down the middle of a lit key from its top: the key, a dark edge, the red ring.
        int y = qFloor(r.top() * ratio);
        const int x = qFloor((r.left() + r.width() / 2.0) * ratio);
        while (qRed(lit.pixel(x, y)) < 200 || qGreen(lit.pixel(x, y)) > 60) ++y;
        int darkest = 255;
        for (int above = y - 2 * ratio; above < y; ++above) {
          darkest = qMin(darkest, qGray(lit.pixel(x, above)));
        }
        QVERIFY2(darkest < 60,
                 qPrintable(QString("%1: edge %2").arg(key.name.data()).arg(darkest)));
      }
      QCOMPARE(bumps, (QStringList{"F", "J"}));
    }
  }

  // At 1x and 2x; the strip the tool stores holds each legend at its place.
  void everyCharacterKeyHasItsOwnMonochromeLegend() {
    for (const int ratio : {1, 2}) {
      const QImage strip = KeyLegendStrip(ratio);
      QCOMPARE(strip.format(), QImage::Format_Mono);
      QSet<QByteArray> seen;
      int count = 0;
      for (const KeyCap& key : KeyboardLayout()) {
        if (key.kind != KeyKind::Character) {
          QVERIFY(LegendStripRect(key.index).isEmpty());
          continue;
        }
        ++count;
        const QImage legend = KeyLegendPicture(key, ratio);
        QCOMPARE(legend.size(), QSize(26, 25) * ratio);
        QCOMPARE(legend.devicePixelRatio(), qreal(ratio));
        QCOMPARE(legend.format(), QImage::Format_Mono);
        QByteArray bits(reinterpret_cast<const char*>(legend.constBits()), legend.sizeInBytes());
        int black = 0;
        for (int y = 0; y < legend.height(); ++y) {
          for (int x = 0; x < legend.width(); ++x) black += qGray(legend.pixel(x, y)) < 128;
        }
        QVERIFY2(black > 10 * ratio * ratio, key.name.data());
        QVERIFY2(!seen.contains(bits), key.name.data());
        seen.insert(bits);
        QCOMPARE(Pixels(strip.copy(DevicePixels(LegendStripRect(key.index), ratio))),
                 Pixels(legend));
      }
      QCOMPARE(count, 48);
    }
  }

  // The program shows the pictures drawn at build time: they must be exactly what the drawing
  // code gives now, pixel for pixel, at both ratios.
  void theStoredPicturesAreTheDrawnOnes() {
    for (const int ratio : {1, 2}) {
      const struct {
        const char* name;
        QImage drawn;
      } cases[] = {{kKeyboardFile, NormalKeyboardPicture(ratio)},
                   {kLitKeyboardFile, LitKeyboardPicture(ratio)},
                   {kFingerKeyboardFile, FingerKeyboardPicture(ratio)},
                   {kFingerLitKeyboardFile, FingerLitKeyboardPicture(ratio)},
                   {kKeyLegendsFile, KeyLegendStrip(ratio)},
                   {kAppIcon16File, AppIconImage(16, ratio)},
                   {kAppIcon32File, AppIconImage(32, ratio)}};
      for (const auto& c : cases) {
        const QImage stored = StoredPicture(c.name, ratio);
        QVERIFY2(!stored.isNull(), c.name);
        QCOMPARE(stored.devicePixelRatio(), qreal(ratio));
        QCOMPARE(Pixels(stored), Pixels(c.drawn));
      }
    }
    QVERIFY(StoredPicture(kKeyboardFile, 3).isNull());
    QVERIFY(StoredPicture("no_such_picture", 1).isNull());
  }

  // The window reads the keyboard at its ratio: as stored at 1 and 2, resized in between.
  void theKeyboardIsReadAtTheWindowsRatio() {
    QCOMPARE(StoredKeyboardPicture(KeyboardPicture::Normal, 1), StoredPicture(kKeyboardFile, 1));
    QCOMPARE(StoredKeyboardPicture(KeyboardPicture::Lit, 2), StoredPicture(kLitKeyboardFile, 2));
    const QImage between = StoredKeyboardPicture(KeyboardPicture::Normal, 1.5);
    QCOMPARE(between.size(), QSize(945, 327));
    QCOMPARE(between.devicePixelRatio(), 1.5);
    QCOMPARE(DevicePixels(QRect(1, 2, 3, 4), 2), QRect(2, 4, 6, 8));
    QCOMPARE(DevicePixels(QRect(1, 1, 2, 2), 1.5), QRect(1, 1, 4, 4));  // 1.5 to 4.5
  }

  // A scaled screen gets the legends and the icon drawn with twice the detail, not the 1x
  // pictures enlarged; a screen at 1 is given the 1x ones alone.
  void theIconsCarryTheirTwoTimesPictures() {
    const QHash<int, QIcon> at1 = StoredKeyLegendIcons(1);
    const QHash<int, QIcon> at2 = StoredKeyLegendIcons(2);
    QCOMPARE(at1.size(), 48);
    QCOMPARE(at2.size(), 48);
    for (const KeyCap& key : KeyboardLayout()) {
      if (key.kind != KeyKind::Character) continue;
      QCOMPARE(at1[key.index].availableSizes(), QList<QSize>{QSize(26, 25)});
      const QPixmap sharp = at2[key.index].pixmap(QSize(26, 25), 2.0);
      QCOMPARE(sharp.size(), QSize(52, 50));
      QCOMPARE(Pixels(sharp.toImage()), Pixels(KeyLegendPicture(key, 2)));
    }

    QCOMPARE(StoredAppIcon(1).availableSizes().size(), 2);
    const QIcon icon = StoredAppIcon(2);
    for (const int size : {16, 32}) {
      QCOMPARE(Pixels(icon.pixmap(QSize(size, size), 1.0).toImage()), Pixels(AppIconImage(size)));
      QCOMPARE(Pixels(icon.pixmap(QSize(size, size), 2.0).toImage()),
               Pixels(AppIconImage(size, 2)));
    }
  }

  // Between 1 and 2 the icons paint the 2x pictures reduced to the ratio, not the 1x ones
  // enlarged (which the toolkit's icon does when it has nothing else).
  void theIconsAreReducedFromTwoTimesBetweenOneAndTwo() {
    for (const qreal ratio : {1.25, 1.5}) {
      const QIcon icon = StoredAppIcon(ratio);
      for (const int size : {16, 32}) {
        const char* name = size == 16 ? kAppIcon16File : kAppIcon32File;
        const QImage painted = icon.pixmap(QSize(size, size), ratio).toImage();
        QCOMPARE(painted.size(), QSize(size, size) * ratio);
        QCOMPARE(Pixels(painted), Pixels(StoredPictureAt(name, ratio)));
      }
      // The legends too; the icon has them at the size it paints, so it need not resize them.
      const QHash<int, QIcon> legends = StoredKeyLegendIcons(ratio);
      for (const KeyCap& key : TypingKeys()) {
        if (key.kind != KeyKind::Character) continue;
        const QPixmap legend = legends[key.index].pixmap(QSize(26, 25), ratio);
        QCOMPARE(legend.size(), QSize(26, 25) * ratio);
      }
    }
  }

  // At 1x and 2x: the same keycaps, and no blended colours even at twice the detail.
  void theIconHasBothSizesInSixteenColours() {
    for (const int ratio : {1, 2}) {
      for (const int size : {32, 16}) {
        const QImage icon = AppIconImage(size, ratio);
        QCOMPARE(icon.size(), QSize(size, size) * ratio);
        QSet<QRgb> colours;
        int red = 0;
        for (int y = 0; y < icon.height(); ++y) {
          for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = icon.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            QCOMPARE(qAlpha(p), 255);
            colours.insert(p);
            red += p == qRgb(255, 0, 0);
          }
        }
        QVERIFY(colours.size() <= 16);
        QVERIFY2(red >= 4 * (size == 32 ? 8 : 3) * ratio * ratio, qPrintable(QString::number(red)));
      }
    }
  }

  // The scalable menu icon: well-formed SVG with the same keycaps as the 256-pixel picture,
  // and each letter as an outline in the letter colour.
  void theScalableIconHasTheSameKeycaps() {
    QXmlStreamReader svg(AppIconSvg(256));
    int rects = 0;
    int letters = 0;
    while (!svg.atEnd()) {
      if (svg.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes a = svg.attributes();
      if (svg.name() == QLatin1String("svg"))
        QCOMPARE(a.value("viewBox").toString(), QString("0 0 256 256"));
      if (svg.name() == QLatin1String("rect")) ++rects;
      if (svg.name() == QLatin1String("path")) {
        QCOMPARE(a.value("fill").toString(), QString("#ff0000"));
        QVERIFY(a.value("d").startsWith('M'));
        ++letters;
      }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(rects, 8);
    QCOMPARE(letters, 4);
    // The first keycap's face as in the picture: light grey inside, dark rim at its edge.
    const QImage icon = AppIconImage(256);
    QCOMPARE(icon.pixel(20, 20), qRgb(192, 192, 192));
    QCOMPARE(icon.pixel(8, 120), qRgb(128, 128, 128));
  }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
