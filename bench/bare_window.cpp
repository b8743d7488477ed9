// The floor the game's window is measured against: a Qt window of the game's size with one
// Japanese label and nothing else. Each key press changes the label, so that a key shows on
// screen the same way a typed key shows in the game. Run by bench/gui_startup.sh and
// bench/gui_keys.sh.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "bare_window_size.h"

namespace {

class BareWindow : public QWidget {
 public:
  BareWindow() : m_Label(this) {
    setWindowTitle(QStringLiteral("Orvanta bare window"));
    setFixedSize(bench::kWindowWidth, bench::kWindowHeight);
    m_Label.setGeometry(bench::kReadingBox);
    m_Label.setText(QStringLiteral("スタートボタン、又はスペースキーを押して下さい"));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++m_Keys;
    m_Label.setText(QStringLiteral("キー %1: %2").arg(m_Keys).arg(event->text()));
  }

 private:
  QLabel m_Label;
  int m_Keys = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.show();
  return QApplication::exec();
}
