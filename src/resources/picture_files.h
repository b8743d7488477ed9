// The pictures the drawing tool (draw_pictures.cpp) writes at build time and the program reads
// from its resources (stored_pictures.h): each as NAME.png at 1x and NAME@2x.png at 2x device
// pixels.
#pragma once

#include <QString>

namespace orvanta {

inline constexpr const char* kKeyboardFile = "keyboard";
inline constexpr const char* kLitKeyboardFile = "keyboard_lit";
inline constexpr const char* kFingerKeyboardFile = "keyboard_fingers";
inline constexpr const char* kFingerLitKeyboardFile = "keyboard_fingers_lit";
inline constexpr const char* kKeyLegendsFile = "key_legends";  // KeyLegendStrip()
inline constexpr const char* kAppIcon16File = "app_icon_16";
inline constexpr const char* kAppIcon32File = "app_icon_32";

inline constexpr const char* kPictureFiles[] = {
    kKeyboardFile,   kLitKeyboardFile, kFingerKeyboardFile, kFingerLitKeyboardFile,
    kKeyLegendsFile, kAppIcon16File,   kAppIcon32File};
inline constexpr int kStoredRatios[] = {1, 2};

// "keyboard.png" at 1, "keyboard@2x.png" at 2.
inline QString PictureFileName(const char* name, int ratio) {
  return QString::fromLatin1(name) +
         (ratio == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(ratio));
}

}  // namespace orvanta
