// Where the player's files live. A portable program folder (the build's bin/, a copy on a USB
// stick) keeps everything beside the program. An installed program, whose folder the player
// cannot write, keeps the settings and records in $XDG_CONFIG_HOME/orvanta/ and its own copies
// of the words files in $XDG_DATA_HOME/orvanta/. This is decided once, at start-up, by
// SetUpFilePlaces; every file path of the game comes from Places().
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct FilePlaces {
  bool portable = true;
  std::string settingsDir;  // the settings file and Records.db
  std::string wordsDir;     // the words files the game reads and the settings dialog rewrites
  std::string shippedDir;   // the words files and the starter settings file as shipped
  std::string soundPlayer;  // Sonello, by its full path (never looked up through PATH)
  std::string soundDir;     // the folder of the chime, where Sonello runs
};

// What the decision looks at.
struct PlaceFacts {
  std::string exeDir;
  bool exeDirWritable = true;
  std::string home;           // $HOME, or the account's home folder
  std::string xdgConfigHome;  // as set in the environment, possibly empty
  std::string xdgDataHome;
};

// The installed layout, seen from the folder of the installed program.
inline constexpr const char* kInstalledDataFromBin = "../share/orvanta";
inline constexpr const char* kInstalledLibexecFromBin = "../libexec/orvanta";

// The decision. The program folder is portable when it can be written and is not the bin/ of
// an installed layout (one with ../share/orvanta beside it). exists answers whether a path is
// there; the function does no other I/O.
FilePlaces DecideFilePlaces(const PlaceFacts& facts,
                            const std::function<bool(const std::string&)>& exists);

// What preparing the per-user folders met.
struct PreparedPlaces {
  std::vector<std::string> problems;  // each file or folder that could not be made, and why
  bool settingsNotKept = false;  // no folder for the settings: they last until the program ends
  bool shippedWords = false;     // the words are read where they were shipped
};

// Makes the per-user folders and copies the shipped words files and starter settings file
// into them, each only when no file of that name is there yet: a player's rewritten words
// files and saved settings are never replaced. Does nothing for a portable folder. When the
// words folder cannot be made or lacks a shipped words file it could not copy, places' words
// are read from the shipped folder instead, so that every level can still be played.
PreparedPlaces PrepareFilePlaces(FilePlaces& places);

// Start-up: gathers the facts about this process, decides, prepares the folders and keeps the
// result for Places(). Returns what PrepareFilePlaces met.
PreparedPlaces SetUpFilePlaces();

// The places kept by SetUpFilePlaces. Before it runs (tests, tools) everything is portable in
// ProgramDir().
FilePlaces Places();
// Forgets the kept places (tests only).
void ResetFilePlaces();

// dir, the path separator, then the file name.
std::string PlacePath(const std::string& dir, std::string_view fileName);

std::string SettingsFilePath();  // kSettingsFileName (common/program_files.h)
std::string RecordsFilePath();   // kRecordsFileName

}  // namespace orvanta
