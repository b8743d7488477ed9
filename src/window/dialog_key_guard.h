// Keeps keys typed in flight away from a dialog that opens at the end of a game: a player typing
// at full speed would otherwise answer the results or fill the name prompt with the game's last
// keys, those typed as the time ran out and those typed on until the dialog caught the eye.
// The dialog takes keys only once it has been on screen for a moment and the keys have paused
// for a moment: every key event of its widgets before that is dropped (the ones queued while it
// opened included), and typing on without a pause keeps it shut. Then it behaves normally.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace orvanta {

// When a dialog opened under the player's fingers takes keys: from the first key that comes
// kGuardMs after the dialog was shown and kGuardMs after the key before it. Times are in
// milliseconds of a steady clock.
class KeyGate {
 public:
  static constexpr qint64 kGuardMs = 500;

  // The dialog is on screen and active; only the first call counts.
  void Shown(qint64 now);
  // Whether a key event arriving now reaches the dialog. A key before the dialog was shown
  // counts as arriving as it is shown; a key dropped keeps the gate shut a while longer.
  bool Passes(qint64 now);

 private:
  std::optional<qint64> m_ShownAt;
  std::optional<qint64> m_LastKey;
  bool m_Open = false;
};

class DialogKeyGuard : public QObject {
 public:
  static constexpr int kGuardMs = static_cast<int>(KeyGate::kGuardMs);
  using Clock = std::function<qint64()>;  // milliseconds, steady

  // Guards `dialog`; make it just before the dialog opens. The clock is a steady one unless
  // given.
  explicit DialogKeyGuard(QWidget* dialog, Clock clock = {});
  ~DialogKeyGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> m_Dialog;
  Clock m_Clock;
  KeyGate m_Gate;
};

}  // namespace orvanta
