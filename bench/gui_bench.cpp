// Key-to-repaint latency of the main window: the time from a key event delivered to the
// window until the window has finished repainting, over 1000 accepted keys of a real words
// file (word changes included). Offscreen unless QT_QPA_PLATFORM says otherwise. With --kana
// the game is played in kana input, each key sent with its place as X11 reports it (the key's
// character on a US layout as its text); that needs QT_QPA_PLATFORM=xcb, on Xvfb say, and the
// romaji figures to set beside it are taken there as well.
//   build-gui/bench/orvanta_gui_bench [--kana] [KEYS]
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "common/file_places.h"
#include "common/modCommon.h"
#include "common/testing/temp_dir.h"
#include "resources/app_fonts.h"
#include "settings/clsSetup.h"
#include "window/frmMain.h"
#include "window/picture_box.h"
#include "words/clsWord.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool kana = argc > 1 && std::string_view(argv[1]) == "--kana";
  const int arg = kana ? 2 : 1;
  const int keys = argc > arg ? std::max(1, std::atoi(argv[arg])) : 1000;
  if (kana && QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "--kana needs QT_QPA_PLATFORM=xcb: keys are known by their place\n");
    return 2;
  }
  orvanta::InstallFontSubstitutes();

  orvanta::testing::TempDir dir;
  orvanta::SetProgramDir(dir.path());
  std::filesystem::copy_file(ORVANTA_WORDS1, orvanta::WordsFilePath(1));
  orvanta::clsSetup setup(orvanta::SettingsFilePath());
  setup.ZanTime(30000);
  setup.KanaInput(kana);

  orvanta::frmMain window(setup);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto* picture = window.findChild<orvanta::PictureBox*>("picKeybord");
  PaintCounter counter;
  picture->installEventFilter(&counter);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCoreApplication::processEvents();

  using Clock = std::chrono::steady_clock;
  std::vector<double> ms;
  int wordsDone = 0;
  const int warmUp = 20;
  for (int i = 0; i < warmUp + keys; ++i) {
    const orvanta::clsWord& words = *window.Model().WordList();
    const bool byPlace = words.TypedInKana();
    const orvanta::KeyStroke stroke = byPlace ? words.NextStroke() : orvanta::KeyStroke{};
    char c = words.GetChar()[0];
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    if (byPlace) {
      c = stroke.shift == orvanta::kNoShift ? stroke.key->plain.ch : stroke.key->shifted.ch;
      if (stroke.shift != orvanta::kNoShift) shift = Qt::ShiftModifier;
    } else if (c >= 'A' && c <= 'Z') {
      shift = Qt::ShiftModifier;  // a capital is typed with Shift, as with Caps Lock off
    }
    const int before = counter.paints;
    const int32_t charsBefore = window.Model().CharCount();
    const auto t0 = Clock::now();
    if (byPlace) {
      // As X11 delivers it: the key's evdev code plus 8, and what the US layout types.
      QKeyEvent press(QEvent::KeyPress, 0, shift, static_cast<quint32>(stroke.key->place + 8), 0, 0,
                      c == '\0' ? QString() : QString(QChar::fromLatin1(c)));
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    } else {
      QTest::keyPress(QApplication::focusWidget(), c, shift);
    }
    // The guide asks for a repaint of the keys it changed; the key is done when the window
    // has painted and flushed them.
    for (int spin = 0; spin < 1000 && counter.paints == before; ++spin) {
      QCoreApplication::processEvents();
    }
    const auto t1 = Clock::now();
    if (!byPlace) QTest::keyRelease(QApplication::focusWidget(), c, shift);
    if (counter.paints == before) {
      std::fprintf(stderr, "key %d: no repaint\n", i);
      return 1;
    }
    if (i < warmUp) continue;
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    wordsDone += window.Model().CharCount() != charsBefore;
  }

  std::printf(
      "key event to finished repaint (%s, %s), %d accepted keys, %d of them finishing a word:\n",
      qPrintable(QGuiApplication::platformName()), kana ? "kana input" : "romaji", keys, wordsDone);
  std::printf("  median %.3f ms, p99 %.3f ms, max %.3f ms (goals: median < 2 ms, p99 < 8 ms)\n",
              Percentile(ms, 0.5), Percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()));
  orvanta::SetProgramDir("");
  return 0;
}
