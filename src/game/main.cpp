// Orvanta: the typing game. Takes no command-line options and reads no environment
// variables; its files live beside the executable.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "game/frmMain.h"
#include "game/game_texts.h"
#include "game/settings_warning.h"
#include "resources/app_fonts.h"
#include "resources/app_icon.h"
#include "settings/gSetup.h"
#include "setup_dialog/frmKeySetup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvanta::InstallFontSubstitutes();
  QApplication::setWindowIcon(orvanta::AppIcon());

  orvanta::frmMain window;
  window.setupDialog = orvanta::ShowKeySetupDialog;

  // A settings file that cannot be written is told once; play goes on with the settings held
  // in memory. The message waits until the handler that tried to save has finished.
  orvanta::gSetup->SetWriteErrorHandler(
      orvanta::WarnOnceOnWriteError([&window](const QString& text) {
        QTimer::singleShot(0, &window, [&window, text] {
          QMessageBox::warning(&window, QString::fromUtf8(orvanta::kAppTitle), text);
        });
      }));

  window.show();
  return QApplication::exec();
}
