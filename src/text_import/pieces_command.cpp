/*
 * Runs one import from start to finish and tells it on `out` as records. The start line goes out
 * before the analyser is built, the import's callback then writes progress as parts are done, and
 * the warnings, pieces and end record follow once the whole import has returned. An exception
 * leaves the try block for one of the handlers, which closes the stream with an error record
 * instead.
 */
#include "text_import/pieces_command.h"

#include <exception>
#include <iterator>
#include <new>

#include "text_import/import_command.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/pieces_stream.h"
#include "text_import/source_text.h"

namespace orvanta {
namespace {

// All of `in`, or a byte more than a text may hold, so that a larger one is refused as such.
std::string ReadAll(std::istream& in) {
  std::string bytes;
  char buffer[65536];
  // The last block is usually short, which sets the stream's fail state, so the count of bytes
  // got, not that state, decides whether the loop goes on.
  while (bytes.size() <= kMaxImportBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  }
  return bytes;
}

}  // namespace

int RunPiecesCommand(const std::string& textFile, const std::string& name, std::istream& in,
                     std::ostream& out) {
  out << kPiecesStreamStart << std::flush;
  try {
    MecabAnalyser analyser;
    const std::string text =
        textFile == "-" ? DecodeImportText(ReadAll(in), name) : ReadImportFile(textFile);
    const ReaderText reader = ReadSourceText(text, textFile == "-" ? name : textFile);
    out << ProgressRecord(0, reader.text.size()) << std::flush;
    const std::optional<ImportedText> imported =
        ImportReaderText(reader, analyser, [&out](size_t done, size_t total) {
          out << ProgressRecord(done, total) << std::flush;
          return true;
        });
    for (const TextNote& warning : imported->warnings) out << WarningRecord(warning);
    for (const ImportedPiece& piece : imported->pieces) out << PieceRecord(piece);
    out << EndRecord(imported->pieces.size()) << std::flush;
    // Tested after the flush, so output that could not be written gives the failure status even
    // though the import itself succeeded.
    return out ? kImportAllRead : kImportFailed;
  } catch (const TextImportError& e) {
    out << ErrorRecord(e.what()) << std::flush;
  } catch (const std::bad_alloc&) {
    out << ErrorRecord("メモリが足りないため、文章を読めません") << std::flush;
  } catch (const std::exception& e) {
    out << ErrorRecord(std::string("文章を読めません: ") + e.what()) << std::flush;
  }
  return kImportFailed;
}

}  // namespace orvanta
