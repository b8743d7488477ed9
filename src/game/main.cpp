// Orvanta: the typing game. Takes no command-line options and reads no environment
// variables; its files live beside the executable.
#include <QApplication>

#include "game/frmMain.h"
#include "game/settings_warning.h"
#include "resources/app_fonts.h"
#include "resources/app_icon.h"
#include "settings/gSetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvanta::InstallFontSubstitutes();
  QApplication::setWindowIcon(orvanta::AppIcon());

  orvanta::frmMain window(*orvanta::gSetup);

  // A settings file that cannot be written is told once; play goes on with the settings held
  // in memory.
  orvanta::gSetup->SetWriteErrorHandler(orvanta::WarnOnceOnWriteError(
      [&window](const QString& text) { window.ShowSettingsWarning(text); }));

  window.show();
  return QApplication::exec();
}
