#include "common/modCommon.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/file_places.h"

namespace orvanta {
namespace {

std::string& ProgramDirOverride() {
  static std::string dir;
  return dir;
}

// The target of a symbolic link, or "" when it cannot be read.
std::string ReadLink(const char* path) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = readlink(path, target.data(), target.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);  // the target may have been cut short
  }
}

std::string WorkingDir() {
  std::string dir(256, '\0');
  while (getcwd(dir.data(), dir.size()) == nullptr) {
    if (errno != ERANGE) return {};
    dir.resize(dir.size() * 2);
  }
  dir.resize(dir.find('\0'));
  return dir;
}

// Plain system calls rather than std::filesystem: this runs at every start, and the library's
// path code would be brought into memory for this one call.
std::string ExecutableDir() {
  const std::string exe = ReadLink("/proc/self/exe");
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return WorkingDir();
  return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace

std::string ProgramDir() {
  const std::string& dir = ProgramDirOverride();
  if (!dir.empty()) return dir;
  static const std::string exeDir = ExecutableDir();
  return exeDir;
}

void SetProgramDir(const std::string& dir) { ProgramDirOverride() = dir; }

std::string AppFilePath(std::string_view fileName) { return PlacePath(ProgramDir(), fileName); }

std::string WordsFilePath(int level) {
  return PlacePath(Places().wordsDir, "Words" + std::to_string(level) + ".txt");
}

std::string CsvField(int n, std::string_view text) {
  size_t start = 0;
  for (int field = 1;; ++field) {
    const size_t comma = text.find(',', start);
    if (field == n) return std::string(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
}

std::string CutAtNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

}  // namespace orvanta
