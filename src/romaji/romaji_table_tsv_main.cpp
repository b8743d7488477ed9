// romaji_table_tsv FILE: writes the kana table as tab-separated text to FILE ("-": standard
// output).
#include <fstream>
#include <iostream>
#include <string_view>

#include "romaji/romaji_table_tsv.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: romaji_table_tsv FILE\n";
    return 2;
  }
  const std::string text = orvanta::KanaTableTsv();
  if (std::string_view(argv[1]) == "-") {
    std::cout << text;
    return std::cout.flush() ? 0 : 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "romaji_table_tsv: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
