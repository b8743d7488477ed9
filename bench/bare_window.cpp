// The floor the game's window is measured against: a Qt window of the game's size with one
// Japanese label and nothing else. Each key press changes the label, so that a key shows on
// screen the same way a typed key shows in the game. Run by bench/gui_startup.sh and
// bench/gui_keys.sh.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace {

// The game's client area: 11415 x 4995 twips at 15 twips to a pixel.
constexpr int kWidth = 761;
constexpr int kHeight = 333;

class BareWindow : public QWidget {
 public:
  BareWindow() : m_Label(this) {
    setWindowTitle(QStringLiteral("Orvanta bare window"));
    setFixedSize(kWidth, kHeight);
    // Where the game shows its reading; the key probe watches this area.
    m_Label.setGeometry(7, 48, 635, 41);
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
