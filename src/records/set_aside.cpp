#include "records/set_aside.h"

#include <filesystem>
#include <system_error>

#include "records/local_time.h"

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

constexpr const char* kForeignMark = ".foreign-";

}  // namespace

std::string SetAsideFile(const std::string& path, SetAsideReason reason, std::time_t now,
                         std::string& error) {
  const std::string base = path + (reason == SetAsideReason::Foreign ? kForeignMark : ".corrupt-") +
                           CompactTimestamp(now);
  std::string aside = base;
  for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = "cannot rename " + path + ": " + ec.message();
    return {};
  }
  for (const char* suffix : kCompanions) {
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, aside + suffix, ec);
    if (ec) {
      // The damaged file has moved, but a journal left behind would be replayed into the new
      // database: refuse to start one.
      error = "cannot rename " + path + suffix + ": " + ec.message();
      return {};
    }
  }
  return aside;
}

std::string SetAsideText(const std::string& asideName) {
  const std::string name = fs::path(asideName).filename().string();
  const char* why = name.find(kForeignMark) != std::string::npos
                        ? "記録ファイルがこのプログラムのものではなかったため"
                        : "記録ファイルが壊れていたため";
  return std::string(why) + "、次の名前で残し、新しい記録ファイルを作りました。\r\n" + asideName;
}

}  // namespace orvanta
