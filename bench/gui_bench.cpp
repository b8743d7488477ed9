// Key-to-repaint latency of the main window: the time from a key event delivered to the
// window until the window has finished repainting, over 1000 accepted keys of a real words
// file (word changes included); the keys in a word (with Shift and without) and the keys
// finishing one also apart, each also as the main thread's CPU time, split into the key's own
// handling and the repaint it asks for.
// Offscreen unless QT_QPA_PLATFORM says otherwise. Each key is sent with its place as X11
// reports it (the key's character on a US layout as its text). With --kana the game is played
// in kana input, where keys are known by their place; that needs QT_QPA_PLATFORM=xcb, on Xvfb
// say, and the romaji figures to set beside it are taken there as well. With --fingers the
// finger guide is on.
//   build-gui/bench/orvanta_gui_bench [--kana] [--fingers] [KEYS]
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "common/file_places.h"
#include "common/modCommon.h"
#include "common/testing/temp_dir.h"
#include "keyboard/keyboard_layout.h"
#include "percentiles.h"
#include "resources/app_fonts.h"
#include "settings/clsSetup.h"
#include "window/frmMain.h"
#include "window/picture_box.h"
#include "words/clsWord.h"

namespace {

using orvanta::bench::Percentile;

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

// The main thread's CPU time, in ms: what the key costs the program, without the time it
// waits for the X server.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int arg = 1;
  const auto option = [&](std::string_view name) {
    const bool given = argc > arg && std::string_view(argv[arg]) == name;
    if (given) ++arg;
    return given;
  };
  const bool kana = option("--kana");
  const bool fingers = option("--fingers");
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
  setup.FingerGuide(fingers);
  // The typed part in another colour than the rest, as in bench/keys_exact.ini: with the
  // default colours, equal, colouring a key changes nothing and costs the reading box less.
  setup.ForeColor(0);
  setup.BackColor(255);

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
  // Keys in the middle of a word, with and without Shift, and keys that finish a word, apart:
  // a word end shows the next word, a Shift key lights two keys, and kana input reaches a word
  // end in fewer keys and needs Shift for its small kana.
  struct Timing {
    std::vector<double> wall, cpu, handling, repaint;
  };
  Timing midWord, midWordShift, wordEnd;
  const int warmUp = 20;
  for (int i = 0; i < warmUp + keys; ++i) {
    const orvanta::clsWord& words = *window.Model().WordList();
    // Both modes send the key alike, as X11 delivers it: the key's evdev code plus 8 and the
    // character the US layout types. In romaji the key is the one that types the character.
    const orvanta::KeyStroke stroke = words.Typing().NextStroke();
    if (stroke.key == nullptr) {
      std::fprintf(stderr, "key %d: no key types %s\n", i, words.GetChar().c_str());
      return 1;
    }
    const bool shifted = stroke.shift != orvanta::kNoShift;
    const char c = shifted ? stroke.key->shifted.ch : stroke.key->plain.ch;
    const Qt::KeyboardModifiers shift = shifted ? Qt::ShiftModifier : Qt::NoModifier;
    const QString text = c == '\0' ? QString() : QString(QChar::fromLatin1(c));
    const int qtKey = c == '\0' ? 0 : QChar::fromLatin1(c).toUpper().unicode();
    const auto place = static_cast<quint32>(stroke.key->place + 8);
    const int before = counter.paints;
    const int32_t charsBefore = window.Model().CharCount();
    const double cpu0 = ThreadCpuMs();
    const auto t0 = Clock::now();
    QKeyEvent press(QEvent::KeyPress, qtKey, shift, place, 0, 0, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    const double cpuHandled = ThreadCpuMs();
    // The guide asks for a repaint of the keys it changed; the key is done when the window
    // has painted and flushed them.
    for (int spin = 0; spin < 1000 && counter.paints == before; ++spin) {
      QCoreApplication::processEvents();
    }
    const auto t1 = Clock::now();
    const double cpu1 = ThreadCpuMs();
    QKeyEvent release(QEvent::KeyRelease, qtKey, shift, place, 0, 0, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    if (counter.paints == before) {
      std::fprintf(stderr, "key %d: no repaint\n", i);
      return 1;
    }
    if (i < warmUp) continue;
    Timing& kind = window.Model().CharCount() != charsBefore ? wordEnd
                   : shifted                                 ? midWordShift
                                                             : midWord;
    kind.wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    kind.cpu.push_back(cpu1 - cpu0);
    kind.handling.push_back(cpuHandled - cpu0);
    kind.repaint.push_back(cpu1 - cpuHandled);
  }

  std::vector<double> all = midWord.wall;
  all.insert(all.end(), midWordShift.wall.begin(), midWordShift.wall.end());
  all.insert(all.end(), wordEnd.wall.begin(), wordEnd.wall.end());
  std::printf("key event to finished repaint (%s, %s%s), %d accepted keys:\n",
              qPrintable(QGuiApplication::platformName()), kana ? "kana input" : "romaji",
              fingers ? ", finger guide" : "", keys);
  std::printf("  median %.3f ms, p99 %.3f ms, max %.3f ms (goals: median < 2 ms, p99 < 8 ms)\n",
              Percentile(all, 0.5), Percentile(all, 0.99),
              *std::max_element(all.begin(), all.end()));
  const auto part = [](const char* name, const Timing& t) {
    if (t.wall.empty()) return;
    std::printf(
        "  %-17s %4zu keys, median %.3f ms, p99 %.3f ms; CPU median %.4f ms (key %.4f, "
        "repaint %.4f)\n",
        name, t.wall.size(), Percentile(t.wall, 0.5), Percentile(t.wall, 0.99),
        Percentile(t.cpu, 0.5), Percentile(t.handling, 0.5), Percentile(t.repaint, 0.5));
  };
  part("in a word:", midWord);
  part("  with Shift:", midWordShift);
  part("finishing a word:", wordEnd);
  orvanta::SetProgramDir("");
  return 0;
}
