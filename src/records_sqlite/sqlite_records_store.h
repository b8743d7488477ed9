// The records kept in an SQLite file (Records.db beside the settings file).
//
// Every write is one transaction in write-ahead-log mode, so a kill at any moment leaves the
// file as it was before or after the write. A file that is not a database, is damaged, or is
// another program's database is renamed aside (never deleted) and a new one started. A file
// that cannot be written (a read-only file, folder or file system) is only read, and left as
// it is. Every game's summary is kept; the per-key counts of games older than the most recent
// ones are folded into per-key totals.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records_store.h"
#include "records_sqlite/records_schema.h"
#include "records_sqlite/set_aside_file.h"
#include "records_sqlite/sqlite_db.h"

namespace orvanta {

class SqliteRecordsStore final : public RecordsStore {
 public:
  struct Options {
    int DetailedGames = 1000;          // games whose per-key counts are kept one by one
    std::function<std::time_t()> Now;  // the clock that names a damaged file; time() by default
    int64_t MaxPages = 0;              // when above 0, the file may not grow beyond this many pages
    // Runs inside the write transaction that makes or upgrades the file, before it commits.
    std::function<void()> DuringUpgrade;
    // When above 0, the store takes itself for an older program that knows the layout up to
    // this version only, and so refuses a newer file (for tests of that refusal; such a store
    // cannot save).
    int KnownVersion = 0;
  };

  // How long reading and clearing wait for another program that is writing the file.
  static constexpr int kLockWaitMs = 250;

  // Touches nothing yet: the file is opened (or created) by the first operation, so start-up
  // does no database work. A failure to open is kept in LastError and every operation tries
  // again.
  explicit SqliteRecordsStore(std::string path);
  SqliteRecordsStore(std::string path, Options options);
  ~SqliteRecordsStore() override;

  SaveResult Save(const GameRecord& record, int lockWaitMs) override;
  std::optional<RecordsOverview> Overview(std::optional<bool> kanaInput = std::nullopt) override;
  std::optional<int32_t> CourseStage(bool kanaInput) override;
  SaveResult SaveCourseStage(bool kanaInput, int32_t stage, int lockWaitMs) override;
  bool Clear() override;
  std::string LastError() const override { return m_Error; }
  std::string TakeSetAsideFile() override;

  const std::string& Path() const { return m_Path; }
  // Opens the file now (checking it for damage) unless it is open; false when it cannot be.
  bool Open();
  bool IsOpen() const { return m_Db.IsOpen(); }
  // True while the open file can only be read.
  bool IsReadOnly() const { return m_ReadOnly; }

  std::optional<std::vector<GameRecord>> LastGames(
      int count, std::optional<bool> kanaInput = std::nullopt) override;
  std::optional<std::vector<BestGame>> BestGames() override;
  std::optional<std::vector<int32_t>> KeyTimes(int64_t gameId) override;
  std::optional<std::vector<DayPlay>> DailyPlay() override;
  bool ReadAll(const std::function<void(const GameSummary&)>& game,
               const std::function<void(const GameKeyRow&)>& key) override;

 private:
  struct Statements;

  int EnsureOpen();
  int OpenFile(std::optional<SetAsideReason>& setAside);
  int OpenForReading(RecordsFileCheck& check, std::string& why);
  int CheckFile(RecordsFileCheck& check, std::string& why);
  int Accept(const RecordsFileCheck& check, std::optional<SetAsideReason>& setAside,
             std::string& why) const;
  int UseWriteAheadLog(std::string& why);
  int Upgrade(std::optional<SetAsideReason>& setAside, std::string& why);
  int KnownVersion() const;
  void CloseFile();
  bool SetAside(SetAsideReason reason);
  // Runs op on the open database, waiting at most lockWaitMs for another program's lock; on
  // damage found on the way, sets the file aside, starts a new one and runs op once more.
  // SQLITE_OK, or the SQLite result code of the failure with why in LastError.
  int Run(int lockWaitMs, const std::function<int()>& op);
  int CannotWrite();

  int SaveRecord(const GameRecord& record);
  int Fold();
  int ReadOverview(RecordsOverview& overview, std::optional<bool> kanaInput);
  // The last count games, of one mode only when kanaInput is given.
  int ReadLastGames(int count, std::optional<bool> kanaInput, std::vector<GameRecord>& games);
  // Reads into a fresh T through read(T&); nothing when the records cannot be read.
  template <typename T, typename ReadInto>
  std::optional<T> Read(ReadInto read);
  // Steps through the rows of sql, handing each to row.
  int ForEachRow(std::string_view sql, const std::function<void(const SqliteStatement&)>& row);
  int Fail(int rc);

  std::string m_Path;
  Options m_Options;
  SqliteDb m_Db;
  std::unique_ptr<Statements> m_Stmts;
  std::string m_Error;
  std::string m_SetAsideFile;  // not yet taken
  bool m_Refused = false;      // a damaged file could not be moved away: never start a new one
  bool m_ReadOnly = false;     // the open file can only be read
  int m_LockWaitMs = kLockWaitMs;
};

}  // namespace orvanta
