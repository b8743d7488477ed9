// Measures windows from outside, through the X server, the way a player meets them. Two
// figures, each taken on several programs in turn within one run so that they share the
// machine's load:
//
//   window_probe startup [--runs N] PROGRAM...
//     Starts each program in turn, N times each (after one untimed warm-up start of each), and
//     gives the median time from starting the process until its window is mapped and until its
//     first frame is on screen, the CPU time the program had used by mapping and by its first
//     frame (all threads, from schedstat), and its memory 2 s after mapping: the resident set
//     (VmRSS) and what of it the program itself costs the system (Pss, Private_Dirty and
//     Anonymous, from smaps_rollup).
//
//   window_probe keys [--rounds R] [--keys K] PROGRAM...
//     Starts each program in turn, R times each; in every start it sends K keys (after a few
//     untimed ones) through the XTest extension, and times each key until the pixels of the
//     watched area change: the X server reports each drawing into the window (the DAMAGE
//     extension) as it lands, and the probe then reads the area to see whether it changed.
//     Gives median and p95 over all keys.
//
// A PROGRAM is "--program NAME PATH" followed by its options:
//   --painted "X,Y=RRGGBB;..."  pixels (window coordinates) that hold these colours once the
//                               first frame is painted
//   --watch X,Y,W,H             the area whose pixels a key changes (keys)
//   --start TEXT                keys sent once the window shows, before the measured keys
//   --type TEXT                 the keys to send, over and over (keys)
//
// The first program is the reference: the others are also given as its multiples. Needs
// DISPLAY; bench/gui_startup.sh and bench/gui_keys.sh run it on a private Xvfb.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "percentiles.h"

namespace {

using orvanta::bench::Median;
using orvanta::bench::Percentile;

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::microseconds(200);

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &free);
}

struct Pixel {
  int x = 0, y = 0;
  uint32_t rgb = 0;
};

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Program {
  std::string name, path;
  std::vector<Pixel> painted;
  std::optional<Area> watch;
  std::string start, type;
};

// Thrown out to main, so that the programs started so far are ended on the way.
[[noreturn]] void Fail(const std::string& text) { throw std::runtime_error(text); }

// "X,Y=RRGGBB;X,Y=RRGGBB"
std::vector<Pixel> ParsePixels(const std::string& text) {
  std::vector<Pixel> pixels;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(pos, end - pos);
    Pixel p;
    unsigned rgb = 0;
    if (std::sscanf(item.c_str(), "%d,%d=%x", &p.x, &p.y, &rgb) != 3) {
      Fail("bad pixel \"" + item + "\" (want X,Y=RRGGBB)");
    }
    p.rgb = rgb;
    pixels.push_back(p);
    pos = end + 1;
  }
  return pixels;
}

Area ParseArea(const std::string& text) {
  Area a;
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &a.x, &a.y, &a.w, &a.h) != 4 || a.w <= 0 ||
      a.h <= 0) {
    Fail("bad area \"" + text + "\" (want X,Y,W,H)");
  }
  return a;
}

// The memory of a process, in MB. VmRSS counts every page it has mapped in, the shared
// libraries and fonts too; those clean file pages are shared with other programs or dropped
// under pressure. Pss splits each shared page among the processes that map it; Private_Dirty
// is what the process alone has written (heap, stacks, relocated data) and cannot be dropped
// without swap; Anonymous is the memory that is backed by no file.
struct Memory {
  double rss = -1, pss = -1, privateDirty = -1, anonymous = -1;
};

// The value of a "Name:   1234 kB" line, in MB.
std::optional<double> KbLine(const std::string& line, const char* name) {
  const size_t n = std::strlen(name);
  if (line.compare(0, n, name) != 0 || line.size() <= n || line[n] != ':') return std::nullopt;
  return std::atof(line.c_str() + n + 1) / 1024.0;
}

Memory MemoryOf(pid_t pid) {
  Memory m;
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream status(proc + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (const auto v = KbLine(line, "VmRSS")) m.rss = *v;
  }
  std::ifstream rollup(proc + "/smaps_rollup");
  while (std::getline(rollup, line)) {
    if (const auto v = KbLine(line, "Pss")) m.pss = *v;
    if (const auto v = KbLine(line, "Private_Dirty")) m.privateDirty = *v;
    if (const auto v = KbLine(line, "Anonymous")) m.anonymous = *v;
  }
  return m;
}

// The time the process has spent on a CPU so far, all its threads together. Unlike the wall
// clock it hardly depends on what else the machine is doing.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double onCpu = 0;
    if (schedstat >> onCpu) ns += onCpu;
  }
  return ns / 1e6;
}

class Display {
 public:
  Display() : m_C(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(m_C)) Fail("no X display (set DISPLAY, or use the bench scripts)");
    m_Root = xcb_setup_roots_iterator(xcb_get_setup(m_C)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_C, m_Root, XCB_CW_EVENT_MASK, &mask);
    m_PidAtom = InternAtom("_NET_WM_PID");
    LoadKeyboardMap();
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_C, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    m_DamageNotify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    free(xcb_damage_query_version_reply(m_C, xcb_damage_query_version(m_C, 1, 1), nullptr));
    xcb_flush(m_C);
  }
  ~Display() { xcb_disconnect(m_C); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The top-level window of the process, once it is mapped; none when the deadline passes.
  xcb_window_t WaitForMap(pid_t pid, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      xcb_generic_event_t* e = xcb_poll_for_event(m_C);
      if (!e) {
        if (xcb_connection_has_error(m_C)) Fail("lost the X display");
        std::this_thread::sleep_for(kPollInterval);
        continue;
      }
      xcb_window_t window = XCB_WINDOW_NONE;
      if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (WindowPid(map->window) == static_cast<uint32_t>(pid)) window = map->window;
      }
      free(e);
      if (window != XCB_WINDOW_NONE) return window;
    }
    return XCB_WINDOW_NONE;
  }

  // From now on the server reports every rectangle drawn into the window.
  void WatchDrawing(xcb_window_t w) {
    xcb_damage_create(m_C, xcb_generate_id(m_C), w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_C);
  }

  // Waits until a drawing into the area of the watched window has landed; false when the
  // deadline passes first. Sleeps meanwhile, so that it takes no CPU from the window's program
  // or the server.
  bool WaitForDrawing(const Area& a, Clock::time_point deadline) {
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(m_C)) {
        const bool hit = Hits(e, a);
        free(e);
        if (hit) return true;
      }
      if (xcb_connection_has_error(m_C)) Fail("lost the X display");
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd fd{xcb_get_file_descriptor(m_C), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left));
    }
  }

  // Whether a drawing into the area came in with the last reply: the server answers a request
  // only after the drawings it took before it have been reported.
  bool DrewMeanwhile(const Area& a) {
    bool hit = false;
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(m_C)) {
      hit = Hits(e, a) || hit;
      free(e);
    }
    return hit;
  }

  void DropEvents() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_C)) free(e);
  }

  std::optional<uint32_t> PixelAt(xcb_window_t w, int x, int y) {
    auto reply = Own(xcb_get_image_reply(
        m_C,
        xcb_get_image(m_C, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 1, 1, ~0u),
        nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < 4) return std::nullopt;
    uint32_t pixel;
    std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
    return pixel & 0xFFFFFF;
  }

  bool Shows(xcb_window_t w, const std::vector<Pixel>& pixels) {
    for (const Pixel& p : pixels) {
      if (PixelAt(w, p.x, p.y) != p.rgb) return false;
    }
    return true;
  }

  std::vector<uint8_t> Image(xcb_window_t w, const Area& a) {
    auto reply = Own(xcb_get_image_reply(
        m_C,
        xcb_get_image(m_C, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<int16_t>(a.x),
                      static_cast<int16_t>(a.y), static_cast<uint16_t>(a.w),
                      static_cast<uint16_t>(a.h), ~0u),
        nullptr));
    if (!reply) return {};
    const uint8_t* data = xcb_get_image_data(reply.get());
    return std::vector<uint8_t>(data, data + xcb_get_image_data_length(reply.get()));
  }

  // Gives the window the keyboard focus, as a window manager would on a click.
  void Focus(xcb_window_t w) {
    xcb_warp_pointer(m_C, XCB_WINDOW_NONE, w, 0, 0, 0, 0, 20, 20);
    xcb_set_input_focus(m_C, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    xcb_flush(m_C);
  }

  struct Key {
    xcb_keycode_t code = 0;
    bool shift = false;
  };

  Key KeyFor(char ch) const {
    const uint32_t sym = ch == '\n' ? 0xff0d : static_cast<unsigned char>(ch);
    for (size_t i = 0; i < m_Syms.size(); ++i) {
      const size_t column = i % m_PerCode;
      if (m_Syms[i] == sym && column < 2) {
        return {static_cast<xcb_keycode_t>(m_MinCode + i / m_PerCode), column == 1};
      }
    }
    Fail(std::string("no key types '") + ch + "'");
  }

  void Press(const Key& key) {
    if (key.shift) Fake(XCB_KEY_PRESS, m_ShiftCode);
    Fake(XCB_KEY_PRESS, key.code);
    xcb_flush(m_C);
  }

  void Release(const Key& key) {
    Fake(XCB_KEY_RELEASE, key.code);
    if (key.shift) Fake(XCB_KEY_RELEASE, m_ShiftCode);
    xcb_flush(m_C);
  }

 private:
  bool Hits(const xcb_generic_event_t* e, const Area& a) const {
    if ((e->response_type & 0x7F) != m_DamageNotify) return false;
    const xcb_rectangle_t& r = reinterpret_cast<const xcb_damage_notify_event_t*>(e)->area;
    return r.x < a.x + a.w && a.x < r.x + r.width && r.y < a.y + a.h && a.y < r.y + r.height;
  }

  xcb_atom_t InternAtom(const char* name) {
    auto reply = Own(xcb_intern_atom_reply(
        m_C, xcb_intern_atom(m_C, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply) Fail(std::string("no atom ") + name);
    return reply->atom;
  }

  uint32_t WindowPid(xcb_window_t w) {
    auto reply = Own(xcb_get_property_reply(
        m_C, xcb_get_property(m_C, 0, w, m_PidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
    uint32_t pid;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), 4);
    return pid;
  }

  void LoadKeyboardMap() {
    const xcb_setup_t* setup = xcb_get_setup(m_C);
    m_MinCode = setup->min_keycode;
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    auto reply = Own(xcb_get_keyboard_mapping_reply(
        m_C, xcb_get_keyboard_mapping(m_C, m_MinCode, count), nullptr));
    if (!reply) Fail("no keyboard map");
    m_PerCode = reply->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    m_Syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    for (size_t i = 0; i < m_Syms.size(); ++i) {
      if (m_Syms[i] == 0xffe1) {  // Shift_L
        m_ShiftCode = static_cast<xcb_keycode_t>(m_MinCode + i / m_PerCode);
        break;
      }
    }
  }

  void Fake(uint8_t type, xcb_keycode_t code) {
    xcb_test_fake_input(m_C, type, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  }

  xcb_connection_t* m_C;
  xcb_window_t m_Root = XCB_WINDOW_NONE;
  xcb_atom_t m_PidAtom = XCB_ATOM_NONE;
  xcb_keycode_t m_MinCode = 0, m_ShiftCode = 0;
  size_t m_PerCode = 1;
  std::vector<xcb_keysym_t> m_Syms;
  uint8_t m_DamageNotify = 0;
};

// One started program; ended when it goes out of scope.
class Process {
 public:
  explicit Process(const std::string& path) {
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    // The program's own output is of no interest here.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&m_Pid, path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) Fail("cannot start " + path + ": " + std::strerror(error));
  }
  ~Process() {
    kill(m_Pid, SIGTERM);
    waitpid(m_Pid, nullptr, 0);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  pid_t pid() const { return m_Pid; }

 private:
  pid_t m_Pid = 0;
};

struct Shown {
  xcb_window_t window = XCB_WINDOW_NONE;
  double mappedMs = -1, paintedMs = -1;
  double mappedCpuMs = -1, paintedCpuMs = -1;  // CPU time of the program by then
};

// Waits for the program's window to be mapped and then for its first frame.
Shown WaitUntilShown(Display& display, const Process& process, const Program& program,
                     Clock::time_point t0) {
  Shown shown;
  const Clock::time_point deadline = t0 + std::chrono::seconds(20);
  shown.window = display.WaitForMap(process.pid(), deadline);
  if (shown.window == XCB_WINDOW_NONE) Fail(program.name + ": no window was mapped");
  shown.mappedMs = Ms(t0, Clock::now());
  shown.mappedCpuMs = CpuMs(process.pid());
  while (Clock::now() < deadline) {
    if (display.Shows(shown.window, program.painted)) {
      shown.paintedMs = Ms(t0, Clock::now());
      shown.paintedCpuMs = CpuMs(process.pid());
      return shown;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  Fail(program.name + ": the window was mapped but its first frame never showed");
}

void Type(Display& display, const std::string& text) {
  for (const char ch : text) {
    const Display::Key key = display.KeyFor(ch);
    display.Press(key);
    display.Release(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

struct StartFigures {
  std::vector<double> mapped, painted, mappedCpu, paintedCpu;
  std::vector<double> rss, pss, privateDirty, anonymous;
};

void StartOnce(Display& display, const Program& program, StartFigures* figures) {
  const Clock::time_point t0 = Clock::now();
  Process process(program.path);
  const Shown shown = WaitUntilShown(display, process, program, t0);
  std::this_thread::sleep_until(
      t0 + std::chrono::duration_cast<Clock::duration>(
               std::chrono::duration<double, std::milli>(shown.mappedMs + 2000)));
  const Memory memory = MemoryOf(process.pid());
  if (figures) {
    figures->mapped.push_back(shown.mappedMs);
    figures->painted.push_back(shown.paintedMs);
    figures->mappedCpu.push_back(shown.mappedCpuMs);
    figures->paintedCpu.push_back(shown.paintedCpuMs);
    figures->rss.push_back(memory.rss);
    figures->pss.push_back(memory.pss);
    figures->privateDirty.push_back(memory.privateDirty);
    figures->anonymous.push_back(memory.anonymous);
    std::printf(
        "  %-28s mapped %6.1f ms, first frame %6.1f ms; CPU %5.1f / %5.1f ms; RSS %5.1f, "
        "Pss %5.1f, Private_Dirty %5.2f, Anonymous %5.2f MB\n",
        program.name.c_str(), shown.mappedMs, shown.paintedMs, shown.mappedCpuMs,
        shown.paintedCpuMs, memory.rss, memory.pss, memory.privateDirty, memory.anonymous);
    std::fflush(stdout);
  }
}

int Startup(Display& display, const std::vector<Program>& programs, int runs) {
  std::printf("start-up, %d runs of each program, taken in turn (after one warm-up start):\n",
              runs);
  for (const Program& p : programs) StartOnce(display, p, nullptr);
  std::vector<StartFigures> figures(programs.size());
  for (int run = 0; run < runs; ++run) {
    for (size_t i = 0; i < programs.size(); ++i) {
      StartOnce(display, programs[i], &figures[i]);
      display.DropEvents();
    }
  }
  std::printf("\nmedians over %d runs (CPU: the program's time on a CPU by then):\n", runs);
  std::printf("  %-28s %11s %11s %11s %11s\n", "", "mapped", "first frame", "CPU mapped",
              "CPU frame");
  for (size_t i = 0; i < programs.size(); ++i) {
    const StartFigures& f = figures[i];
    std::printf("  %-28s %8.1f ms %8.1f ms %8.1f ms %8.1f ms\n", programs[i].name.c_str(),
                Median(f.mapped), Median(f.painted), Median(f.mappedCpu), Median(f.paintedCpu));
  }
  const StartFigures& ref = figures[0];
  for (size_t i = 1; i < programs.size(); ++i) {
    const StartFigures& f = figures[i];
    const std::string label = programs[i].name + " / " + programs[0].name;
    std::printf("  %-28s %10.2fx %10.2fx %10.2fx %10.2fx\n", label.c_str(),
                Median(f.mapped) / Median(ref.mapped), Median(f.painted) / Median(ref.painted),
                Median(f.mappedCpu) / Median(ref.mappedCpu),
                Median(f.paintedCpu) / Median(ref.paintedCpu));
  }

  // Memory: each figure of the others also as a multiple of the reference's and as the
  // difference from it.
  const auto columns = [](const StartFigures& f) {
    return std::array<const std::vector<double>*, 4>{&f.rss, &f.pss, &f.privateDirty, &f.anonymous};
  };
  std::printf("\nmemory 2 s after mapping, medians over %d runs, MB:\n", runs);
  std::printf("  %-28s %18s %18s %18s %18s\n", "", "VmRSS", "Pss", "Private_Dirty", "Anonymous");
  for (size_t i = 0; i < programs.size(); ++i) {
    std::printf("  %-28s", programs[i].name.c_str());
    for (const std::vector<double>* v : columns(figures[i])) std::printf(" %18.2f", Median(*v));
    std::printf("\n");
  }
  for (size_t i = 1; i < programs.size(); ++i) {
    const std::string label = programs[i].name + " / " + programs[0].name;
    std::printf("  %-28s", label.c_str());
    const auto mine = columns(figures[i]);
    const auto theirs = columns(ref);
    for (size_t c = 0; c < mine.size(); ++c) {
      const double a = Median(*mine[c]);
      const double b = Median(*theirs[c]);
      std::printf("  %6.2fx (%+6.2f)", a / b, a - b);
    }
    std::printf("\n");
  }
  return 0;
}

// Sends keys to one start of the program; adds the time until each key showed.
void KeysOnce(Display& display, const Program& program, int keys, std::vector<double>* ms) {
  constexpr int kWarmUp = 5;
  const Clock::time_point t0 = Clock::now();
  Process process(program.path);
  const Shown shown = WaitUntilShown(display, process, program, t0);
  display.Focus(shown.window);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Type(display, program.start);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Area area = *program.watch;
  int missed = 0;
  display.WatchDrawing(shown.window);
  for (int i = 0; i < kWarmUp + keys; ++i) {
    const Display::Key key =
        display.KeyFor(program.type[static_cast<size_t>(i) % program.type.size()]);
    const std::vector<uint8_t> before = display.Image(shown.window, area);
    display.DropEvents();
    const Clock::time_point pressed = Clock::now();
    display.Press(key);
    // A drawing may leave the area as it was (a repaint of the same pixels): the key has shown
    // once a drawing has changed them.
    std::optional<double> took;
    while (display.WaitForDrawing(area, pressed + std::chrono::seconds(1))) {
      double drawn = Ms(pressed, Clock::now());
      const bool changed = display.Image(shown.window, area) != before;
      if (display.DrewMeanwhile(area)) drawn = Ms(pressed, Clock::now());
      if (changed) {
        took = drawn;
        break;
      }
    }
    display.Release(key);
    if (!took) {
      if (++missed > 3) Fail(program.name + ": keys do not change the watched area");
    } else if (i >= kWarmUp) {
      ms->push_back(*took);
    }
    // Lets the key's repaint finish, and keeps keys apart as a typist does.
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  display.DropEvents();
}

int Keys(Display& display, const std::vector<Program>& programs, int rounds, int keys) {
  std::printf("key to screen, %d rounds of %d keys for each program, taken in turn:\n", rounds,
              keys);
  std::vector<std::vector<double>> ms(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < programs.size(); ++i) {
      const size_t before = ms[i].size();
      KeysOnce(display, programs[i], keys, &ms[i]);
      const std::vector<double> these(ms[i].begin() + static_cast<long>(before), ms[i].end());
      std::printf("  %-36s median %6.3f ms, p95 %6.3f ms\n", programs[i].name.c_str(),
                  Percentile(these, 0.5), Percentile(these, 0.95));
      std::fflush(stdout);
    }
  }
  std::printf("\nover all rounds:\n");
  std::printf("  %-36s %6s %10s %10s\n", "", "keys", "median", "p95");
  for (size_t i = 0; i < programs.size(); ++i) {
    std::printf("  %-36s %6zu %7.3f ms %7.3f ms\n", programs[i].name.c_str(), ms[i].size(),
                Percentile(ms[i], 0.5), Percentile(ms[i], 0.95));
  }
  for (size_t i = 1; i < programs.size(); ++i) {
    const std::string label = programs[i].name + " / " + programs[0].name;
    std::printf("  %-36s %6s %9.2fx %9.2fx\n", label.c_str(), "",
                Percentile(ms[i], 0.5) / Percentile(ms[0], 0.5),
                Percentile(ms[i], 0.95) / Percentile(ms[0], 0.95));
  }
  return 0;
}

void Usage() {
  std::fprintf(stderr,
               "usage: window_probe startup [--runs N] PROGRAM...\n"
               "       window_probe keys [--rounds R] [--keys K] PROGRAM...\n"
               "PROGRAM: --program NAME PATH [--painted \"X,Y=RRGGBB;...\"] [--watch X,Y,W,H]\n"
               "         [--start TEXT] [--type TEXT]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Usage();
  const std::string mode = argv[1];
  if (mode != "startup" && mode != "keys") Usage();
  int runs = 10, rounds = 5, keys = 40;
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    auto current = [&]() -> Program& {
      if (programs.empty()) Usage();
      return programs.back();
    };
    if (arg == "--runs") {
      runs = std::max(1, std::atoi(value().c_str()));
    } else if (arg == "--rounds") {
      rounds = std::max(1, std::atoi(value().c_str()));
    } else if (arg == "--keys") {
      keys = std::max(1, std::atoi(value().c_str()));
    } else if (arg == "--program") {
      Program p;
      p.name = value();
      p.path = value();
      programs.push_back(p);
    } else if (arg == "--painted") {
      current().painted = ParsePixels(value());
    } else if (arg == "--watch") {
      current().watch = ParseArea(value());
    } else if (arg == "--start") {
      current().start = value();
    } else if (arg == "--type") {
      current().type = value();
    } else {
      Usage();
    }
  }
  if (programs.empty()) Usage();
  try {
    for (const Program& p : programs) {
      if (p.painted.empty()) Fail(p.name + ": --painted is needed to see the first frame");
      if (mode == "keys" && (!p.watch || p.type.empty())) {
        Fail(p.name + ": --watch and --type are needed to send keys");
      }
    }
    Display display;
    return mode == "startup" ? Startup(display, programs, runs)
                             : Keys(display, programs, rounds, keys);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_probe: %s\n", e.what());
    return 2;
  }
}
