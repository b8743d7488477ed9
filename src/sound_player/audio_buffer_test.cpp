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

}  // namespace
}  // namespace sonello
