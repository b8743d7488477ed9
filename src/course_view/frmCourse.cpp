/*
 * Builds the course map window: a tab for romaji and one for kana input, each with a summary label
 * over a tree of stages and their units. The constructor reads the progress of both modes and
 * fills the pages once, so later changes in the records do not show in an open window. CoursePage
 * makes the unit to practise next the tree's current item, and ShowFocus later scrolls to whatever
 * item is current. That scrolling waits for the window to be shown or a tab to be changed, because
 * it measures rows against the viewport.
 */
#include "course_view/frmCourse.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "course/course_records.h"
#include "course/course_texts.h"
#include "resources/app_fonts.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The colours of a state, light enough for black text, told apart by their words as well.
QColor StateColor(UnitState state) {
  // With no default case, a compiler that checks switches over enums can point out a state added
  // later; until it has a case of its own it gets the grey of the locked ones.
  switch (state) {
    case UnitState::Learnt:
      return QColor(0xD8, 0xF0, 0xD8);  // green
    case UnitState::Open:
      return QColor(0xFF, 0xF2, 0xC0);  // yellow
    case UnitState::Locked:
      break;
  }
  return QColor(0xEC, 0xEC, 0xEC);  // grey
}

QWidget* CoursePage(const CourseProgress& progress) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* summary = new QLabel(Q(CourseSummaryText(progress)), page);
  summary->setObjectName(QStringLiteral("lblCourseSummary"));
  summary->setWordWrap(true);
  summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // Set after the interaction flags, which choose a focus policy of their own: StrongFocus lets
  // Tab reach the label, so that its text can be selected without a mouse.
  summary->setFocusPolicy(Qt::StrongFocus);
  summary->setAccessibleName(summary->text());
  layout->addWidget(summary);

  auto* tree = new QTreeWidget(page);
  tree->setObjectName(QStringLiteral("treCourse"));
  tree->setHeaderLabels({QStringLiteral("段階・文字"), QStringLiteral("状態"),
                         QStringLiteral("速さ (打/分)"), QStringLiteral("正確さ"),
                         QStringLiteral("最近の入力")});
  tree->setAccessibleName(Q(InputModeName(progress.KanaInput)) + QStringLiteral("のコース"));
  tree->setRootIsDecorated(true);
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  QTreeWidgetItem* stage = nullptr;
  QTreeWidgetItem* focus = nullptr;
  std::vector<QTreeWidgetItem*> open;  // the stages reached, shown with their units
  for (const CourseMapRow& row : CourseMapRows(progress)) {
    const QStringList cells{Q(row.Name), Q(row.StateText), Q(row.Speed), Q(row.Accuracy),
                            Q(row.Presses)};
    // A negative Unit marks a stage row. A unit hangs under the last stage met, so the rows must
    // come with each stage before its units.
    QTreeWidgetItem* item =
        row.Unit < 0 ? new QTreeWidgetItem(tree, cells) : new QTreeWidgetItem(stage, cells);
    if (row.Unit < 0) {
      stage = item;
      if (row.State != UnitState::Locked) open.push_back(item);
    }
    for (int c = 0; c < cells.size(); ++c) {
      item->setBackground(c, StateColor(row.State));
      item->setForeground(
          c, row.State == UnitState::Locked ? QColor(0x55, 0x55, 0x55) : QColor(Qt::black));
      if (c >= 2) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (row.Focus) {
      focus = item;
      QFont bold = tree->font();
      bold.setBold(true);
      for (int c = 0; c < cells.size(); ++c) item->setFont(c, bold);
    }
  }
  // The stages to come are listed by name; their units show when a stage is opened in the tree.
  for (QTreeWidgetItem* item : open) item->setExpanded(true);
  // The header would otherwise stretch its last column; the spare width is to go to the names in
  // column 0.
  tree->header()->setStretchLastSection(false);
  for (int c = 0; c < tree->columnCount(); ++c) {
    tree->header()->setSectionResizeMode(
        c, c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  }
  if (focus != nullptr) tree->setCurrentItem(focus);
  layout->addWidget(tree, 1);
  return page;
}

}  // namespace

frmCourse::frmCourse(RecordsStore* records, bool kanaInput, int target, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmCourse"));
  setWindowTitle(QStringLiteral("練習コース"));
  setFont(MakeFont(kFontPGothic, 10));
  auto* layout = new QVBoxLayout(this);
  tabMode = new QTabWidget(this);
  tabMode->setObjectName(QStringLiteral("tabMode"));
  for (const bool kana : {false, true}) {
    tabMode->addTab(CoursePage(ReadCourseProgress(records, kana, target)),
                    QString::fromStdString(InputModeName(kana)));
  }
  // Relies on the order of the loop above: romaji is page 0, kana input page 1.
  tabMode->setCurrentIndex(kanaInput ? 1 : 0);
  // Connected only after the first page is chosen, so that choosing it does not scroll a tree not
  // yet laid out; showEvent does that.
  connect(tabMode, &QTabWidget::currentChanged, this, [this] { ShowFocus(); });
  layout->addWidget(tabMode, 1);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(560, 600);
}

void frmCourse::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowFocus();
}

// The unit practised next in view, with its stage, once the tree has its size: from the top
// when they fit there, otherwise with the stage at the top.
void frmCourse::ShowFocus() {
  // Both pages hold a tree of this name, so the search starts at the current page.
  auto* tree = tabMode->currentWidget()->findChild<QTreeWidget*>(QStringLiteral("treCourse"));
  if (tree == nullptr || tree->currentItem() == nullptr) return;
  QTreeWidgetItem* focus = tree->currentItem();
  tree->scrollToTop();
  // The rectangle is in viewport coordinates, hence the scroll to the top first. With rows 20
  // pixels high, the 40th ends at 799: in a viewport of 500 it is out of view, and its stage goes
  // to the top instead.
  if (tree->visualItemRect(focus).bottom() <= tree->viewport()->height()) return;
  QTreeWidgetItem* stage = focus->parent();
  tree->scrollToItem(stage != nullptr ? stage : focus, QAbstractItemView::PositionAtTop);
}

void ShowCourseMap(RecordsStore* records, bool kanaInput, int target, QWidget* parent) {
  frmCourse window(records, kanaInput, target, parent);
  window.exec();
}

}  // namespace orvanta
