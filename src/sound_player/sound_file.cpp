#include "sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace sonello {

std::optional<std::string> ReadSoundFile(const std::string& path, std::size_t maxBytes) {
  // Turned away before opening when it is no regular file; and opening does not wait (for a
  // FIFO without a writer, say) should the file change in between.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::uintmax_t>(st.st_size) <= maxBytes) {
    bytes.emplace();
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0 && errno == EINTR) continue;
      // An error, or a file that grew past the limit while it was read.
      if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > maxBytes) {
        bytes.reset();
        break;
      }
      bytes->append(buf, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return bytes;
}

}  // namespace sonello
