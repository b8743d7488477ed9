// Shared procedures of the program: file locations and small text helpers.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// The folder that holds the program's executable. Defaults to the folder of the running
// executable; tests and tools point it at a folder of their own with SetProgramDir.
std::string ProgramDir();
void SetProgramDir(const std::string& dir);

// ProgramDir, the path separator, then the file name (no check for a trailing separator).
// Kept with the shared procedures though the program finds its files through Places().
std::string AppFilePath(std::string_view fileName);

// The title of the program's message boxes.
inline constexpr const char* kAppTitle = "Mirelda";

// The name of the words file of a level: "Words" + level + ".txt", the level in decimal.
std::string WordsFileName(int level);

// WordsFileName(level) in the words folder of Places(): the program folder unless the program
// is installed.
std::string WordsFilePath(int level);

// The n-th comma-separated field of text, counting from 1; empty past the last field.
// Kept with the shared procedures though the variants' choices now come from the kana table.
std::string CsvField(int n, std::string_view text);

// The characters before the first NUL, or the whole text when it has none.
std::string CutAtNul(std::string_view text);

}  // namespace orvanta
