// The texts the records page and window show, made from the store's overview.
#pragma once

#include <QString>

#include "records/records_store.h"

namespace orvanta {

// "12.3" keys per minute, one decimal.
QString KpmText(double kpm);
// "12.5%" of a rate between 0 and 1, one decimal.
QString PercentText(double rate);
// "ゲーム数：12　最高：140.0 キー/分　平均：98.5 キー/分"
QString SummaryText(const RecordsOverview& overview);
// One line per key, most missed first: "1. A　12.5%（3/24回）"; a line saying none otherwise.
QString MostMissedText(const RecordsOverview& overview);
// The same on one line, for the settings page: "A 12.5%、K 8.0%、..."
QString MostMissedLine(const RecordsOverview& overview);

}  // namespace orvanta
