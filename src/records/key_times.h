// The times of a game's accepted keys, kept compactly: each key's distance from the one before
// (the first from the start), in milliseconds, as an unsigned base-128 number of one byte for
// under 128 ms and two for under 16 s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Offsets from the start, in order; one before the one ahead of it counts as no distance.
std::string EncodeKeyTimes(const std::vector<int32_t>& offsetsMs);
// Nothing when the bytes are not such a list.
std::optional<std::vector<int32_t>> DecodeKeyTimes(std::string_view bytes);

}  // namespace orvanta
