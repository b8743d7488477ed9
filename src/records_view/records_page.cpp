/*
 * Fills the page's labels from a single read of the store in Reload, which runs at the end of
 * construction and again when the records window closes. The window and the warning box are
 * reached through replaceable functions held as members. A null store and a failed read both end
 * in the message that the records cannot be read.
 */
#include "records_view/records_page.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "records_view/frmRecords.h"
#include "records_view/records_texts.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace orvanta {

// The window lives on the stack and exec blocks until it is closed, so the setters have to run
// before it. An empty starter or opener is not handed over, which leaves the window as it was
// constructed.
void ShowRecordsWindow(RecordsStore& store, QWidget* parent, std::optional<bool> kanaInput,
                       const frmRecords::DrillStarter& drill, int dailyGoal,
                       const frmRecords::CourseOpener& course) {
  frmRecords window(store, parent, kanaInput);
  if (drill) window.SetDrillStarter(drill);
  window.SetDailyGoal(dailyGoal);
  if (course) window.SetCourseOpener(course);
  window.exec();
}

namespace {

void WarnInMessageBox(const QString& text, QWidget* parent) {
  QMessageBox::warning(parent, QStringLiteral("記録"), text);
}

}  // namespace

RecordsPage::RecordsPage(RecordsStore* store, QWidget* parent, std::optional<bool> kanaInput)
    : QWidget(parent),
      m_Store(store),
      m_KanaInput(kanaInput),
      m_OpenWindow([this](RecordsStore& records, QWidget* over) {
        // The members are read when the button is clicked, not when this lambda is made, so a
        // drill, goal or course opener set after construction still counts.
        ShowRecordsWindow(records, over, m_KanaInput, m_Drill, m_DailyGoal, m_OpenCourse);
      }),
      m_Warn(WarnInMessageBox) {
  setObjectName(QStringLiteral("RecordsPage"));
  // Places in twips inside the page, as on the other pages.
  lblGames = Make<QLabel>(this, QStringLiteral("lblGames"), TwipsRect(360, 240, 6600, 315));
  lblBest = Make<QLabel>(this, QStringLiteral("lblBest"), TwipsRect(360, 600, 6600, 315));
  lblAverage = Make<QLabel>(this, QStringLiteral("lblAverage"), TwipsRect(360, 960, 6600, 315));
  lblMostMissed =
      Make<QLabel>(this, QStringLiteral("lblMostMissed"), TwipsRect(360, 1320, 6600, 555));
  lblMostMissed->setWordWrap(true);
  lblMostMissed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNote = Make<QLabel>(this, QStringLiteral("lblNote"), TwipsRect(360, 1980, 4440, 555));
  lblNote->setWordWrap(true);
  lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdShow =
      Make<QPushButton>(this, QStringLiteral("cmdShowRecords"), TwipsRect(4920, 1980, 2160, 495));
  cmdShow->setText(QStringLiteral("記録を表示..."));
  connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
  Reload();
}

void RecordsPage::Reload() {
  std::optional<RecordsOverview> overview;
  if (m_Store != nullptr) overview = m_Store->Overview(m_KanaInput);
  cmdShow->setEnabled(m_Store != nullptr);
  // Asked after Overview, because that read can be what puts a file aside. The text is made now,
  // but m_Warn and window() are looked up when the timer fires, and the call is dropped if the
  // page is destroyed first.
  const std::string aside = m_Store != nullptr ? m_Store->TakeSetAsideFile() : std::string();
  if (!aside.empty()) {
    // The page is made before the dialog that holds it is shown: tell it over that dialog.
    QTimer::singleShot(0, this, [this, text = SetAsideNotice(aside)] { m_Warn(text, window()); });
  }
  lblNote->setText(overview && overview->ReadOnly ? ReadOnlyText() : QString());
  // No store and a failed read both come here; only the failed read has a reason to show, from
  // LastError.
  if (!overview) {
    lblGames->setText(CannotReadText());
    lblBest->setText(m_Store != nullptr ? QString::fromStdString(m_Store->LastError()) : QString());
    lblBest->setWordWrap(true);
    lblAverage->clear();
    lblMostMissed->clear();
    return;
  }
  const SummaryParts summary = SummaryTexts(*overview);
  lblGames->setText(summary.games);
  lblBest->setText(summary.best);
  lblAverage->setText(summary.average);
  const QString mode =
      m_KanaInput ? QStringLiteral("（%1）").arg(InputModeText(m_KanaInput)) : QString();
  // Without an input mode the keys are named as for romaji.
  lblMostMissed->setText(QStringLiteral("よく間違えるキー%1：").arg(mode) +
                         MostMissedLine(*overview, m_KanaInput.value_or(false)));
}

void RecordsPage::cmdShow_Click() {
  if (m_Store == nullptr) return;
  m_OpenWindow(*m_Store, this);
  Reload();  // the records may have been cleared
}

}  // namespace orvanta
