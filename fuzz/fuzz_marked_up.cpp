// Marked-up texts and the import's stream: any text reads in either format without fault, its
// readings standing over whole characters of what is shown, in order and apart, on lines that
// exist; any bytes fed to the stream's reader are read or refused, and a piece made of them
// comes back from the stream exactly.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/utf8.h"
#include "text_import/aozora_text.h"
#include "text_import/html_text.h"
#include "text_import/pieces_stream.h"

using namespace orvanta;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckReaderText(const ReaderText& t, int32_t fileLineCount) {
  Check(IsValidUtf8(t.text));
  const int32_t lines = static_cast<int32_t>(std::count(t.text.begin(), t.text.end(), '\n')) +
                        (t.text.empty() || t.text.back() == '\n' ? 0 : 1);
  size_t last = 0;
  for (const FixedReading& f : t.fixed) {
    Check(last <= f.begin && f.begin < f.end && f.end <= t.text.size());
    Check(IsValidUtf8(t.text.substr(f.begin, f.end - f.begin)) && IsValidUtf8(f.kana));
    Check(t.text.substr(f.begin, f.end - f.begin).find('\n') == std::string::npos);
    last = f.end;
  }
  Check(t.fileLines.empty() || static_cast<int32_t>(t.fileLines.size()) == lines);
  Check(std::is_sorted(t.fileLines.begin(), t.fileLines.end()));
  for (const int32_t l : t.fileLines) Check(l >= 1 && l <= fileLineCount);
  for (const TextNote& n : t.warnings) Check(n.line >= 1 && n.line <= fileLineCount);
  for (const TextNote& n : t.unknown) Check(n.line >= 1 && n.line <= std::max(lines, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  PiecesStreamReader any;
  any.Feed(std::string(kPiecesStreamStart));
  any.Feed(bytes);

  if (!IsValidUtf8(bytes)) return 0;
  const int32_t fileLines = static_cast<int32_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                                 std::count(bytes.begin(), bytes.end(), '\r')) +
                            1;
  CheckReaderText(ReadAozoraText(bytes), fileLines);
  CheckReaderText(ReadHtmlText(bytes), fileLines);
  (void)HoldsAozoraMarkUp(bytes);

  // A piece of the input's fields, split at a byte of its own choosing.
  ImportedPiece piece;
  const char split = size > 0 ? bytes[0] : ',';
  std::vector<std::string> fields(1);
  for (const char c : bytes.substr(size > 0 ? 1 : 0)) {
    if (c == split) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  piece.display = fields[0];
  if (fields.size() > 1) piece.kana = fields[1];
  if (fields.size() > 2) piece.note = fields[2];
  if (fields.size() > 3) piece.alternatives.assign(fields.begin() + 3, fields.end());
  piece.line = static_cast<int32_t>(size);
  piece.state = static_cast<PieceState>(size % 3);
  PiecesStreamReader reader;
  reader.Feed(std::string(kPiecesStreamStart) + PieceRecord(piece) + EndRecord(1));
  Check(reader.Ended() && reader.Fault().empty() && reader.Pieces().size() == 1);
  Check(reader.Pieces()[0] == piece);
  return 0;
}
