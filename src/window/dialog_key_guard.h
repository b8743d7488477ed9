// Keeps keys typed in flight away from a dialog that has just opened: a player typing at full
// speed when a game ends would otherwise answer the results or fill the name prompt with the
// game's last keys. For a short moment after the guard is made, every key event of the
// dialog's widgets is dropped (the ones already queued included); then the dialog behaves
// normally.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

namespace orvanta {

class DialogKeyGuard : public QObject {
 public:
  static constexpr int kGuardMs = 500;

  // Guards `dialog` for kGuardMs from now; make it just before the dialog opens.
  explicit DialogKeyGuard(QWidget* dialog);
  ~DialogKeyGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> m_Dialog;
  QElapsedTimer m_Since;
};

}  // namespace orvanta
