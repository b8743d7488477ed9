// The kana table as tab-separated text, for tools outside the program.
#pragma once

#include <string>

namespace orvanta {

// A header line, then one line per kana: kana, kind ("syllable", "syllabic_n" or "small_tsu"),
// preferred spelling, all spellings comma-separated, settings variant slot (-1: none), number
// of leading spellings the settings dialog offers, and the first characters of a next unit
// before which the kana is typed short (ん as a single "n", っ as that character doubled; empty
// for the other kinds). Lines end in LF.
std::string KanaTableTsv();

}  // namespace orvanta
