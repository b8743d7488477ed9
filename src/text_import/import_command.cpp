/*
 * Runs one import from start to end: checks the target, reads and analyses the text, writes the
 * words file, then reports and picks the exit status. Reports come after the write, so
 * kImportNeedsPlayer means that a file was written. A TextImportError from any step ends in the
 * single catch, which prints it and returns kImportFailed.
 */
#include "text_import/import_command.h"

#include <filesystem>
#include <system_error>

#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/source_text.h"
#include "text_import/text_import.h"

namespace orvanta {

namespace {

// Throws rather than returns, so that the early check and the late one both end in the catch of
// RunImportCommand with the same message.
[[noreturn]] void RefuseExisting(const std::string& wordsFile) {
  throw TextImportError(wordsFile + ": もうあります。置き換えるには --replace を付けてください。");
}

}  // namespace

int RunImportCommand(const ImportCommand& command, const std::vector<std::string>& chosenVariants,
                     std::ostream& out, std::ostream& err) {
  try {
    // Asked first so that nobody waits for the analysis in vain, and again as the file is
    // written: another import may have written it meanwhile.
    std::error_code ec;
    // With an error_code, a failed lookup counts as not existing instead of throwing a
    // filesystem_error, which the catch below does not handle.
    if (!command.replace && std::filesystem::exists(command.wordsFile, ec)) {
      RefuseExisting(command.wordsFile);
    }
    MecabAnalyser analyser;
    const ImportedText imported = *ImportReaderText(
        ReadSourceText(ReadImportFile(command.textFile), command.textFile), analyser);
    const std::vector<ImportedPiece>& pieces = imported.pieces;
    int32_t written = 0;
    const std::string words = WordsFileText(pieces, ReplacementsFor(chosenVariants), written);
    if (!WriteImportedWords(command.wordsFile, words, command.replace)) {
      RefuseExisting(command.wordsFile);
    }

    // Mark-up that could not be read was taken as text: the player may want to look.
    for (const TextNote& warning : imported.warnings) {
      err << command.textFile << ':' << warning.line << ": " << warning.text << '\n';
    }
    int missing = 0;
    int guessed = 0;
    for (const ImportedPiece& piece : pieces) {
      // Any state other than kRead and kMissing is counted as guessed.
      if (piece.state == PieceState::kRead) continue;
      const bool isMissing = piece.state == PieceState::kMissing;
      (isMissing ? missing : guessed) += 1;
      err << command.textFile << ':' << piece.line << ": "
          << (isMissing ? "書き出していません (" : "読みを確かめてください (") << piece.note
          << "): " << piece.display << '\n';
    }
    out << written << " 個の文を " << command.wordsFile << " に書き出しました。\n";
    if (missing > 0 || guessed > 0) {
      out << "読みのない文 " << missing << " 個、読みを推測した文 " << guessed
          << " 個があります (標準エラー出力を見てください)。\n";
      return kImportNeedsPlayer;
    }
    // Reached only when no piece is missing or guessed; otherwise the warnings stand on err alone,
    // without this count.
    if (!imported.warnings.empty()) {
      out << "書式の読めないところが " << imported.warnings.size()
          << " 個あります (標準エラー出力を見てください)。\n";
      return kImportNeedsPlayer;
    }
    return kImportAllRead;
  } catch (const TextImportError& e) {
    err << e.what() << '\n';
    return kImportFailed;
  }
}

}  // namespace orvanta
