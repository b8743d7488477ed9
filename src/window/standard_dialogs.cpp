/*
 * Shows the game's modal boxes over the parent window and hands the player's answer back to the
 * caller. Text arrives as UTF-8 std::string and passes through one line-break conversion before Qt
 * sees it. The plain message and input boxes run through the variants with figures, passing none,
 * so both forms share one path. Message boxes take their figures before they open, while the input
 * dialog gets them from an event filter at its Show event.
 */
#include "window/standard_dialogs.h"

#include <QBoxLayout>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "course_view/frmCourse.h"
#include "setup_dialog/frmKeySetup.h"
#include "window/dialog_key_guard.h"

namespace orvanta {
namespace {

// The dialogs take their line breaks as LF.
QString DialogText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

constexpr const char* kFiguresName = "成績";

// The figures of a game as a box of their own: a framed label.
void FrameFigures(QLabel* label) {
  label->setObjectName(QStringLiteral("lblFigures"));
  label->setTextFormat(Qt::PlainText);
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  label->setMargin(6);
  label->setAccessibleName(QString::fromUtf8(kFiguresName));
}

// Puts a box of figures under the prompt of an input dialog as it is shown, when its layout is
// made, before the window reaches the screen.
class FiguresUnderPrompt : public QObject {
 public:
  // The dialog is both parent and watched object, so the filter is deleted with it and needs no
  // other owner.
  FiguresUnderPrompt(QInputDialog* dialog, const QString& figures)
      : QObject(dialog), m_Figures(figures) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false on every path lets the dialog handle its own events, Show included.
    if (event->type() != QEvent::Show) return false;
    auto* dialog = static_cast<QDialog*>(watched);
    // A dialog can be shown more than once; m_Done keeps a second Show from inserting a second
    // label.
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog->layout()); layout && !m_Done) {
      m_Done = true;
      auto* label = new QLabel(m_Figures, dialog);
      FrameFigures(label);
      // Index 0 holds the prompt, so index 1 puts the figures between it and the input field.
      layout->insertWidget(1, label);
      layout->activate();
      dialog->adjustSize();
    }
    return false;
  }

 private:
  QString m_Figures;
  bool m_Done = false;
};

}  // namespace

void StandardDialogs::ResultsBox(const std::string& text, const std::string& figures,
                                 const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), DialogText(text),
                  QMessageBox::Ok, m_Parent);
  box.setTextFormat(Qt::PlainText);
  if (!figures.empty()) {
    box.setInformativeText(DialogText(figures));
    // Qt creates this label only once informative text is set, so the search must follow that
    // call. If the name is not found, the figures still show, without the frame.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
      FrameFigures(label);
      label->setWordWrap(false);  // each line of figures whole: the box widens for them
    }
  }
  // Declared after the box, so it is destroyed before the box it points to.
  const DialogKeyGuard guard(&box);
  box.exec();
}

void StandardDialogs::MessageBox(const std::string& text, const std::string& title) {
  ResultsBox(text, {}, title);
}

void StandardDialogs::CourseNews(const std::string& text, const std::string& title, bool kanaInput,
                                 int target) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), DialogText(text),
                  QMessageBox::Ok, m_Parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* map = box.addButton(QStringLiteral("コースの地図..."), QMessageBox::ActionRole);
  map->setObjectName(QStringLiteral("cmdCourseMap"));
  // Enter therefore confirms with OK and does not open the map.
  box.setDefaultButton(QMessageBox::Ok);
  const DialogKeyGuard guard(&box);
  box.exec();
  // The map opens only after exec has returned, when the message box has closed.
  if (box.clickedButton() == map) ShowCourseMap(m_Records, kanaInput, target, m_Parent);
}

void StandardDialogs::Warning(const std::string& text, const std::string& title) {
  QMessageBox::warning(m_Parent, QString::fromStdString(title), DialogText(text));
}

std::string StandardDialogs::InputBox(const std::string& prompt, const std::string& title) {
  return ResultsInputBox(prompt, {}, title);
}

std::string StandardDialogs::ResultsInputBox(const std::string& prompt, const std::string& figures,
                                             const std::string& title) {
  QInputDialog dialog(m_Parent);
  if (!figures.empty()) new FiguresUnderPrompt(&dialog, DialogText(figures));
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(DialogText(prompt));
  dialog.setTextValue(QString());
  // The prompt is the dialog's text; the field is the name asked for.
  if (auto* field = dialog.findChild<QLineEdit*>())
    field->setAccessibleName(QStringLiteral("名前"));
  const DialogKeyGuard guard(&dialog);
  // Cancelling and accepting an empty field both give an empty string, so callers cannot tell them
  // apart.
  return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

std::optional<int16_t> StandardDialogs::SetupDialog(clsSetup& setup, bool offerDrill) {
  return ShowKeySetupDialog(m_Parent, setup, m_Records, offerDrill);
}

}  // namespace orvanta
