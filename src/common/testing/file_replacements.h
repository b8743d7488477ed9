// Test support: counts how often a file of a folder is replaced by a rename (a file moved onto
// its name), as the atomic writes of the game replace a file, from the watch's creation on.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace orvanta::testing {

class FileReplacements {
 public:
  FileReplacements(const std::string& folder, std::string name)
      : m_Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_Name(std::move(name)) {
    // Moves from the temporary name are watched too: the kernel folds an event into an identical
    // one just before it, and they keep the moves onto the file apart.
    inotify_add_watch(m_Fd, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~FileReplacements() { close(m_Fd); }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;

  // The replacements since the last call (or the watch's creation).
  int Count() {
    int count = 0;
    alignas(inotify_event) char buf[4096];
    for (;;) {
      const ssize_t n = read(m_Fd, buf, sizeof buf);
      if (n <= 0) return count;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buf + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && m_Name == event->name) ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int m_Fd;
  std::string m_Name;
};

}  // namespace orvanta::testing
