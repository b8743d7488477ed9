#include "audio_buffer.h"

#include <gtest/gtest.h>

namespace sonello {
namespace {

TEST(BytesToPlay, CutsALongSoundAtThePlayTimeInWholeFrames) {
  // 44.1 kHz stereo 16-bit: 4 bytes a frame; 100 ms is 4410 frames.
  EXPECT_EQ(BytesToPlay(1'000'000, 4, 44100, 100), 4410u * 4);
  // 22.05 kHz for 1 ms is 22.05 frames: only whole frames are queued.
  EXPECT_EQ(BytesToPlay(1'000'000, 2, 22050, 1), 22u * 2);
}

TEST(BytesToPlay, KeepsAShortSoundWhole) {
  EXPECT_EQ(BytesToPlay(1000, 2, 44100, 700), 1000u);
  // A ragged end (half a frame) is dropped.
  EXPECT_EQ(BytesToPlay(1001, 2, 44100, 700), 1000u);
}

TEST(BytesToPlay, LongestPlayTimeAtAHighRateDoesNotOverflow) {
  // 192 kHz for 65535 ms is 12,582,720 frames: past what 32 bits hold before the division.
  EXPECT_EQ(BytesToPlay(4'000'000'000u, 8, 192000, 65535), 12'582'720u * 8);
}

TEST(DeviceBufferFrames, LastsAtMostAnEighthOfThePlayTimeAnd46Ms) {
  struct Case {
    int rate, playTimeMs, frames;
  } cases[] = {
      {44100, 700, 2048},  // the real call: 46 ms
      {48000, 700, 2048},  // never more than 2048
      {44100, 150, 512},   // 18.75 ms allowed: 11.6 ms
      {8000, 700, 256},    // 46 ms allowed: 32 ms, not 2048 (256 ms)
      {8000, 100, 64},     // 12.5 ms allowed: 8 ms
      {8000, 1, 64},       // never fewer than 64
      {192000, 65535, 2048},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceBufferFrames(c.rate, c.playTimeMs), c.frames)
        << c.rate << " Hz, " << c.playTimeMs << " ms";
  }
}

}  // namespace
}  // namespace sonello
