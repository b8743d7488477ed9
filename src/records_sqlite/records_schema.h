// The layout of the records database, how a file is recognised as one, and the steps that bring
// an older file up to date.
//
// A records file carries kRecordsApplicationId as its PRAGMA application_id and its version as
// its PRAGMA user_version, one more per step; its tables are exactly those the steps up to its
// version make. The first program set no application id: a version-1 file without one is a
// records file when its tables are those of version 1.
#pragma once

#include <cstdint>
#include <string>

#include "records_sqlite/sqlite_db.h"

namespace orvanta {

inline constexpr int32_t kRecordsApplicationId = 0x4F72766E;  // "Orvn"

int LatestRecordsSchemaVersion();

enum class RecordsFileKind {
  Empty,    // no tables yet: a new file
  Ours,     // a records file of this version or an older one
  Newer,    // a records file of a newer program: to be left as it is
  Foreign,  // another program's database
  Damaged,  // a records file whose tables are not those of its version
};

struct RecordsFileCheck {
  RecordsFileKind Kind = RecordsFileKind::Empty;
  int Version = 0;
  bool Stamped = false;                      // carries our application id
  int Known = LatestRecordsSchemaVersion();  // the latest version the program reading it knows

  // The file has to be written before it can be used: a new or older file, or one without our
  // application id.
  bool NeedsUpgrade() const;
};

// Tells what the open database is, for a program that knows the steps up to version `known`
// (a file of a later version is Newer). Reads only; run it inside a transaction so that what
// it reads is of one moment. SQLITE_OK, or an SQLite result code with why in error.
int CheckRecordsFile(SqliteDb& db, RecordsFileCheck& check, std::string& error,
                     int known = LatestRecordsSchemaVersion());

// Brings a file checked as Empty or Ours up to the check's known version and stamps our application
// id. Runs inside the caller's write transaction, with check made inside that same
// transaction, so that two programs never upgrade one file twice. SQLITE_OK, or an SQLite
// result code with why in error.
int UpgradeRecordsFile(SqliteDb& db, const RecordsFileCheck& check, std::string& error);

// Deletes every row of every table of a records file checked as Ours, so that it is as a new
// file of its version: the tables are read from the file, which holds exactly those its
// version's steps make. Runs inside the caller's write transaction. SQLITE_OK, or an SQLite
// result code with why in error.
int ClearRecordsFile(SqliteDb& db, std::string& error);

}  // namespace orvanta
