// Orvanta: the typing game. Takes no command-line options. Its files live beside the
// executable, or, when it is installed, in the player's XDG folders (the only environment
// it reads).
#include <QApplication>

#include "common/file_places.h"
#include "window/frmMain.h"
#include "window/qt_translation.h"
#include "window/settings_warning.h"
#include "records/sqlite_records_store.h"
#include "resources/app_fonts.h"
#include "settings/gSetup.h"

namespace {

QString FilePlacesWarningText(const std::vector<std::string>& problems) {
  QString text = QStringLiteral("プレイヤー用のファイルを用意できません。\n");
  for (const std::string& problem : problems) text += QString::fromStdString(problem) + '\n';
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything reads a file: where the player's files live.
  const std::vector<std::string> placeProblems = orvanta::SetUpFilePlaces();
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
  // settings held in memory.
  orvanta::WarnOnceAboutSettings(
      *orvanta::gSetup, [&window](const QString& text) { window.ShowSettingsWarning(text); });

  window.show();
  if (!placeProblems.empty()) window.ShowSettingsWarning(FilePlacesWarningText(placeProblems));
  return QApplication::exec();
}
