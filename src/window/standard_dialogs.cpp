/*
 * Puts the game's texts into Qt dialogs over m_Parent, converting from std::string on the way in
 * and, for a typed name, back again. SetupDialog delegates to ShowKeySetupDialog and passes the
 * records store, which is null until SetRecordsStore is called.
 */
#include "window/standard_dialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "setup_dialog/frmKeySetup.h"
#include "window/dialog_key_guard.h"

namespace orvanta {
namespace {

// The dialogs take their line breaks as LF.
QString DialogText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void StandardDialogs::MessageBox(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), DialogText(text),
                  QMessageBox::Ok, m_Parent);
  // Left to itself, Qt guesses the format and would render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  // Made before exec so that it is in place when the box opens; declared after the box, it is
  // destroyed first.
  const DialogKeyGuard guard(&box);
  box.exec();
}

void StandardDialogs::Warning(const std::string& text, const std::string& title) {
  QMessageBox::warning(m_Parent, QString::fromStdString(title), DialogText(text));
}

std::string StandardDialogs::InputBox(const std::string& prompt, const std::string& title) {
  QInputDialog dialog(m_Parent);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(DialogText(prompt));
  dialog.setTextValue(QString());
  // The prompt is the dialog's text; the field is the name asked for.
  if (auto* field = dialog.findChild<QLineEdit*>())
    field->setAccessibleName(QStringLiteral("名前"));
  const DialogKeyGuard guard(&dialog);
  // Cancelling and accepting an empty field give the caller the same empty string.
  return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

std::optional<int16_t> StandardDialogs::SetupDialog(clsSetup& setup, bool offerDrill) {
  return ShowKeySetupDialog(m_Parent, setup, m_Records, offerDrill);
}

}  // namespace orvanta
