// The program's command line: nothing starts the game (the toolkit's own options, such as
// -platform, pass through to it); --import-text makes a words file from a text and ends;
// --export-records writes the records as CSV files into a folder and ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

struct CommandLine {
  enum class Mode {
    kGame,    // start the game; the arguments are the toolkit's
    kImport,  // make a words file from a text
    kExport,  // write the records into exportFolder
    kHelp,    // print the usage
    kError,   // tell `error` and the usage
  };
  Mode mode = Mode::kGame;
  std::string textFile;
  std::optional<std::string> wordsFile;  // --output; the player's level of their own by default
  bool replace = false;
  // --pieces: the pieces are told on standard output as a stream for another program (the
  // import window), and no words file is written; the text file "-" is standard input, named
  // `textName` in messages.
  bool pieces = false;
  std::optional<std::string> textName;
  std::string exportFolder;
  std::string error;
};

// Reads the arguments after the program's name; pure.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// How to call the program, for --help and after an error.
std::string UsageText(const std::string& program);

}  // namespace orvanta
