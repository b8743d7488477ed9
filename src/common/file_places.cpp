#include "common/file_places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/modCommon.h"
#include "common/program_files.h"
#include "common/system_error_text.h"
#include "common/text_file.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

std::optional<FilePlaces>& Kept() {
  static std::optional<FilePlaces> places;
  return places;
}

std::string Normal(const std::string& dir, const char* relative) {
  return (fs::path(dir) / relative).lexically_normal().string();
}

// An XDG base folder: the variable when it holds an absolute path, else home + fallback.
std::string XdgDir(const std::string& variable, const std::string& home, const char* fallback) {
  if (!variable.empty() && variable.front() == '/') return variable;
  if (home.empty()) return {};
  return PlacePath(home, fallback);
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeDir() {
  std::string home = EnvOrEmpty("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  return home;
}

std::string Problem(const std::string& path, const std::error_code& ec) {
  return path + " (" + SystemErrorText(ec) + ")";
}

// Copies from to to unless to is there already. The copy is written as every file of the game
// is, atomically, so an interrupted copy never leaves a half file that a later start would take
// as the player's; it is the player's own file, writable whatever the mode of the shipped one.
void CopyIfMissing(const std::string& from, const std::string& to,
                   std::vector<std::string>& problems) {
  std::error_code ec;
  if (!fs::exists(from, ec) || fs::exists(to, ec)) return;
  try {
    WriteFileAtomically(to, ReadRegularFile(from));
  } catch (const TextFileError& e) {
    problems.push_back(e.what());
  }
}

}  // namespace

std::string PlacePath(const std::string& dir, std::string_view fileName) {
  std::string path = dir;
  path += static_cast<char>(fs::path::preferred_separator);
  path += fileName;
  return path;
}

FilePlaces DecideFilePlaces(const PlaceFacts& facts,
                            const std::function<bool(const std::string&)>& exists) {
  const std::string& exe = facts.exeDir;
  const std::string installedData = Normal(exe, kInstalledDataFromBin);
  const bool installed = exists(installedData);

  FilePlaces places;
  places.portable = facts.exeDirWritable && !installed;
  if (places.portable) {
    places.settingsDir = places.wordsDir = places.shippedDir = places.soundDir = exe;
    places.soundPlayer = PlacePath(exe, kSoundPlayerName);
    return places;
  }

  places.shippedDir = installed ? installedData : exe;
  const std::string config = XdgDir(facts.xdgConfigHome, facts.home, ".config");
  const std::string data = XdgDir(facts.xdgDataHome, facts.home, ".local/share");
  // Without any home folder there is no place of the player's own: the files are read where
  // they were shipped, and saving them fails with a message.
  places.settingsDir = config.empty() ? exe : PlacePath(config, "orvanta");
  places.wordsDir = data.empty() ? places.shippedDir : PlacePath(data, "orvanta");

  const std::string besideProgram = PlacePath(exe, kSoundPlayerName);
  places.soundPlayer = exists(besideProgram)
                           ? besideProgram
                           : PlacePath(Normal(exe, kInstalledLibexecFromBin), kSoundPlayerName);
  places.soundDir = exists(PlacePath(exe, kOkSoundFile)) ? exe : places.shippedDir;
  return places;
}

PreparedPlaces PrepareFilePlaces(FilePlaces& places) {
  PreparedPlaces prepared;
  if (places.portable) return prepared;
  // Whether the folder is there, made now if need be.
  auto make = [&prepared](const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec) return true;
    prepared.problems.push_back(Problem(dir, ec));
    return false;
  };
  if (places.settingsDir != places.shippedDir) {
    if (make(places.settingsDir)) {
      CopyIfMissing(PlacePath(places.shippedDir, kSettingsFileName),
                    PlacePath(places.settingsDir, kSettingsFileName), prepared.problems);
    } else {
      prepared.settingsNotKept = true;
    }
  }
  if (places.wordsDir != places.shippedDir) {
    bool complete = make(places.wordsDir);
    for (int level = 1; complete && level <= kLevelCount; ++level) {
      const std::string name = WordsFileName(level);
      const std::string copy = PlacePath(places.wordsDir, name);
      CopyIfMissing(PlacePath(places.shippedDir, name), copy, prepared.problems);
      std::error_code ec;
      complete = fs::exists(copy, ec) || !fs::exists(PlacePath(places.shippedDir, name), ec);
    }
    if (!complete) {
      places.wordsDir = places.shippedDir;
      prepared.shippedWords = true;
    }
  }
  return prepared;
}

PreparedPlaces SetUpFilePlaces() {
  PlaceFacts facts;
  facts.exeDir = ProgramDir();
  facts.exeDirWritable = access(facts.exeDir.c_str(), W_OK) == 0;
  facts.home = HomeDir();
  facts.xdgConfigHome = EnvOrEmpty("XDG_CONFIG_HOME");
  facts.xdgDataHome = EnvOrEmpty("XDG_DATA_HOME");
  FilePlaces places = DecideFilePlaces(facts, [](const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
  });
  PreparedPlaces prepared = PrepareFilePlaces(places);
  Kept() = places;
  return prepared;
}

FilePlaces Places() {
  if (Kept()) return *Kept();
  FilePlaces places;
  places.settingsDir = places.wordsDir = places.shippedDir = places.soundDir = ProgramDir();
  places.soundPlayer = PlacePath(ProgramDir(), kSoundPlayerName);
  return places;
}

void ResetFilePlaces() { Kept().reset(); }

std::string SettingsFilePath() { return PlacePath(Places().settingsDir, kSettingsFileName); }

std::string RecordsFilePath() { return PlacePath(Places().settingsDir, kRecordsFileName); }

}  // namespace orvanta
