// The pictures the widget style paints with.
#pragma once

namespace orvanta {

// Reads the style's group-box frame picture into the pixmap cache, where the style finds it
// when it paints the first frame. Read by the style itself, the picture's format is guessed
// by asking every image-format plugin on the system (JPEG, GIF, ICO...), which loads them all,
// though the game shows no picture in those formats; here it is read with the plugins out of
// sight, by the toolkit's own PNG reader, which gives the same pixels. Call once after the
// QApplication exists and before the first window is shown.
void PreloadStylePictures();

}  // namespace orvanta
