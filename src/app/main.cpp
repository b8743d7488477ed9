// Orvanta: the typing game. Takes no command-line options. Its files live beside the
// executable, or, when it is installed, in the player's XDG folders (the only environment
// it reads).
#include <QApplication>

#include "common/file_places.h"
#include "records/sqlite_records_store.h"
#include "resources/app_fonts.h"
#include "settings/gSetup.h"
#include "window/frmMain.h"
#include "window/qt_translation.h"
#include "window/settings_warning.h"

namespace {

QString FilePlacesWarningText(const orvanta::PreparedPlaces& prepared) {
  QString text = QStringLiteral("プレイヤー用のファイルを用意できません。\n");
  for (const std::string& problem : prepared.problems) {
    text += QString::fromStdString(problem) + '\n';
  }
  if (prepared.shippedWords) {
    text += QStringLiteral("\n単語ファイルは配布されたものを読み取り専用で使います。\n%1\n")
                .arg(QString::fromStdString(orvanta::Places().shippedDir));
  }
  if (prepared.settingsNotKept) {
    text +=
        QStringLiteral("\n設定とハイスコアは保存されません。変更しても、終了すると失われます。\n");
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything reads a file: where the player's files live.
  const orvanta::PreparedPlaces places = orvanta::SetUpFilePlaces();
  QApplication app(argc, argv);
#ifdef ORVANTA_APP_ID
  QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTA_APP_ID));
#endif
  orvanta::InstallQtJapanese();
  orvanta::InstallFontSubstitutes();

  // The records of every game, beside the settings file, opened when the first game ends or
  // the records page is shown. A file that cannot be opened is told at the end of the first
  // game, which it fails to keep; play goes on without records.
  orvanta::SqliteRecordsStore records(orvanta::RecordsFilePath());
  orvanta::frmMain window(*orvanta::gSetup);
  // Every other window and dialog shows the main window's icon.
  QApplication::setWindowIcon(window.windowIcon());
  window.SetRecordsStore(&records);

  // A settings file that cannot be read or written is told once; play goes on with the
  // settings held in memory. Without a folder for it, that was told with the places.
  if (places.settingsNotKept) {
    orvanta::gSetup->SetWriteErrorHandler([](const std::string&, const std::string&) {});
  } else {
    orvanta::WarnOnceAboutSettings(
        *orvanta::gSetup, [&window](const QString& text) { window.ShowSettingsWarning(text); });
  }

  window.show();
  if (!places.problems.empty()) window.ShowSettingsWarning(FilePlacesWarningText(places));
  return QApplication::exec();
}
