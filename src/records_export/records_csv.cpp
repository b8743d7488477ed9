/*
 * Builds two CSV texts in memory, one with a row per game and one with a row per key of a game,
 * linked by the game number. The constructor writes both header rows, and each Add call then
 * appends one finished row and raises its counter. Cells are written in the order of the headers,
 * so a column has to be changed in both places.
 */
#include "records_export/records_csv.h"

#include <cstdio>

#include "keyboard/key_names.h"
#include "keyboard/keyboard_layout.h"
#include "records/game_figures.h"

namespace orvanta {
namespace {

constexpr std::string_view kRowEnd = "\r\n";

std::string Fixed(double value, int decimals) {
  // snprintf cuts off a longer result instead of writing past the array.
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The key as it is printed: its legend ("Q", "1", "¥"), and the kana on it.
void AppendKeyNames(std::string& row, int16_t index) {
  const KeyCap* key = FindKey(index);
  if (key == nullptr) {
    // Fills the name cell and leaves the kana cell empty, so both paths add two columns and the
    // counts after them stay aligned.
    row += ",その他,";
    return;
  }
  row += ',' + CsvQuoted(KeyCapName(*key));
  row += ',' + CsvQuoted(key->kana);
}

}  // namespace

std::string CsvQuoted(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

RecordsCsv::RecordsCsv(LevelNamer levelName) : m_LevelName(std::move(levelName)) {
  m_Games =
      "番号,日時,レベル,レベル名,入力方式,ゲーム時間(秒),プレイ時間(秒),打鍵数,ミス数,文字数,"
      "打/秒,打/分,正確率(%)";
  m_Games += kRowEnd;
  m_Keys = "ゲーム番号,キー,かな,打鍵数,ミス数,計時した打鍵数,計時した時間(ミリ秒)";
  m_Keys += kRowEnd;
}

void RecordsCsv::AddGame(const GameSummary& g) {
  const GameFigures f = FiguresOf(g.Keys, g.Errors, g.SecondsPlayed);
  std::string& row = m_Games;
  row += std::to_string(g.Id);
  row += ',' + CsvQuoted(g.PlayedAt);
  row += ',' + std::to_string(g.Level);
  row += ',' + CsvQuoted(m_LevelName(g.Level));
  row += ',' + InputModeName(g.KanaInput);
  row += ',' + std::to_string(g.GameTime);
  row += ',' + std::to_string(g.SecondsPlayed);
  row += ',' + std::to_string(g.Keys);
  row += ',' + std::to_string(g.Errors);
  row += ',' + std::to_string(g.Chars);
  row += ',' + Fixed(f.KeysPerSecond, 2);
  row += ',' + Fixed(f.KeysPerMinute, 1);
  // Accuracy is a fraction, so 0.965 is written as 96.5. Without a value the cell stays empty, but
  // its comma is still written.
  row += ',' + (f.Accuracy ? Fixed(*f.Accuracy * 100.0, 1) : std::string());
  row += kRowEnd;
  ++m_GameCount;
}

void RecordsCsv::AddKey(const GameKeyRow& k) {
  std::string& row = m_Keys;
  row += std::to_string(k.GameId);
  AppendKeyNames(row, k.Key);
  row += ',' + std::to_string(k.Count.Expected);
  row += ',' + std::to_string(k.Count.Missed);
  row += ',' + std::to_string(k.Count.Timed);
  row += ',' + std::to_string(k.Count.TimeMs);
  row += kRowEnd;
  ++m_KeyCount;
}

}  // namespace orvanta
