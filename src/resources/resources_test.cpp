// The generated pictures: sizes, the geometry they share with the key table, and the fonts.
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "keyboard/key_rect.h"
#include "resources/app_fonts.h"
#include "resources/app_icon.h"
#include "resources/key_legend.h"
#include "resources/keyboard_pictures.h"
#include "resources/packed_picture.h"
#include "resources/prebuilt_pictures.h"
#include "ui/installed_family.h"

using namespace orvanta;

namespace {

QRect ToRect(const KeyArea& a) { return QRect(a.Left, a.Top, a.Width, a.Height); }

bool CanBeLit(const KeyCap& key) { return key.kind != KeyKind::Other; }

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

  // Copying a key's rectangle from the lit picture onto the normal one must show that key's
  // ring and nothing else: every difference lies inside a key that can be lit, and every such
  // key has its ring.
  void theLitPictureDiffersOnlyInsideTheKeysItLights() {
    const QImage normal = NormalKeyboardPicture();
    const QImage lit = LitKeyboardPicture();
    QCOMPARE(normal.size(), QSize(630, 218));
    QCOMPARE(lit.size(), QSize(630, 218));

    QList<QRect> litKeys;
    for (const KeyCap& key : KeyboardLayout()) {
      if (CanBeLit(key)) litKeys.append(ToRect(key.area));
    }
    QCOMPARE(litKeys.size(), 48 + 1 + 2);

    QList<int> ringPixels(litKeys.size(), 0);
    for (int y = 0; y < normal.height(); ++y) {
      for (int x = 0; x < normal.width(); ++x) {
        if (normal.pixel(x, y) == lit.pixel(x, y)) continue;
        int owner = -1;
        for (int i = 0; i < litKeys.size(); ++i) {
          if (litKeys[i].contains(x, y)) owner = i;
        }
        QVERIFY2(owner >= 0,
                 qPrintable(QString("lit pixel outside every key at %1,%2").arg(x).arg(y)));
        ++ringPixels[owner];
      }
    }
    for (int i = 0; i < litKeys.size(); ++i) {
      const QRect& r = litKeys[i];
      QVERIFY2(ringPixels[i] > 2 * (r.width() + r.height()),
               qPrintable(QString("no ring on the key at %1,%2").arg(r.x()).arg(r.y())));
      // The ring is red and keeps off the key's edge.
      for (int x = r.left(); x <= r.right(); ++x) {
        for (const int y : {r.top(), r.bottom()}) QCOMPARE(lit.pixel(x, y), normal.pixel(x, y));
      }
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (const int x : {r.left(), r.right()}) QCOMPARE(lit.pixel(x, y), normal.pixel(x, y));
      }
      const QColor mid = lit.pixelColor(r.center().x(), r.top() + 3);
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

  void everyCharacterKeyHasItsOwnMonochromeLegend() {
    QSet<QByteArray> seen;
    int count = 0;
    for (const KeyCap& key : KeyboardLayout()) {
      if (key.kind != KeyKind::Character) continue;
      ++count;
      const QImage legend = KeyLegendPicture(key);
      QCOMPARE(legend.size(), QSize(26, 25));
      QCOMPARE(legend.format(), QImage::Format_Mono);
      QByteArray bits(reinterpret_cast<const char*>(legend.constBits()), legend.sizeInBytes());
      int black = 0;
      for (int y = 0; y < legend.height(); ++y) {
        for (int x = 0; x < legend.width(); ++x) black += qGray(legend.pixel(x, y)) < 128;
      }
      QVERIFY2(black > 10, key.name.data());
      QVERIFY2(!seen.contains(bits), key.name.data());
      seen.insert(bits);
    }
    QCOMPARE(count, 48);
  }

  // The program shows the pictures drawn at build time: they must be exactly what the drawing
  // code gives now, pixel for pixel.
  void thePrebuiltPicturesAreTheDrawnOnes() {
    QCOMPARE(PrebuiltNormalKeyboardPicture(), NormalKeyboardPicture());
    QCOMPARE(PrebuiltLitKeyboardPicture(), LitKeyboardPicture());
    for (const int size : {32, 16}) QCOMPARE(PrebuiltAppIconImage(size), AppIconImage(size));
    QVERIFY(PrebuiltAppIconImage(24).isNull());
    int legends = 0;
    for (const KeyCap& key : KeyboardLayout()) {
      if (key.kind != KeyKind::Character) continue;
      ++legends;
      QCOMPARE(PrebuiltKeyLegendPicture(key.index),
               KeyLegendPicture(key).convertToFormat(QImage::Format_RGB32));
    }
    QCOMPARE(legends, 48);
    for (const int noLegend : {-1, 0, 13, 95}) QVERIFY(PrebuiltKeyLegendPicture(noLegend).isNull());
  }

  // Runs that start and end at a part's edges, a run as long as its row, and parts hanging
  // over the picture's edges.
  void anyPartOfAPackedPictureUnpacksToThePixels() {
    QImage image(9, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int x = 0; x < 9; ++x) image.setPixel(x, 0, colours[x % 3]);
    for (int x = 2; x < 7; ++x) image.setPixel(x, 1, colours[x / 3]);
    image.setPixel(8, 3, colours[0]);
    const std::optional<PackedPictureData> packed = PackPicture(image);
    QVERIFY(packed.has_value());
    QCOMPARE(packed->palette.size(), size_t(4));
    const PackedPicture picture = packed->View();
    QCOMPARE(UnpackPicture(picture), image);
    const QRect parts[] = {{0, 0, 9, 4}, {3, 1, 3, 2},   {8, 3, 1, 1},
                           {2, 0, 1, 4}, {-3, -2, 6, 4}, {7, 2, 10, 10}};
    for (const QRect& part : parts) {
      QCOMPARE(UnpackPicture(picture, part), image.copy(part.intersected(image.rect())));
    }
    QVERIFY(UnpackPicture(picture, QRect(9, 0, 3, 3)).isNull());
  }

  void aPictureOfTooManyColoursIsNotPacked() {
    QImage image(kMaxPackedColours + 1, 1, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, 0, qRgb(x >> 16, (x >> 8) & 255, x & 255));
    QVERIFY(!PackPicture(image).has_value());
    QVERIFY(PackPicture(image.copy(0, 0, kMaxPackedColours, 1)).has_value());
  }

  void theIconHasBothSizesInSixteenColours() {
    for (const int size : {32, 16}) {
      const QImage icon = AppIconImage(size);
      QCOMPARE(icon.size(), QSize(size, size));
      QSet<QRgb> colours;
      int red = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          const QRgb p = icon.pixel(x, y);
          if (qAlpha(p) == 0) continue;
          QCOMPARE(qAlpha(p), 255);
          colours.insert(p);
          red += p == qRgb(255, 0, 0);
        }
      }
      QVERIFY(colours.size() <= 16);
      QVERIFY2(red >= 4 * (size == 32 ? 8 : 3), qPrintable(QString::number(red)));
    }
    const QList<QSize> sizes = AppIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));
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
