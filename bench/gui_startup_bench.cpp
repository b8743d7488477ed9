// Start-up of Orvanta on an X display: from starting the process until its main window is
// mapped, and until its first frame is on screen (the keyboard picture's frame colour appears
// in the window), with the resident memory at that moment and one second later. Needs
// DISPLAY; bench/gui_startup.sh runs it on a private Xvfb.
//   orvanta_startup_bench [PROGRAM] [RUNS]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Where the window shows the keyboard's body colour once it has painted: just inside the
// keyboard picture (at 10, 98 in the window), between the picture's edge and the first key.
constexpr int kProbeX = 8 + 2 + 1;
constexpr int kProbeY = 96 + 2 + 1;
constexpr uint32_t kBodyColor = 0x343438;  // 52, 52, 56

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double RssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

std::string WindowName(xcb_connection_t* c, xcb_window_t w) {
  auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(c, cookie, nullptr), &free);
  if (!reply) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

bool Painted(xcb_connection_t* c, xcb_window_t w) {
  auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, kProbeX, kProbeY, 1, 1, ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(
      xcb_get_image_reply(c, cookie, nullptr), &free);
  if (!reply || xcb_get_image_data_length(reply.get()) < 4) return false;
  uint32_t pixel;
  std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
  return (pixel & 0xFFFFFF) == kBodyColor;
}

struct Run {
  double mappedMs = -1, paintedMs = -1, rssMb = -1, rssLaterMb = -1;
};

Run StartOnce(xcb_connection_t* c, const std::string& program) {
  Run run;
  const Clock::time_point t0 = Clock::now();
  pid_t pid;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  // The program's own output is of no interest here.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return run;

  xcb_window_t window = XCB_WINDOW_NONE;
  const Clock::time_point deadline = t0 + std::chrono::seconds(10);
  while (window == XCB_WINDOW_NONE && Clock::now() < deadline) {
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (!e) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
      if (WindowName(c, map->window) == "Orvanta") {
        window = map->window;
        run.mappedMs = Ms(t0, Clock::now());
      }
    }
    free(e);
  }
  while (window != XCB_WINDOW_NONE && Clock::now() < deadline) {
    if (Painted(c, window)) {
      run.paintedMs = Ms(t0, Clock::now());
      run.rssMb = RssMb(pid);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run.rssLaterMb = RssMb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // Drop what the closed window left in the queue.
  while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : ORVANTA_PROGRAM;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X display (set DISPLAY, or use bench/gui_startup.sh)\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  std::vector<double> mapped, painted, rss, rssLater;
  for (int i = 0; i < runs; ++i) {
    const Run r = StartOnce(c, program);
    if (r.paintedMs < 0) {
      std::fprintf(stderr, "run %d: the window did not show\n", i + 1);
      return 1;
    }
    std::printf(
        "run %2d: mapped %6.1f ms, first frame %6.1f ms, RSS %5.1f MB (%5.1f MB 1 s later)\n",
        i + 1, r.mappedMs, r.paintedMs, r.rssMb, r.rssLaterMb);
    mapped.push_back(r.mappedMs);
    painted.push_back(r.paintedMs);
    rss.push_back(r.rssMb);
    rssLater.push_back(r.rssLaterMb);
  }
  std::printf(
      "Orvanta start-up, median of %d runs: window mapped %.1f ms, first frame %.1f ms, "
      "RSS %.1f MB then, %.1f MB 1 s later (goals: < 250 ms, < 80 MB)\n",
      runs, Median(mapped), Median(painted), Median(rss), Median(rssLater));
  xcb_disconnect(c);
  return 0;
}
