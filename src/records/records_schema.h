// The layout of the records database and the steps that bring an older file up to it. The
// version of a file is its PRAGMA user_version: 0 for a new file, then one more per step.
#pragma once

#include <string>

#include "records/sqlite_db.h"

namespace orvanta {

int LatestRecordsSchemaVersion();

// Brings the open database up to the latest version, each step in a transaction of its own.
// SQLITE_OK on success; otherwise an SQLite result code and why in error. A file written by a
// newer program is left untouched and refused.
int MigrateRecordsSchema(SqliteDb& db, std::string& error);

}  // namespace orvanta
