// Runs the built Sonello as its own process under SDL's disk audio driver, which writes every
// buffer the device plays to a file instead of a sound card.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio_buffer.h"

namespace sonello {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Samples = std::vector<std::int16_t>;

// Longer than any run here may take, even on a slow machine; only catches a hang.
constexpr auto kHangGuard = std::chrono::seconds(20);

struct RunResult {
  bool ended = false;
  int exitStatus = -1;
  std::string errorText;
  milliseconds elapsed{};
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample frames of a file written by the disk driver for a 16-bit mono device.
Samples ReadSamples(const fs::path& file) {
  const std::string bytes = ReadText(file);
  Samples samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto lo = static_cast<unsigned char>(bytes[2 * i]);
    const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
    samples[i] = static_cast<std::int16_t>(lo | (hi << 8));
  }
  return samples;
}

struct Chime {
  int rate = 0;
  Samples samples;
};

Chime LoadChime() {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  Chime chime;
  if (SDL_LoadWAV(OK_WAV_PATH, &wav, &data, &length) == nullptr) {
    ADD_FAILURE() << "cannot load " << OK_WAV_PATH << ": " << SDL_GetError();
    return chime;
  }
  EXPECT_EQ(wav.format, AUDIO_S16LSB);
  EXPECT_EQ(wav.channels, 1);
  chime.rate = wav.freq;
  chime.samples.resize(length / 2);
  std::copy_n(data, chime.samples.size() * 2, reinterpret_cast<Uint8*>(chime.samples.data()));
  SDL_FreeWAV(data);
  return chime;
}

std::size_t LeadingZeros(const Samples& samples) {
  const auto first = std::find_if(samples.begin(), samples.end(), [](auto s) { return s != 0; });
  return static_cast<std::size_t>(first - samples.begin());
}

bool AllZero(Samples::const_iterator begin, Samples::const_iterator end) {
  return std::all_of(begin, end, [](auto s) { return s == 0; });
}

class SonelloProcess : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sonello_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path AudioFile() const { return dir_ / "device.raw"; }
  std::vector<std::string> DiskDriver() const {
    return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + AudioFile().string()};
  }

  // Starts Sonello with the arguments and exactly the given environment, in the program folder
  // (where OK.wav lies), and waits for it to end.
  RunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    const fs::path errorFile = dir_ / "stderr.txt";
    const std::string programDir = fs::path(OK_WAV_PATH).parent_path().string();
    std::vector<std::string> argStrings{SONELLO_PATH};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = env;
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&actions, programDir.c_str());

    RunResult result;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, SONELLO_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
      ADD_FAILURE() << "cannot start " << SONELLO_PATH;
      return result;
    }
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Clock::now() - start > kHangGuard) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return result;
      }
      std::this_thread::sleep_for(milliseconds(2));
    }
    result.elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    result.ended = true;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.errorText = ReadText(errorFile);
    return result;
  }

  fs::path dir_;
};

// The real call "OK.wav 700" (with ignored extra arguments), and a play time that cuts the
// chime short.
class PlaysTheChime : public SonelloProcess, public testing::WithParamInterface<int> {};

TEST_P(PlaysTheChime, ThenSilenceUntilThePlayTimeIsOver) {
  const int playTimeMs = GetParam();
  const Chime chime = LoadChime();
  ASSERT_FALSE(chime.samples.empty());

  const RunResult run = Run({"OK.wav", std::to_string(playTimeMs), "ignored", "too"}, DiskDriver());
  ASSERT_TRUE(run.ended) << "Sonello hung";
  EXPECT_EQ(run.exitStatus, 0) << run.errorText;

  // Leading silence of the device cannot be told from the chime's own leading zeros, so both
  // are skipped, and the chime is compared from its first sound on.
  const Samples out = ReadSamples(AudioFile());
  const std::size_t outStart = LeadingZeros(out);
  ASSERT_LT(outStart, out.size()) << "nothing but silence was played";
  const std::size_t chimeStart = LeadingZeros(chime.samples);
  const std::size_t playFrames = static_cast<std::size_t>(chime.rate) * playTimeMs / 1000;
  const std::size_t chimeEnd = std::min(chime.samples.size(), playFrames);
  const Samples expected(chime.samples.begin() + static_cast<std::ptrdiff_t>(chimeStart),
                         chime.samples.begin() + static_cast<std::ptrdiff_t>(chimeEnd));
  const Samples played(out.begin() + static_cast<std::ptrdiff_t>(outStart), out.end());

  // The device may close before the last piece of a chime cut at the play time goes out, so
  // the played sound is compared as far as it goes; the length check below bounds the rest.
  const auto compared = static_cast<std::ptrdiff_t>(std::min(played.size(), expected.size()));
  const auto mismatch =
      std::mismatch(expected.begin(), expected.begin() + compared, played.begin());
  EXPECT_EQ(mismatch.first, expected.begin() + compared)
      << "played samples differ from the chime at frame " << (mismatch.first - expected.begin());
  EXPECT_TRUE(AllZero(played.begin() + compared, played.end()))
      << "something other than silence followed the chime";

  // The device ran from the start of playback to its close after the play time, writing whole
  // buffers: one more than the play time holds at most. A leading silent buffer, when the
  // device's first one went out before playback started, is part of that time. The disk driver
  // paces itself by sleeping a buffer's time after each write, so on a busy machine it falls
  // behind the clock: one more buffer is allowed on the short side.
  const auto written = static_cast<std::ptrdiff_t>(out.size());
  const auto playTimeFrames = static_cast<std::ptrdiff_t>(playFrames);
  EXPECT_LE(written, playTimeFrames + kDeviceBufferFrames) << "played on after the play time";
  EXPECT_GE(written, playTimeFrames - 2 * kDeviceBufferFrames) << "stopped before the play time";
}

INSTANTIATE_TEST_SUITE_P(PlayTimes, PlaysTheChime, testing::Values(700, 150),
                         [](const testing::TestParamInfo<int>& p) {
                           return std::to_string(p.param) + "ms";
                         });

// A mono 16-bit WAV file of the samples.
void WriteWav(const fs::path& file, int rate, const Samples& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes;
  auto put = [&bytes](std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bytes += "RIFF";
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const std::int16_t v : samples) put(static_cast<std::uint16_t>(v), 2);
  std::ofstream(file, std::ios::binary) << bytes;
}

// A sound at a low sample rate, where a device buffer of a fixed number of frames would last
// far longer than a short play time: the device closes at the play time all the same.
TEST_F(SonelloProcess, EndsAtThePlayTimeAtALowSampleRate) {
  constexpr int kRate = 8000;
  constexpr int kPlayTimeMs = 100;
  Samples tone(kRate);  // one second, never silent
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(1000 + i % 64);
  WriteWav(dir_ / "low.wav", kRate, tone);

  const RunResult run =
      Run({(dir_ / "low.wav").string(), std::to_string(kPlayTimeMs)}, DiskDriver());
  ASSERT_TRUE(run.ended) << "Sonello hung";
  EXPECT_EQ(run.exitStatus, 0) << run.errorText;
  const Samples out = ReadSamples(AudioFile());
  const std::size_t start = LeadingZeros(out);
  ASSERT_LT(start, out.size()) << "nothing but silence was played";
  const std::size_t playFrames = kRate * kPlayTimeMs / 1000;
  const auto lastSound = std::find_if(out.rbegin(), out.rend(), [](auto v) { return v != 0; });
  const Samples played(out.begin() + static_cast<std::ptrdiff_t>(start), lastSound.base());
  EXPECT_LE(played.size(), playFrames) << "played on after the play time";
  EXPECT_TRUE(std::equal(played.begin(), played.end(), tone.begin()))
      << "played samples differ from the sound";
  // The device stops soon after the play time: a buffer of 2048 frames (256 ms here) would
  // add more than the tenth of a second allowed for a busy machine.
  EXPECT_LE(out.size(), playFrames + kRate / 10) << "the device ran on after the play time";
}

// A sound that cannot be played: nothing sounds, and the process still ends after the play
// time with success.
struct SilentCase {
  const char* name;
  const char* soundFile;  // a relative name lies in the test folder
  const char* driver;
  bool deviceCanOpen;  // false: the disk driver's file lies in a folder that does not exist
};

class PlaysNothing : public SonelloProcess, public testing::WithParamInterface<SilentCase> {};

TEST_P(PlaysNothing, AndEndsAfterThePlayTime) {
  const SilentCase& c = GetParam();
  std::ofstream(dir_ / "garbage.wav") << "this is not a sound file\n";
  ASSERT_EQ(mkfifo((dir_ / "sound.fifo").c_str(), 0600), 0);  // no writer: opening it would wait
  const std::string sound = (dir_ / c.soundFile).string();    // an absolute name stays as it is
  const fs::path deviceFile = c.deviceCanOpen ? AudioFile() : dir_ / "missing" / "device.raw";
  const std::vector<std::string> env = {std::string("SDL_AUDIODRIVER=") + c.driver,
                                        "SDL_DISKAUDIOFILE=" + deviceFile.string()};
  constexpr int kPlayTimeMs = 300;

  const RunResult run = Run({sound, std::to_string(kPlayTimeMs)}, env);
  ASSERT_TRUE(run.ended) << "Sonello hung";
  EXPECT_EQ(run.exitStatus, 0) << run.errorText;
  EXPECT_GE(run.elapsed, milliseconds(kPlayTimeMs)) << "ended before the play time";
  const Samples out = ReadSamples(AudioFile());
  EXPECT_TRUE(AllZero(out.begin(), out.end())) << "something was played";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaysNothing,
    testing::Values(SilentCase{"MissingFile", "missing.wav", "disk", true},
                    SilentCase{"UndecodableFile", "garbage.wav", "disk", true},
                    SilentCase{"Fifo", "sound.fifo", "disk", true},
                    SilentCase{"NoUsableAudioDriver", OK_WAV_PATH, "nonexistent", true},
                    SilentCase{"DeviceCannotOpen", OK_WAV_PATH, "disk", false}),
    [](const testing::TestParamInfo<SilentCase>& p) { return std::string(p.param.name); });

// Arguments the player refuses: it ends at once with status 2 and one line of explanation.
// The play times past the limit would outlast the hang guard if they were waited for.
struct RefusedCase {
  const char* name;
  std::vector<std::string> args;
};

class RefusesArguments : public SonelloProcess, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusesArguments, WithStatusTwoAndOneLine) {
  const RunResult run = Run(GetParam().args, DiskDriver());
  ASSERT_TRUE(run.ended) << "Sonello hung";
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(std::count(run.errorText.begin(), run.errorText.end(), '\n'), 1) << run.errorText;
  EXPECT_EQ(run.errorText.back(), '\n');
  EXPECT_FALSE(fs::exists(AudioFile())) << "the audio device was opened";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesArguments,
                         testing::Values(RefusedCase{"NoArguments", {}},
                                         RefusedCase{"NoPlayTime", {"OK.wav"}},
                                         RefusedCase{"OnlyBlanks", {" \t", " "}},
                                         RefusedCase{"ZeroPlayTime", {"OK.wav", "0"}},
                                         RefusedCase{"PlayTimeOverLimit", {"OK.wav", "65536"}},
                                         RefusedCase{"PlayTimeFarOverLimit", {"OK.wav", "99999"}},
                                         RefusedCase{"PlayTimeNotAWholeNumber", {"OK.wav", "7e2"}},
                                         RefusedCase{"NegativePlayTime", {"OK.wav", "-700"}}),
                         [](const testing::TestParamInfo<RefusedCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace sonello
