/*
 * Builds the program's file paths by joining a name to the program folder, which an override can
 * replace, or to the words folder of Places(), and adds two small text helpers.
 */
#include "common/modCommon.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/file_places.h"
#include "common/program_files.h"

namespace orvanta {
namespace {

std::string& ProgramDirOverride() {
  static std::string dir;
  return dir;
}

std::string ExecutableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

}  // namespace

std::string ProgramDir() {
  const std::string& dir = ProgramDirOverride();
  if (!dir.empty()) return dir;
  // Looked up once, on the first call without an override; clearing an override later returns to
  // this value.
  static const std::string exeDir = ExecutableDir();
  return exeDir;
}

void SetProgramDir(const std::string& dir) { ProgramDirOverride() = dir; }

std::string AppFilePath(std::string_view fileName) { return PlacePath(ProgramDir(), fileName); }

std::string WordsFileName(int level) {
  return kWordsFilePrefix + std::to_string(level) + kWordsFileSuffix;
}

std::string WordsFilePath(int level) { return PlacePath(Places().wordsDir, WordsFileName(level)); }

std::string CsvField(int n, std::string_view text) {
  size_t start = 0;
  for (int field = 1;; ++field) {
    const size_t comma = text.find(',', start);
    // In the last field comma is npos, and substr cuts the oversized count at the end of the text:
    // field 2 of "a,b" starts at 2 and gives "b".
    if (field == n) return std::string(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
}

std::string CutAtNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

}  // namespace orvanta
