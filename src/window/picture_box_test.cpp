// The picture box copies a key's rectangle at its picture's device pixel ratio.
#include "window/picture_box.h"

#include <QtTest>

using namespace orvanta;

namespace {

// A picture of 4 x 3 logical pixels at the ratio, all one colour.
QImage Plain(qreal ratio, QRgb colour) {
  QImage image(qCeil(4 * ratio), qCeil(3 * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(colour);
  return image;
}

}  // namespace

class PictureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Every device pixel the logical rectangle covers, partly covered ones too, and no other;
  // a rectangle hanging over the picture's edge is cut to it.
  void copiesTheDevicePixelsOfTheRectangle_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<QRect>("device");
    QTest::newRow("1x") << 1.0 << QRect(1, 1, 2, 1) << QRect(1, 1, 2, 1);
    QTest::newRow("2x") << 2.0 << QRect(1, 1, 2, 1) << QRect(2, 2, 4, 2);
    QTest::newRow("1.5x, partly covered pixels") << 1.5 << QRect(1, 1, 1, 1) << QRect(1, 1, 2, 2);
    QTest::newRow("2x, over the edge") << 2.0 << QRect(3, 2, 5, 5) << QRect(6, 4, 2, 2);
  }
  void copiesTheDevicePixelsOfTheRectangle() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, logical);
    QFETCH(QRect, device);
    const QRgb lit = qRgb(255, 0, 0);
    const QRgb plain = qRgb(0, 0, 255);
    PictureBox source;
    source.SetPicture(Plain(ratio, lit));
    PictureBox target;
    const QImage before = Plain(ratio, plain);
    target.SetPicture(before);
    QCOMPARE(target.PictureSize(), QSize(4, 3));

    target.CopyRect(source, logical);
    const QImage& after = target.Image();
    QCOMPARE(after.devicePixelRatio(), ratio);
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        QCOMPARE(after.pixel(x, y), device.contains(x, y) ? lit : plain);
      }
    }
    // The picture it was given is its own, not changed by the copy.
    QCOMPARE(before.pixel(device.topLeft()), plain);
  }
};

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
