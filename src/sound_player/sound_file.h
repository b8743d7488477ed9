// Reading the sound file into memory before it is decoded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sonello {

// The most a sound file may hold: far more than a sound of the longest play time needs.
inline constexpr std::size_t kMaxSoundFileBytes = std::size_t{64} << 20;

// The bytes of the file, or nothing when it is missing or unreadable, when it is no regular
// file (a FIFO, a device or a folder: nothing is read from them and nothing waits), or when it
// holds more than maxBytes.
std::optional<std::string> ReadSoundFile(const std::string& path,
                                         std::size_t maxBytes = kMaxSoundFileBytes);

}  // namespace sonello
