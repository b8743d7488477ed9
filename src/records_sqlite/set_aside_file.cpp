#include "records_sqlite/set_aside_file.h"

#include <filesystem>
#include <system_error>

#include "common/system_error_text.h"
#include "records/local_time.h"
#include "records/set_aside.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// SQLite keeps these beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool Taken(const std::string& name) {
  std::error_code ec;
  if (fs::exists(name, ec)) return true;
  for (const char* suffix : kCompanions) {
    if (fs::exists(name + suffix, ec)) return true;
  }
  return false;
}

}  // namespace

std::string SetAsideFile(const std::string& path, SetAsideReason reason, std::time_t now,
                         std::string& error) {
  const std::string base = path +
                           (reason == SetAsideReason::Foreign ? kForeignMark : kCorruptMark) +
                           CompactTimestamp(now);
  std::string aside = base;
  for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = path + ": 名前を変えられません (" + SystemErrorText(ec) + ")";
    return {};
  }
  for (const char* suffix : kCompanions) {
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, aside + suffix, ec);
    if (ec) {
      // The damaged file has moved, but a journal left behind would be replayed into the new
      // database: refuse to start one.
      error = path + suffix + ": 名前を変えられません (" + SystemErrorText(ec) + ")";
      return {};
    }
  }
  return aside;
}

}  // namespace orvanta
