// The keyboard picture tinted by each key's miss rate or by its mean time, and their legends.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <map>
#include <vector>

#include "records/records_store.h"
#include "records_view/record_rates.h"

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

// The tint of a key of that mean time: from pale blue at scale.FastMs and below to purple at
// scale.SlowMs and beyond.
QColor MeanTimeTint(double ms, const TimeScale& scale);
// The keyboard picture with every key of kTimedPresses timed keystrokes tinted by its mean
// time, on the scale of MeanTimeScale(rates); the other keys keep their colour.
QImage MeanTimeKeyboardPicture(const std::vector<KeyMissRate>& rates, qreal ratio);
QImage MeanTimeLegend(int width, qreal ratio, const TimeScale& scale);
// "薄い水色は0.15秒以下、紫は0.45秒以上"
QString MeanTimeScaleText(const TimeScale& scale);

// The keyboard picture with the given keys' faces in the given colours.
QImage TintedKeyboardPicture(const std::map<int16_t, QColor>& tints, qreal ratio);

// "0.25秒" of a time in milliseconds.
QString SecondsText(double ms);

// How a key is named in the records: as KeyCapName names it ("A", "スペース", in kana input
// "う (4)"), or "その他" for a key that is not on the keyboard.
QString KeyName(int16_t keyIndex, bool kanaInput = false);

}  // namespace orvanta
