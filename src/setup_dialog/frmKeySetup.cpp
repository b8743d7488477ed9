#include "setup_dialog/frmKeySetup.h"

#include <QDialog>
#include <QWidget>

namespace orvanta {

void ShowKeySetupDialog(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("設定"));
  dialog.exec();
}

}  // namespace orvanta
