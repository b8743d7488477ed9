// The table of the import window: each piece of the text with its reading in kana, which the
// player can edit, and the keys that type it; the pieces that need the player come first.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "romaji/romaji_variants.h"
#include "text_import/text_import.h"

namespace orvanta {

class ImportTableModel : public QAbstractTableModel {
 public:
  enum Column { kDisplay, kReading, kKeys, kColumnCount };

  // The keys are spelled with `replacements`, the player's chosen variants.
  explicit ImportTableModel(std::vector<VariantReplacement> replacements,
                            QObject* parent = nullptr);

  // Shows the pieces: those without a reading first, then those with a guessed one, then the
  // rest, each in the order of the text.
  void SetPieces(std::vector<ImportedPiece> pieces);
  // The pieces in the order of the text, with the readings as edited.
  std::vector<ImportedPiece> PiecesInTextOrder() const;
  int CountOf(PieceState state) const;
  // The replacements the keys are spelled with.
  const std::vector<VariantReplacement>& Replacements() const { return m_Replacements; }
  // What is wrong with the piece of a row, or what was guessed; empty when nothing.
  QString Note(int row) const;
  // The other likely readings of the piece of a row, best first: the importer's alternatives,
  // and its own first reading once the player has changed it. Setting one (setData) picks it.
  QStringList OtherReadings(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    ImportedPiece piece;
    size_t order = 0;                   // place in the text
    std::string keys;                   // empty when the reading cannot be typed
    std::vector<std::string> readings;  // the importer's reading and its alternatives
  };
  void Spell(Row& row) const;

  std::vector<VariantReplacement> m_Replacements;
  std::vector<Row> m_Rows;
};

}  // namespace orvanta
