#include "sound_output.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "audio_buffer.h"
#include "sound_file.h"

namespace sonello {
namespace {

using Clock = std::chrono::steady_clock;

struct WavDeleter {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};
using WavSamples = std::unique_ptr<Uint8, WavDeleter>;

// The audio subsystem, shut down again when the object goes.
class AudioSubsystem {
 public:
  AudioSubsystem() : m_Ok(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
  ~AudioSubsystem() { SDL_Quit(); }
  AudioSubsystem(const AudioSubsystem&) = delete;
  AudioSubsystem& operator=(const AudioSubsystem&) = delete;
  bool ok() const { return m_Ok; }

 private:
  bool m_Ok;
};

// An open output device, closed when the object goes: closing stops what still plays.
class OutputDevice {
 public:
  explicit OutputDevice(const SDL_AudioSpec& wav)
      : m_Id(SDL_OpenAudioDevice(nullptr, 0, &wav, nullptr, 0)) {}
  ~OutputDevice() {
    if (m_Id != 0) SDL_CloseAudioDevice(m_Id);
  }
  OutputDevice(const OutputDevice&) = delete;
  OutputDevice& operator=(const OutputDevice&) = delete;
  SDL_AudioDeviceID id() const { return m_Id; }

 private:
  SDL_AudioDeviceID m_Id;
};

int FrameBytes(const SDL_AudioSpec& wav) {
  return SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
}

// Starts the sound playing and returns at once; a device that did not open plays nothing.
void Start(OutputDevice& device, const SDL_AudioSpec& wav, const WavSamples& samples, Uint32 length,
           int playTimeMs) {
  if (device.id() == 0) return;
  const Uint32 bytes = BytesToPlay(length, FrameBytes(wav), wav.freq, playTimeMs);
  // Everything is queued before the device runs, so playback needs nothing more from us.
  if (SDL_QueueAudio(device.id(), samples.get(), bytes) != 0) return;
  SDL_PauseAudioDevice(device.id(), 0);
}

}  // namespace

void PlayForTime(const std::string& soundFile, int playTimeMs) {
  const auto playTime = std::chrono::milliseconds(playTimeMs);

  // Read here rather than by SDL, which would open a FIFO or a device and wait on it for ever.
  const std::optional<std::string> bytes = ReadSoundFile(soundFile);
  SDL_AudioSpec wav{};
  Uint8* rawSamples = nullptr;
  Uint32 length = 0;
  if (!bytes || SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())),
                               1, &wav, &rawSamples, &length) == nullptr) {
    std::this_thread::sleep_for(playTime);
    return;
  }
  const WavSamples samples(rawSamples);

  // Left to SDL, SIGINT and SIGTERM would become quit events that nothing here reads, and the
  // player could not be stopped by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const AudioSubsystem audio;
  if (!audio.ok()) {
    std::this_thread::sleep_for(playTime);
    return;
  }
  // Closing the device waits for the buffer in hand: buffers short for the play time let the
  // player end at the play time, at any sample rate.
  wav.samples = static_cast<Uint16>(DeviceBufferFrames(wav.freq, playTimeMs));
  wav.callback = nullptr;
  OutputDevice device(wav);
  Start(device, wav, samples, length, playTimeMs);
  std::this_thread::sleep_until(Clock::now() + playTime);
}

}  // namespace sonello
