/*
 * Words the player's message, taking the reason from the mark in the file's name.
 */
#include "records/set_aside.h"

#include <filesystem>

namespace orvanta {

std::string SetAsideText(const std::string& asideName) {
  // Folders are left out, so a mark in one cannot change the reason.
  const std::string name = std::filesystem::path(asideName).filename().string();
  const char* why = name.find(kForeignMark) != std::string::npos
                        ? "記録ファイルがこのプログラムのものではなかったため"
                        : "記録ファイルが壊れていたため";
  return std::string(why) + "、次の名前で残し、新しい記録ファイルを作りました。\r\n" + asideName;
}

}  // namespace orvanta
