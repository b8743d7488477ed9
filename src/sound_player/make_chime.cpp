// Writes the success chime: three soft bell-like tones rising C6, E6, G6, each with a quick
// attack and an exponential decay, as a 16-bit mono PCM WAV file.
// Usage: make_chime OUTPUT.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kLengthSeconds = 0.42;
// Without the fade the last tone would stop at about 2% of its level, an audible step.
constexpr double kFadeOutSeconds = 0.04;
constexpr double kPeak = 0.45;  // of full scale, about -7 dBFS

struct Tone {
  double startSeconds;
  double frequency;
  // Relative to the other tones only, as the finished mix is scaled to kPeak.
  double level;
};
constexpr Tone kTones[] = {{0.000, 1046.50, 1.0}, {0.055, 1318.51, 0.9}, {0.110, 1567.98, 0.85}};

constexpr double kAttackSeconds = 0.004;
constexpr double kDecaySeconds = 0.085;  // time constant of the fundamental
constexpr double kOvertoneLevel = 0.15;  // second harmonic, for a little brightness
constexpr double kOvertoneDecaySeconds = 0.035;

double ToneAt(const Tone& tone, double t) {
  const double local = t - tone.startSeconds;
  if (local < 0) return 0;
  // Half a cosine wave lifts the gain smoothly from 0 to 1; 2 ms into the 4 ms attack it is 0.5.
  const double attack =
      local < kAttackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * local / kAttackSeconds) : 1;
  const double phase = 2 * std::numbers::pi * tone.frequency * local;
  const double body = std::sin(phase) * std::exp(-local / kDecaySeconds);
  // Decays faster than the fundamental, so the tone starts bright and turns purer.
  const double overtone =
      kOvertoneLevel * std::sin(2 * phase) * std::exp(-local / kOvertoneDecaySeconds);
  return tone.level * attack * (body + overtone);
}

// Works in two passes, because the peak of the overlapping tones is known only once every frame is
// mixed.
std::vector<double> Chime() {
  const int frames = static_cast<int>(kLengthSeconds * kSampleRate);
  std::vector<double> out(frames);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double sum = 0;
    for (const Tone& tone : kTones) sum += ToneAt(tone, t);
    const double untilEnd = kLengthSeconds - t;
    // Mirrors the attack: the gain is 0.5 with 0.02 s left and close to 0 at the last frame.
    if (untilEnd < kFadeOutSeconds) {
      sum *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / kFadeOutSeconds);
    }
    out[i] = sum;
  }
  double peak = 0;
  for (const double v : out) peak = std::max(peak, std::abs(v));
  for (double& v : out) v *= kPeak / peak;
  return out;
}

// Appends the low `size` bytes, lowest first, whatever the host's byte order: 44100 (0xAC44) in 4
// bytes is 44 AC 00 00. A size above 4 would shift too far.
void PutLe(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Wav(const std::vector<double>& samples) {
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own 8-byte chunk header: 4 bytes of "WAVE", 24 of the format
  // chunk and 8 of the data header make 36.
  PutLe(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLe(bytes, 16, 4);
  PutLe(bytes, 1, 2);  // PCM
  PutLe(bytes, kChannels, 2);
  PutLe(bytes, kSampleRate, 4);
  PutLe(bytes, kSampleRate * kChannels * kBytesPerSample, 4);
  PutLe(bytes, kChannels * kBytesPerSample, 2);
  PutLe(bytes, 8 * kBytesPerSample, 2);
  bytes += "data";
  PutLe(bytes, dataBytes, 4);
  for (const double v : samples) {
    // Samples must lie within -1 to 1 to fit 16 bits; the chime's peak of 0.45 becomes 14745.
    const auto sample = static_cast<std::int16_t>(std::lround(v * 32767));
    PutLe(bytes, static_cast<std::uint16_t>(sample), 2);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_chime OUTPUT.wav\n", stderr);
    return 2;
  }
  const std::string wav = Wav(Chime());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
  // Flushing brings out a buffered write error before the status is chosen; a failed open also
  // ends up here.
  if (!out.flush()) {
    std::fprintf(stderr, "make_chime: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
