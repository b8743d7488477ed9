/*
 * Works out, in integer arithmetic, how many bytes of a sound to queue and how large each device
 * buffer is.
 */
#include "audio_buffer.h"

#include <algorithm>

namespace sonello {

std::uint32_t BytesToPlay(std::uint32_t soundBytes, int frameBytes, int sampleRate,
                          int playTimeMs) {
  const std::int64_t frames = std::int64_t{sampleRate} * playTimeMs / 1000;
  // Division drops a partial frame: 1001 bytes at 2 per frame give 500.
  const std::int64_t wholeFrames = soundBytes / frameBytes;
  return static_cast<std::uint32_t>(std::min(wholeFrames, frames) * frameBytes);
}

int DeviceBufferFrames(int sampleRate, int playTimeMs) {
  // Frames for an eighth of the play time, and for kDeviceBufferFrames' time at 44.1 kHz.
  const std::int64_t eighth = std::int64_t{sampleRate} * playTimeMs / 8000;
  const std::int64_t atMost = std::int64_t{sampleRate} * kDeviceBufferFrames / 44100;
  const std::int64_t limit = std::min<std::int64_t>({eighth, atMost, kDeviceBufferFrames});
  // For 8000 Hz and 700 ms the limit is 371, so 64 doubles to 256 and stops.
  int frames = kMinDeviceBufferFrames;
  while (frames * 2 <= limit) frames *= 2;
  return frames;
}

}  // namespace sonello
