/*
 * Turns an import into lines of escaped fields and back again. The record functions build one line
 * each; PiecesStreamReader::Feed gathers incoming bytes into whole lines and hands them to Record,
 * which checks a line and stores what it says. The first line must be the format line, and after
 * an end, an error or a fault nothing more is read. What was stored before a fault stays, so a
 * caller has to look at Ended() and Fault() before relying on the pieces.
 */
#include "text_import/pieces_stream.h"

#include <charconv>

namespace orvanta {
namespace {

// Writes the separating tab itself, so a record starts with its bare kind and adds fields after
// it. Escaping keeps raw tabs and line ends out of the content, which lets the reader split on
// them without looking at context.
void Field(std::string& out, std::string_view text) {
  out += '\t';
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
}

template <typename Number>
void NumberField(std::string& out, Number n) {
  Field(out, std::to_string(n));
}

// The fields of a record, unescaped; nothing when an escape is broken.
std::optional<std::vector<std::string>> RecordFields(std::string_view line) {
  // Starting with one empty field means f[0] exists even for an empty line, and a tab at the end
  // of a line gives an empty last field rather than none.
  std::vector<std::string> fields(1);
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c != '\\') {
      fields.back() += c;
    } else {
      if (++at >= line.size()) return std::nullopt;
      switch (line[at]) {
        case '\\':
          fields.back() += '\\';
          break;
        case 't':
          fields.back() += '\t';
          break;
        case 'n':
          fields.back() += '\n';
          break;
        case 'r':
          fields.back() += '\r';
          break;
        case '0':
          fields.back() += '\0';
          break;
        default:
          return std::nullopt;
      }
    }
  }
  return fields;
}

// The whole text has to be the number: "12x", an empty field and a value too large for Number are
// all refused.
template <typename Number>
bool ParseNumber(const std::string& text, Number& n) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size();
}

constexpr std::string_view StateName(PieceState state) {
  switch (state) {
    case PieceState::kGuess:
      return "guess";
    case PieceState::kMissing:
      return "missing";
    case PieceState::kRead:
      break;
  }
  return "read";
}

// Compares with what StateName writes, so the two directions cannot drift apart; a new state has
// to be added to this list as well.
std::optional<PieceState> StateNamed(std::string_view name) {
  for (const PieceState s : {PieceState::kRead, PieceState::kGuess, PieceState::kMissing}) {
    if (StateName(s) == name) return s;
  }
  return std::nullopt;
}

}  // namespace

std::string ProgressRecord(size_t done, size_t total) {
  std::string out = "progress";
  NumberField(out, done);
  NumberField(out, total);
  return out + '\n';
}

std::string WarningRecord(const TextNote& warning) {
  std::string out = "warning";
  NumberField(out, warning.line);
  Field(out, warning.text);
  return out + '\n';
}

std::string PieceRecord(const ImportedPiece& piece) {
  std::string out = "piece";
  NumberField(out, piece.line);
  Field(out, StateName(piece.state));
  Field(out, piece.display);
  Field(out, piece.kana);
  Field(out, piece.note);
  // Alternatives come last because their number varies; the reader takes whatever follows the
  // first six fields, the kind included, as alternatives.
  for (const std::string& a : piece.alternatives) Field(out, a);
  return out + '\n';
}

std::string ErrorRecord(std::string_view message) {
  std::string out = "error";
  Field(out, message);
  return out + '\n';
}

std::string EndRecord(size_t pieces) {
  std::string out = "end";
  NumberField(out, pieces);
  return out + '\n';
}

bool PiecesStreamReader::Feed(std::string_view bytes) {
  while (!m_Ended && m_Fault.empty() && !bytes.empty()) {
    // Counts the rest of this part before any of it is split, so a part that would cross the limit
    // is refused whole, with none of its records read.
    if (m_Read + bytes.size() > kMaxStream) {
      Fail("読み付けの出力が多すぎます");
      break;
    }
    const size_t lineEnd = bytes.find('\n');
    const size_t take = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
    m_Read += take;
    // Checked before anything is appended, so m_Pending never grows past kMaxRecord; the line end
    // counts towards the length.
    if (m_Pending.size() + take > kMaxRecord) {
      Fail("読み付けの出力に長すぎる行があります");
      break;
    }
    if (lineEnd == std::string_view::npos) {
      m_Pending += bytes;
      break;
    }
    if (m_Pending.empty()) {
      Record(bytes.substr(0, lineEnd));
    } else {
      m_Pending += bytes.substr(0, lineEnd);
      // The line is moved out because Record may call Fail, which empties m_Pending while the view
      // is still in use. The clear() is needed since a moved-from string may hold anything.
      const std::string line = std::move(m_Pending);
      m_Pending.clear();
      Record(line);
    }
    bytes.remove_prefix(take);
  }
  return !m_Ended && m_Fault.empty();
}

// A non-empty m_Fault is what marks the reader as failed, so `why` must not be empty.
void PiecesStreamReader::Fail(std::string why) {
  m_Fault = std::move(why);
  m_Pending.clear();
  m_Pending.shrink_to_fit();
}

void PiecesStreamReader::Record(std::string_view line) {
  if (!m_Started) {
    // Feed passes lines without their line end, while the constant includes it, hence the one
    // added here.
    if (std::string(line) + '\n' != kPiecesStreamStart) {
      Fail("読み付けの出力が読めません (始まりが違います)");
      return;
    }
    m_Started = true;
    return;
  }
  const std::optional<std::vector<std::string>> fields = RecordFields(line);
  if (!fields) {
    Fail("読み付けの出力が読めません (壊れた行があります)");
    return;
  }
  const std::vector<std::string>& f = *fields;
  // Each branch returns only when its values are good; an unknown kind, a wrong number of fields
  // or a bad value falls through to the Fail at the end.
  const std::string& kind = f[0];
  if (kind == "progress" && f.size() == 3) {
    size_t done = 0;
    size_t total = 0;
    if (ParseNumber(f[1], done) && ParseNumber(f[2], total) && done <= total) {
      m_Done = done;
      m_Total = total;
      return;
    }
  } else if (kind == "warning" && f.size() == 3) {
    TextNote warning;
    if (ParseNumber(f[1], warning.line)) {
      warning.text = f[2];
      m_Warnings.push_back(std::move(warning));
      return;
    }
  } else if (kind == "piece" && f.size() >= 6) {
    ImportedPiece piece;
    const std::optional<PieceState> state = StateNamed(f[2]);
    if (ParseNumber(f[1], piece.line) && state) {
      piece.state = *state;
      piece.display = f[3];
      piece.kana = f[4];
      piece.note = f[5];
      piece.alternatives.assign(f.begin() + 6, f.end());
      m_Pieces.push_back(std::move(piece));
      return;
    }
  } else if (kind == "error" && f.size() == 2) {
    m_Error = f[1];
    m_Ended = true;
    return;
  } else if (kind == "end" && f.size() == 2) {
    size_t count = 0;
    // The count must match the pieces stored so far: "end 2" after a single piece is a fault, not
    // an end.
    if (ParseNumber(f[1], count) && count == m_Pieces.size()) {
      m_Ended = true;
      return;
    }
  }
  Fail("読み付けの出力が読めません (知らない行があります)");
}

}  // namespace orvanta
