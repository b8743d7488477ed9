// Playing one sound file on the default audio device for a fixed time.
#pragma once

#include <string>

namespace sonello {

// Plays the WAV file for playTimeMs milliseconds, then stops it and frees the device. A sound
// that is shorter ends by itself and the call still waits out the play time. A file that is
// missing or cannot be decoded, or audio that cannot start, plays nothing; the call waits the
// play time all the same and reports nothing.
void PlayForTime(const std::string& soundFile, int playTimeMs);

}  // namespace sonello
