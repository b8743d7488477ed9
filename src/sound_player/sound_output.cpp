#include "sound_output.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "audio_buffer.h"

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
void Start(OutputDevice& device, const SDL_AudioSpec& wav, const WavSamples& samples,
           Uint32 length, int playTimeMs) {
  if (device.id() == 0) return;
  const Uint32 bytes = BytesToPlay(length, FrameBytes(wav), wav.freq, playTimeMs);
  // Everything is queued before the device runs, so playback needs nothing more from us.
  if (SDL_QueueAudio(device.id(), samples.get(), bytes) != 0) return;
  SDL_PauseAudioDevice(device.id(), 0);
}

}  // namespace

void PlayForTime(const std::string& soundFile, int playTimeMs) {
  const auto playTime = std::chrono::milliseconds(playTimeMs);

  SDL_AudioSpec wav{};
  Uint8* rawSamples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(soundFile.c_str(), &wav, &rawSamples, &length) == nullptr) {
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
  wav.samples = kDeviceBufferFrames;
  wav.callback = nullptr;
  OutputDevice device(wav);
  Start(device, wav, samples, length, playTimeMs);
  std::this_thread::sleep_until(Clock::now() + playTime);
}

}  // namespace sonello
