// The keyboard picture tinted by each key's miss rate, and its legend.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "records/records_store.h"

namespace orvanta {

// The tint of a key with that miss rate: green for a key never missed, then from yellow to
// red as the rate grows to top (see MissRateScaleTop), red beyond.
QColor MissRateTint(double rate, double top);

// The 630 x 218 keyboard picture with every key that was to be typed tinted by its miss rate,
// on the scale of MissRateScaleTop(rates); keys that were never to be typed keep their colour.
// Painted at the device pixel ratio of the screen it is shown on, with that ratio set on the
// image.
QImage MissRateKeyboardPicture(const std::vector<KeyMissRate>& rates, qreal ratio);

// The legend under the picture for a scale up to top, width logical pixels wide, painted at
// the device pixel ratio.
QImage MissRateLegend(int width, qreal ratio, double top);
// The same in words, for a screen reader: "緑は0%、黄色から赤は20%まで".
QString MissRateScaleText(double top);

// How a key is named in the records: its legend ("A", "-", "¥"), "スペース", or "その他" for a
// key that is not on the keyboard.
QString KeyName(int16_t keyIndex);

}  // namespace orvanta
