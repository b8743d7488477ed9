// Orvanta: the typing game. Without arguments it starts the game (the toolkit's own options
// pass through); --import-text makes the words file of the player's own level from a text, and
// --export-records writes the records as CSV files, without any window. Its files live beside the
// executable, or, when it is installed, in the player's XDG folders (the only environment it
// reads).
#include <QApplication>
#include <QFontDatabase>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/command_line.h"
#include "common/file_places.h"
#include "common/modCommon.h"
#include "common/program_files.h"
#include "records_export/records_export.h"
#include "records_sqlite/sqlite_records_store.h"
#include "resources/app_fonts.h"
#include "settings/clsSetup.h"
#include "settings/gSetup.h"
#include "text_import/import_command.h"
#include "text_import/pieces_command.h"
#include "text_import/text_import.h"
#include "window/frmMain.h"
#include "window/qt_translation.h"
#include "window/settings_warning.h"
#include "window/start_warnings.h"

namespace {

// --import-text: the words file is written in the player's spellings, by default as the words
// file of the player's own level.
int ImportText(const orvanta::CommandLine& line) {
  // For the import window: nothing of the player's files is needed, and none is touched.
  if (line.pieces) {
    return orvanta::RunPiecesCommand(line.textFile, line.textName.value_or("標準入力"), std::cin,
                                     std::cout);
  }
  for (const std::string& problem : orvanta::SetUpFilePlaces().problems) {
    std::cerr << problem << '\n';
  }
  const orvanta::clsSetup setup(orvanta::SettingsFilePath());
  orvanta::ImportCommand command;
  command.textFile = line.textFile;
  command.wordsFile = line.wordsFile.value_or(orvanta::WordsFilePath(orvanta::kOwnTextLevel));
  command.replace = line.replace;
  return orvanta::RunImportCommand(command, setup.GetKeySetup(), std::cout, std::cerr);
}

// --export-records: the records file beside the settings written out; a file that is not there
// is not made.
int ExportRecordsTo(const std::string& folder) {
  for (const std::string& problem : orvanta::SetUpFilePlaces().problems) {
    std::cerr << problem << '\n';
  }
  const std::string path = orvanta::RecordsFilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    std::cerr << "まだ記録がありません (" << path << " がありません)。\n";
    return 1;
  }
  orvanta::SqliteRecordsStore records(path);
  const orvanta::ExportResult result = orvanta::ExportRecords(records, folder);
  if (!result.Written) {
    std::cerr << result.Error << '\n';
    return 2;
  }
  std::cout << result.Games << " ゲームの記録を書き出しました。\n";
  for (const std::string& file : orvanta::ExportFiles(folder)) std::cout << file << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const orvanta::CommandLine line = orvanta::ParseCommandLine({argv + 1, argv + argc});
  const std::string program = argc > 0 ? argv[0] : "Orvanta";
  switch (line.mode) {
    case orvanta::CommandLine::Mode::kHelp:
      std::cout << orvanta::UsageText(program);
      return 0;
    case orvanta::CommandLine::Mode::kError:
      std::cerr << program << ": " << line.error << "\n\n" << orvanta::UsageText(program);
      return orvanta::kImportFailed;
    case orvanta::CommandLine::Mode::kImport:
      return ImportText(line);
    case orvanta::CommandLine::Mode::kExport:
      return ExportRecordsTo(line.exportFolder);
    case orvanta::CommandLine::Mode::kGame:
      break;
  }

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
  if (!places.problems.empty()) {
    window.ShowSettingsWarning(
        orvanta::FilePlacesWarningText(places, orvanta::Places().shippedDir));
  }
  // Without the Japanese fonts the window and its pictures' legends fall back to whatever
  // font the system has, or to empty boxes.
  const std::vector<std::string> fonts = orvanta::MissingFontPackages(QFontDatabase::families());
  if (!fonts.empty()) window.ShowSettingsWarning(orvanta::FontWarningText(fonts));
  return QApplication::exec();
}
