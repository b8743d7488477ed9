// The pictures of the main window as they were drawn at build time (draw_pictures.cpp runs the
// drawing code of keyboard_pictures.h, key_legend.h and app_icon.h and stores the pixels in the
// program), so that the program shows them at start-up without drawing anything. The keyboard
// pictures are kept packed (packed_picture.h); the other images read the stored pixels in place,
// and changing one makes a copy.
#pragma once

#include <QIcon>
#include <QImage>

#include "resources/packed_picture.h"

namespace orvanta {

// The keyboard pictures, packed: a window unpacks the parts it paints or copies.
const PackedPicture& PrebuiltNormalKeyboard();
const PackedPicture& PrebuiltLitKeyboard();

// The same, unpacked whole.
QImage PrebuiltNormalKeyboardPicture();
QImage PrebuiltLitKeyboardPicture();

// The legend of the character key with this cmdKey index, in black and white as 32-bit pixels;
// a null image for any other index.
QImage PrebuiltKeyLegendPicture(int keyIndex);

// 32 or 16; a null image for any other size.
QImage PrebuiltAppIconImage(int size);
QIcon PrebuiltAppIcon();

}  // namespace orvanta
