// Writes the records to two CSV files in a folder: the games, and the keys of each game that
// keeps them. Each file is written whole or not at all (a temporary file renamed over it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/level_names.h"
#include "records/records_store.h"
#include "records_export/records_csv.h"

namespace orvanta {

inline constexpr const char* kGamesCsvName = "orvanta-games.csv";
inline constexpr const char* kKeysCsvName = "orvanta-keys.csv";

// The two files the export writes in folder.
std::vector<std::string> ExportFiles(const std::string& folder);

struct ExportResult {
  bool Written = false;
  std::string Error;  // why nothing was written, in Japanese, naming the folder or file
  int64_t Games = 0;
  int64_t KeyRows = 0;
};

// Reads every game of the store and writes the files into folder, which must exist and be
// writable; files of the same names are replaced.
ExportResult ExportRecords(RecordsStore& store, const std::string& folder,
                           const LevelNamer& levelName = LevelName);

}  // namespace orvanta
