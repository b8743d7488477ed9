// The pictures of the windows as the drawing tool drew them at build time (draw_pictures.cpp),
// compiled into the program as a resource at 1x and 2x device pixels. A window reads them at
// its own device pixel ratio, so that they are sharp on a scaled screen as well.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QRect>

namespace orvanta {

// A picture as stored: a name of picture_files.h at a ratio of kStoredRatios, with that ratio
// set on it; a null image for anything else.
QImage StoredPicture(const char* name, int ratio);

// A stored picture for a screen of this device pixel ratio, with the ratio set on it: at 1 and
// 2 as stored; at any other ratio the 2x picture (the 1x one below 1) resized once by the
// painter with smooth filtering at exactly the ratio's scale.
QImage StoredPictureAt(const char* name, qreal ratio);

enum class KeyboardPicture { Normal, Lit };

// The keyboard picture for a screen of this device pixel ratio, tinted by finger when asked (the
// finger guide), with the ratio set on it, so that it is 630 x 218 logical pixels at any ratio
// and is painted device pixel for device pixel (StoredPictureAt). At 1.25 and 1.5 the resized
// 2x picture came closer to the drawing code run at that ratio than resizing to the rounded
// size with an area-averaging filter, whose scale is off by up to half a pixel.
QImage StoredKeyboardPicture(KeyboardPicture which, qreal ratio, bool byFinger = false);

// The device pixels of a picture at this ratio that the rectangle of logical pixels covers,
// partly covered ones included.
QRect DevicePixels(const QRect& logical, qreal ratio);

// The legends of the character keys as icons, by cmdKey index: each at 1x, and for a screen of
// a ratio above 1 at 2x and at that ratio as well (StoredPictureAt).
QHash<int, QIcon> StoredKeyLegendIcons(qreal ratio);

// The window icon: 16 and 32 pixels, and for a screen of a ratio above 1 at 2x and at that
// ratio as well.
QIcon StoredAppIcon(qreal ratio);

}  // namespace orvanta
