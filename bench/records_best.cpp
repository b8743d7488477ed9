// Makes a records file holding one best game to measure a pace against: level 1 (or LEVEL),
// typed in romaji, played out in 60 seconds with a key every 200 ms.
//   orvanta_records_best RECORDS_FILE [LEVEL]
#include <cstdio>
#include <cstdlib>

#include "records_sqlite/sqlite_records_store.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RECORDS_FILE [LEVEL]\n", argv[0]);
    return 2;
  }
  orvanta::GameRecord best;
  best.PlayedAt = "2026-12-16 10:00:00";
  best.Level = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : 1);
  best.GameTime = 60;
  best.SecondsPlayed = 60;
  best.Keys = 300;
  for (int i = 1; i <= best.Keys; ++i) best.KeyTimesMs.push_back(200 * i);
  orvanta::SqliteRecordsStore store(argv[1]);
  if (store.Save(best, 1000) != orvanta::SaveResult::Saved) {
    std::fprintf(stderr, "%s\n", store.LastError().c_str());
    return 1;
  }
  return 0;
}
