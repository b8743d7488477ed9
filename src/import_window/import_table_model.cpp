/*
 * Holds the imported pieces as table rows, those that need the player first, and derives the keys
 * to type from each reading. SetPieces remembers every piece's place in the text before sorting,
 * so PiecesInTextOrder can restore it for saving. An edit passes through setData, which judges the
 * reading anew, spells its keys again and tells the views. Colours, headers and tool tips are
 * worked out from the piece's state whenever a view asks.
 */
#include "import_window/import_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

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

}  // namespace

ImportTableModel::ImportTableModel(std::vector<VariantReplacement> replacements, QObject* parent)
    : QAbstractTableModel(parent), m_Replacements(std::move(replacements)) {}

void ImportTableModel::SetPieces(std::vector<ImportedPiece> pieces) {
  beginResetModel();
  m_Rows.clear();
  m_Rows.reserve(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The index is the place in the text, taken before the sort below moves the row.
    Row row{std::move(pieces[i]), i, {}};
    Spell(row);
    m_Rows.push_back(std::move(row));
  }
  // Stable, so pieces of equal rank keep the order of the text: the states read, missing, guess,
  // read put the pieces in the order 1, 2, 0, 3.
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
    // The editor opens with the same text that the cell shows.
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
  // Only the reading can be changed; an edit of another column or role is refused.
  if (!index.isValid() || index.column() != kReading || role != Qt::EditRole) return false;
  Row& row = m_Rows[static_cast<size_t>(index.row())];
  row.piece.kana = value.toString().trimmed().toStdString();
  // A reading the player wrote is theirs: no longer a guess, or missing only while it cannot
  // be typed.
  row.piece.note = KanaReadingFault(row.piece.kana);
  // An empty note means that no fault was found, so the state follows from the note and the two
  // cannot disagree after an edit.
  row.piece.state = row.piece.note.empty() ? PieceState::kRead : PieceState::kMissing;
  // Has to come after the new state, which decides whether there are keys at all.
  Spell(row);
  // Reports the whole row, since the keys, colours and tool tips change along with the reading.
  // The row is not moved, so it stays under the player's cursor.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
  // The row's header shows its state, and dataChanged does not cover headers.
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
