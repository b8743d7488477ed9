/*
 * Turns the whole store into two CSV texts in memory, then puts them into a folder. The folder is
 * checked before the store is read, and no file is touched until ReadAll has succeeded, so a
 * failed read leaves an earlier export alone. Each failure returns at once with a message in
 * Error, Written false and both counts zero.
 */
#include "records_export/records_export.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/system_error_text.h"
#include "common/text_file.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// Why nothing can be written into the folder; empty when it can.
std::string FolderProblem(const std::string& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // A path whose status cannot be read is reported as missing too; a symbolic link to a folder
  // passes, as status follows it.
  if (ec || !fs::exists(status)) return "フォルダ「" + folder + "」がありません。";
  if (!fs::is_directory(status)) return "「" + folder + "」はフォルダではありません。";
  // Adding or renaming an entry in a folder needs search permission (X_OK) besides write
  // permission.
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    return "フォルダ「" + folder + "」に書き込めません (" + SystemErrorText(errno) + ")。";
  }
  return {};
}

}  // namespace

std::vector<std::string> ExportFiles(const std::string& folder) {
  return {(fs::path(folder) / kGamesCsvName).string(), (fs::path(folder) / kKeysCsvName).string()};
}

ExportResult ExportRecords(RecordsStore& store, const std::string& folder,
                           const LevelNamer& levelName) {
  ExportResult result;
  if (std::string problem = FolderProblem(folder); !problem.empty()) {
    result.Error = "記録を書き出せません。" + problem;
    return result;
  }
  RecordsCsv csv(levelName);
  if (!store.ReadAll([&](const GameSummary& game) { csv.AddGame(game); },
                     [&](const GameKeyRow& key) { csv.AddKey(key); })) {
    result.Error = "記録を読めません。" + store.LastError();
    return result;
  }
  const std::vector<std::string> files = ExportFiles(folder);
  try {
    WriteFileAtomically(files[0], csv.Games());
    WriteFileAtomically(files[1], csv.Keys());
  } catch (const TextFileError& e) {
    result.Error = std::string("記録を書き出せません。") + e.what();
    return result;
  }
  result.Written = true;
  result.Games = csv.GameCount();
  result.KeyRows = csv.KeyCount();
  return result;
}

}  // namespace orvanta
