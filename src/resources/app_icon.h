// The program icon: four grey keycaps in a 2 x 2 block, each with a red capital letter.
#pragma once

#include <QByteArray>
#include <QImage>

namespace orvanta {

// The icon drawn at size x size logical pixels (32 and 16 are used by the window, 16 to 256 by
// the installed program's menu entry), in the 16 colours of the classic VGA palette plus
// transparency. At a device pixel ratio of 2 the same design is drawn with twice the detail.
QImage AppIconImage(int size, qreal ratio = 1);

// The same keycaps as a scalable SVG document of size x size units, the letters as outlines.
QByteArray AppIconSvg(int size);

}  // namespace orvanta
