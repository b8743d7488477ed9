// How much the player hands to the audio device, and in what pieces.
#pragma once

#include <cstdint>

namespace sonello {

// The most frames per device buffer (46 ms at 44.1 kHz). The first buffer goes to the device as
// soon as playback starts, whatever its size, so a short buffer would not make the sound start
// sooner. A power of two, which every SDL driver takes unchanged; and for 16-bit sound at least
// 4 KiB, so that SDL's disk driver (used by the tests and the start-up benchmark) writes each
// buffer through its C stdio buffer at once instead of several buffers later.
inline constexpr int kDeviceBufferFrames = 2048;
// The fewest frames per device buffer.
inline constexpr int kMinDeviceBufferFrames = 64;

// Frames per device buffer for a sound of sampleRate played for playTimeMs: the largest power
// of two that lasts no longer than an eighth of the play time, nor longer than
// kDeviceBufferFrames at 44.1 kHz; at most kDeviceBufferFrames and at least
// kMinDeviceBufferFrames. Closing the device waits for the buffer it is playing, so the player
// then ends close to the play time at any sample rate; the real call, OK.wav at 44.1 kHz for
// 700 ms, gets kDeviceBufferFrames.
int DeviceBufferFrames(int sampleRate, int playTimeMs);

// The bytes of a sound to queue for a play time: the whole sound when it is shorter, otherwise
// its first playTimeMs milliseconds, in whole frames.
std::uint32_t BytesToPlay(std::uint32_t soundBytes, int frameBytes, int sampleRate, int playTimeMs);

}  // namespace sonello
