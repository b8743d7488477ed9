#include "import_window/import_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "common/utf8.h"
#include "romaji/reading_parser.h"
#include "text_import/kana_text.h"

namespace orvanta {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Needing the player first: no reading, then a guessed one, then the rest.
int Rank(PieceState state) {
  switch (state) {
    case PieceState::kMissing:
      return 0;
    case PieceState::kGuess:
      return 1;
    case PieceState::kRead:
      break;
  }
  return 2;
}

bool IsRomajiLetter(char c) { return (c >= 'a' && c <= 'z') || c == '\'' || c == '-'; }

// A reading typed in romaji, in kana: each run of lower-case letters (with ' and - for ん and ー)
// composed as an IME composes it, anything else kept. Nothing when a run composes no kana, or
// when a letter is upper-case, which makes it a Latin word.
std::optional<std::string> KanaOfRomaji(std::string_view typed) {
  std::string kana;
  bool composed = false;
  for (size_t at = 0; at < typed.size();) {
    const char c = typed[at];
    if (c >= 'A' && c <= 'Z') return std::nullopt;
    if (c >= 'a' && c <= 'z') {
      size_t end = at;
      while (end < typed.size() && IsRomajiLetter(typed[end])) ++end;
      const std::optional<std::vector<KanaUnit>> units = ParseReading(typed.substr(at, end - at));
      if (!units) return std::nullopt;
      kana += KanaOf(*units);
      composed = true;
      at = end;
    } else {
      const size_t from = at;
      NextCodePoint(typed, at);
      kana += typed.substr(from, at - from);
    }
  }
  if (!composed) return std::nullopt;
  return kana;
}

}  // namespace

ImportTableModel::ImportTableModel(std::vector<VariantReplacement> replacements, QObject* parent)
    : QAbstractTableModel(parent), m_Replacements(std::move(replacements)) {}

void ImportTableModel::SetPieces(std::vector<ImportedPiece> pieces) {
  beginResetModel();
  m_Rows.clear();
  m_Rows.reserve(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    Row row{std::move(pieces[i]), i, {}, {}};
    for (const std::string& r : row.piece.alternatives) {
      if (!r.empty() &&
          std::find(row.readings.begin(), row.readings.end(), r) == row.readings.end()) {
        row.readings.push_back(r);
      }
    }
    // The importer's own reading goes last: the alternatives are what the player wants to see
    // first, and it stays at hand once the reading has been changed.
    if (std::find(row.readings.begin(), row.readings.end(), row.piece.kana) == row.readings.end() &&
        !row.readings.empty()) {
      row.readings.push_back(row.piece.kana);
    }
    Spell(row);
    m_Rows.push_back(std::move(row));
  }
  std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const Row& a, const Row& b) {
    return Rank(a.piece.state) < Rank(b.piece.state);
  });
  endResetModel();
}

std::vector<ImportedPiece> ImportTableModel::PiecesInTextOrder() const {
  std::vector<const Row*> rows;
  rows.reserve(m_Rows.size());
  for (const Row& row : m_Rows) rows.push_back(&row);
  // Sorts pointers, so each piece is copied just once, into the result. No two rows share an
  // order, so the sort need not be stable.
  std::sort(rows.begin(), rows.end(),
            [](const Row* a, const Row* b) { return a->order < b->order; });
  std::vector<ImportedPiece> pieces;
  pieces.reserve(rows.size());
  for (const Row* row : rows) pieces.push_back(row->piece);
  return pieces;
}

int ImportTableModel::CountOf(PieceState state) const {
  return static_cast<int>(std::count_if(m_Rows.begin(), m_Rows.end(),
                                        [state](const Row& r) { return r.piece.state == state; }));
}

QString ImportTableModel::Note(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return Q(m_Rows[static_cast<size_t>(row)].piece.note);
}

QStringList ImportTableModel::OtherReadings(int row) const {
  QStringList out;
  if (row < 0 || row >= rowCount()) return out;
  const Row& r = m_Rows[static_cast<size_t>(row)];
  for (const std::string& reading : r.readings) {
    if (reading != r.piece.kana) out << Q(reading);
  }
  return out;
}

void ImportTableModel::Spell(Row& row) const {
  // Depends on the state, so a caller that changes it must do so before spelling. A missing
  // reading gives no keys.
  row.keys = row.piece.state == PieceState::kMissing
                 ? std::string()
                 : KeysOfReading(row.piece.kana, m_Replacements).keys;
}

int ImportTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

int ImportTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant ImportTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = m_Rows[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      switch (index.column()) {
        case kDisplay:
          return Q(row.piece.display);
        case kReading:
          return Q(row.piece.kana);
        case kKeys:
          return Q(row.keys);
        default:
          return {};
      }
    case Qt::ToolTipRole: {
      // The whole text of a cell too narrow for it, and what needs the player.
      QString tip = data(index, Qt::DisplayRole).toString();
      if (!row.piece.note.empty()) tip += QLatin1Char('\n') + Q(row.piece.note);
      if (const QStringList others = OtherReadings(index.row()); !others.isEmpty()) {
        tip += QStringLiteral("\nほかの読み: ") + others.join(QStringLiteral("、"));
      }
      return tip;
    }
    case Qt::BackgroundRole:
      if (row.piece.state == PieceState::kMissing) return QBrush(QColor(255, 208, 208));
      if (row.piece.state == PieceState::kGuess) return QBrush(QColor(255, 244, 184));
      return {};
    case Qt::ForegroundRole:
      // The marked rows keep a dark text on their light colours whatever the theme.
      if (row.piece.state != PieceState::kRead) return QBrush(Qt::black);
      return {};
    default:
      return {};
  }
}

bool ImportTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kReading || role != Qt::EditRole) return false;
  Row& row = m_Rows[static_cast<size_t>(index.row())];
  row.piece.kana = value.toString().trimmed().toStdString();
  // Typed in romaji for a Japanese piece: its kana, as an IME would have made them.
  if (HoldsKanaOrKanji(row.piece.display)) {
    if (std::optional<std::string> kana = KanaOfRomaji(row.piece.kana)) row.piece.kana = *kana;
  }
  // A reading the player wrote is theirs: no longer a guess, or missing only while it cannot
  // be typed.
  row.piece.note = KanaReadingFault(row.piece.kana);
  row.piece.state = row.piece.note.empty() ? PieceState::kRead : PieceState::kMissing;
  Spell(row);
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
  emit headerDataChanged(Qt::Vertical, index.row(), index.row());
  return true;
}

Qt::ItemFlags ImportTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // Lets the views open an editor in this column; setData accepts the same one.
  if (index.isValid() && index.column() == kReading) f |= Qt::ItemIsEditable;
  return f;
}

QVariant ImportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (orientation == Qt::Horizontal) {
    if (role == Qt::ToolTipRole) {
      switch (section) {
        case kDisplay:
          return QStringLiteral("ゲームで表示する文");
        case kReading:
          return QStringLiteral("読み (かな)。ダブルクリックで直せます");
        case kKeys:
          return QStringLiteral("ゲームで入力するキー。読みから作ります");
        default:
          return {};
      }
    }
    switch (section) {
      case kDisplay:
        return QStringLiteral("表示");
      case kReading:
        return QStringLiteral("読み");
      case kKeys:
        return QStringLiteral("入力");
      default:
        return {};
    }
  }
  if (section < 0 || section >= rowCount()) return {};
  const ImportedPiece& piece = m_Rows[static_cast<size_t>(section)].piece;
  // Gives the line of marked rows too, whose header text shows their state in its place.
  if (role == Qt::ToolTipRole) return QStringLiteral("文章の %1 行目").arg(piece.line);
  switch (piece.state) {
    case PieceState::kMissing:
      return QStringLiteral("読みなし");
    case PieceState::kGuess:
      return QStringLiteral("推測");
    case PieceState::kRead:
      break;
  }
  return QStringLiteral("%1 行").arg(piece.line);
}

}  // namespace orvanta
