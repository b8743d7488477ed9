#include "audio_buffer.h"

#include <algorithm>

namespace sonello {

std::uint32_t BytesToPlay(std::uint32_t soundBytes, int frameBytes, int sampleRate,
                          int playTimeMs) {
  const std::int64_t frames = std::int64_t{sampleRate} * playTimeMs / 1000;
  const std::int64_t wholeFrames = soundBytes / frameBytes;
  return static_cast<std::uint32_t>(std::min(wholeFrames, frames) * frameBytes);
}

}  // namespace sonello
