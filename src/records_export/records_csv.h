// The records as CSV text (RFC 4180: a header row, fields quoted when they hold a comma, a
// double quote or a line break, the quote doubled, CR LF after every row), in UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "records/records_store.h"

namespace orvanta {

// The field as a CSV file holds it.
std::string CsvQuoted(std::string_view field);

// The name shown for a level.
using LevelNamer = std::function<std::string(int16_t level)>;

// Builds the two files: one row per game, and one per key of each game that keeps them.
class RecordsCsv {
 public:
  explicit RecordsCsv(LevelNamer levelName);

  void AddGame(const GameSummary& game);
  void AddKey(const GameKeyRow& k);

  const std::string& Games() const { return m_Games; }
  const std::string& Keys() const { return m_Keys; }
  int64_t GameCount() const { return m_GameCount; }
  int64_t KeyCount() const { return m_KeyCount; }

 private:
  LevelNamer m_LevelName;
  std::string m_Games;
  std::string m_Keys;
  int64_t m_GameCount = 0;
  int64_t m_KeyCount = 0;
};

}  // namespace orvanta
