/*
 * Packs ascending key times into bytes as distances and unpacks them by adding the distances up
 * again. A set high bit means that more bytes of the same number follow.
 */
#include "records/key_times.h"

#include <algorithm>
#include <limits>

namespace orvanta {

std::string EncodeKeyTimes(const std::vector<int32_t>& offsetsMs) {
  std::string bytes;
  bytes.reserve(offsetsMs.size() * 2);
  int32_t before = 0;
  for (const int32_t at : offsetsMs) {
    // Offsets 100, 90, 130 are stored as 100, 0, 30 and read back as 100, 100, 130.
    uint32_t distance = static_cast<uint32_t>(std::max(at - before, 0));
    before = std::max(at, before);
    while (distance >= 0x80) {
      // Low seven bits go first: 300 becomes AC 02.
      bytes += static_cast<char>((distance & 0x7F) | 0x80);
      distance >>= 7;
    }
    bytes += static_cast<char>(distance);
  }
  return bytes;
}

std::optional<std::vector<int32_t>> DecodeKeyTimes(std::string_view bytes) {
  std::vector<int32_t> offsets;
  int64_t at = 0;
  uint64_t distance = 0;
  int shift = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Five bytes are the limit; a sixth is refused before its shift.
    if (shift > 28) return std::nullopt;
    distance |= uint64_t{byte & 0x7Fu} << shift;
    if (byte & 0x80) {
      shift += 7;
      continue;
    }
    at += static_cast<int64_t>(distance);
    if (at > std::numeric_limits<int32_t>::max()) return std::nullopt;
    offsets.push_back(static_cast<int32_t>(at));
    distance = 0;
    shift = 0;
  }
  if (shift != 0) return std::nullopt;  // cut off inside a number
  return offsets;
}

}  // namespace orvanta
