// Test support: rules every window of the game keeps, whatever controls it holds, so that the
// tests check each control as it comes without a copy of its place. Header only, for the tests
// of the windows (it uses QtTest).
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QtTest>

namespace orvanta::testing {

// A widget the player sees: shown, and not covered by a sibling in front of it.
inline bool Seen(QWidget* w) {
  if (!w->isVisible()) return false;
  QWidget* top = w->window();
  const QPoint centre = w->mapTo(top, w->rect().center());
  QWidget* at = top->childAt(centre);
  return at == w || (at && w->isAncestorOf(at));
}

// The controls the window's code made and named, not the parts a Qt widget makes of itself.
inline QList<QWidget*> NamedControls(QWidget* window) {
  QList<QWidget*> named;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
      named.append(w);
    }
  }
  return named;
}

// Where a label's text lies as the label lays it out, in the label's own coordinates.
inline QRectF TextPlace(const QLabel* l) {
  const QFontMetricsF fm(l->font());
  const QRectF room = l->contentsRect();
  const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  QRectF need = fm.boundingRect(room, flags, l->text());
  if (l->textFormat() == Qt::RichText) {  // laid out as the label lays it out
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    need.setSize(doc.size());
  }
  return need;
}

// Every caption the player sees fits its control: the labels' texts within their frames, the
// buttons' captions with the room the style gives them, the frames' and tabs' titles.
inline void VerifyCaptionsFit(QWidget* window) {
  const QStyle* style = window->style();
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!Seen(l) || l->text().isEmpty()) continue;
    const QRectF room = l->contentsRect();
    const QRectF need = TextPlace(l);
    QVERIFY2(need.width() <= room.width() + 0.5 && need.height() <= room.height() + 0.5,
             qPrintable(QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                            .arg(l->objectName(), l->text())
                            .arg(need.width())
                            .arg(need.height())
                            .arg(room.width())
                            .arg(room.height())));
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!Seen(b) || b->text().isEmpty()) continue;
    const QFontMetricsF fm(b->font());
    qreal need = fm.horizontalAdvance(b->text());
    if (qobject_cast<QPushButton*>(b)) {
      need += 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    } else {  // a radio button or check box: its indicator and the gap before the text
      need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
              style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    }
    QVERIFY2(need <= b->width() && fm.height() <= b->height(),
             qPrintable(QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                            .arg(b->objectName(), b->text())
                            .arg(need)
                            .arg(fm.height())
                            .arg(b->width())
                            .arg(b->height())));
  }
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
    if (!Seen(g)) continue;
    QVERIFY2(QFontMetricsF(g->font()).horizontalAdvance(g->title()) < g->width(),
             qPrintable(g->objectName()));
  }
  for (QTabBar* bar : window->findChildren<QTabBar*>()) {
    for (int i = 0; i < bar->count(); ++i) {
      QVERIFY2(
          QFontMetricsF(bar->font()).horizontalAdvance(bar->tabText(i)) < bar->tabRect(i).width(),
          qPrintable(bar->tabText(i)));
    }
  }
}

// What of a control must show inside its parent: a label's text (its box may reach past the
// parent where it holds nothing), any other control whole.
inline QRect ShownPlace(QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  if (label == nullptr || label->text().isEmpty()) return w->geometry();
  return TextPlace(label).translated(w->pos()).toAlignedRect();
}

// Every control that shows lies inside its parent (ShownPlace), and two that show side by side
// do not overlap: they share at most a line of pixels (their borders), or one lies wholly
// inside the other (a note over its box, a control the keyboard picture covers). What takes no
// clicks (a focus ring) is drawn over others on purpose and is left out. passingTheEdge names
// the controls a window places past its parent's edge by design.
inline void VerifyPlaces(QWidget* window, const QStringList& passingTheEdge = {}) {
  QList<QWidget*> controls;
  for (QWidget* w : NamedControls(window)) {
    if (w->isVisible() && !w->testAttribute(Qt::WA_TransparentForMouseEvents)) controls.append(w);
  }
  for (QWidget* w : controls) {
    QWidget* parent = w->parentWidget();
    const QRect place = w->geometry();
    QVERIFY2(parent->rect().contains(ShownPlace(w)) || passingTheEdge.contains(w->objectName()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 passes the edge of %6 (%7 x %8)")
                            .arg(w->objectName())
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())
                            .arg(parent->objectName())
                            .arg(parent->width())
                            .arg(parent->height())));
    for (QWidget* other : controls) {
      if (other == w || other->parentWidget() != parent) continue;
      const QRect there = other->geometry();
      const QRect both = place.intersected(there);
      // Side by side they may share a line of pixels: their borders, drawn one on the other.
      if (both.width() <= 1 || both.height() <= 1) continue;
      QVERIFY2(place.contains(there) || there.contains(place),
               qPrintable(
                   QStringLiteral("%1 and %2 overlap").arg(w->objectName(), other->objectName())));
    }
  }
}

// Both.
inline void VerifyLayout(QWidget* window, const QStringList& passingTheEdge = {}) {
  VerifyPlaces(window, passingTheEdge);
  if (QTest::currentTestFailed()) return;
  VerifyCaptionsFit(window);
}

}  // namespace orvanta::testing
