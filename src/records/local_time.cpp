/*
 * Turns a time into local date text through one shared strftime helper.
 */
#include "records/local_time.h"

namespace orvanta {
namespace {

std::string Format(std::time_t t, const char* format) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32] = {};
  // The longest text here, "2024-01-31 23:59:59", takes 20 bytes with its terminator.
  const size_t n = std::strftime(text, sizeof text, format, &tm);
  return std::string(text, n);
}

}  // namespace

std::string RecordTimestamp(std::time_t t) { return Format(t, "%Y-%m-%d %H:%M:%S"); }

std::string CompactTimestamp(std::time_t t) { return Format(t, "%Y%m%d%H%M%S"); }

}  // namespace orvanta
