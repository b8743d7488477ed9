// Local date and time as the records write them.
#pragma once

#include <ctime>
#include <string>

namespace orvanta {

// "YYYY-MM-DD hh:mm:ss"
std::string RecordTimestamp(std::time_t t);
// "YYYYMMDDhhmmss", for file names.
std::string CompactTimestamp(std::time_t t);

}  // namespace orvanta
