// The import told as a stream of lines, so that one process can read a text and another show
// what it made: progress, warnings, every field of each piece, and how it ended. Each record
// is one line of fields apart by tabs; a backslash, tab, line end or NUL inside a field is
// written \\, \t, \n, \r or \0. The first line names the format; the last is "end" with the
// number of pieces, or "error" with the message, so that a stream cut short is told apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_import/reader_text.h"
#include "text_import/text_import.h"

namespace orvanta {

inline constexpr std::string_view kPiecesStreamStart = "orvanta-pieces\t1\n";

std::string ProgressRecord(size_t done, size_t total);
std::string WarningRecord(const TextNote& warning);
std::string PieceRecord(const ImportedPiece& piece);
std::string ErrorRecord(std::string_view message);
std::string EndRecord(size_t pieces);

// Reads a stream as it comes, in parts of any size; pure.
class PiecesStreamReader {
 public:
  // A record longer than this, or a stream longer than kMaxStream, is a fault: no text of the
  // largest size makes one.
  static constexpr size_t kMaxRecord = size_t{16} << 20;
  static constexpr size_t kMaxStream = size_t{64} << 20;

  // Reads the bytes that came; false once the stream has ended or is at fault, when more is
  // ignored.
  bool Feed(std::string_view bytes);

  bool Ended() const { return m_Ended; }
  // What is wrong with the stream (not with the text: that is error()); empty when nothing.
  const std::string& Fault() const { return m_Fault; }
  // The importer's own message, when it refused the text.
  const std::optional<std::string>& Error() const { return m_Error; }
  size_t Done() const { return m_Done; }
  size_t Total() const { return m_Total; }
  std::vector<ImportedPiece>& Pieces() { return m_Pieces; }
  std::vector<TextNote>& Warnings() { return m_Warnings; }

 private:
  void Record(std::string_view line);
  void Fail(std::string why);

  std::string m_Pending;  // the start of a record whose end has not come
  size_t m_Read = 0;
  bool m_Started = false;
  bool m_Ended = false;
  std::string m_Fault;
  std::optional<std::string> m_Error;
  size_t m_Done = 0;
  size_t m_Total = 0;
  std::vector<ImportedPiece> m_Pieces;
  std::vector<TextNote> m_Warnings;
};

}  // namespace orvanta
