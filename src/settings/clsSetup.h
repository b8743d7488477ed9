// The settings of the game and the table of the five best scores, kept in the settings file
// beside the program. The file is read once, as a whole, when the object is created; every
// change is written straight through to it. The best-score table is shared with the other
// programs on the same file: each new score and each name goes into the table as the file
// holds it at that moment.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0;
  bool operator==(const DateTime&) const = default;
};

// Current local date and time.
DateTime LocalNow();
// "YYYY/M/D H:MM" with or without leading zeros; nullopt when it is no valid date and time.
std::optional<DateTime> ParseDateTime(std::string_view text);
std::string FormatDateTime(const DateTime& dt);  // "YYYY/MM/DD HH:MM"
std::string FormatDate(const DateTime& dt);      // "YYYY/MM/DD"

struct ProfileEntry;

struct HiScoreEntry {
  int32_t Score = 0;
  std::string Holder;
  DateTime Date;
};

// The speed a unit of the course 練習コース is learnt at, in keys per minute ("CourseTarget"):
// a value outside the range, or no number, reads as the default.
inline constexpr int16_t kCourseTargetDefault = 150;
inline constexpr int16_t kCourseTargetMin = 60;
inline constexpr int16_t kCourseTargetMax = 600;

// Ranks of the best-score table: 1 to kRankCount.
inline constexpr int16_t kRankCount = 5;

// The best-score table, indexed by rank; entry 0 unused.
using HiScoreTable = std::array<HiScoreEntry, kRankCount + 1>;

// What HiScoreHolder gives for a row no score has been entered in, from the file's defaults:
// "1970/01/01 Err".
std::string EmptyHiScoreHolder();

class clsSetup {
 public:
  using Clock = std::function<DateTime()>;
  // Called with the file's path and the reason when a write to the settings file fails.
  using WriteErrorHandler = std::function<void(const std::string& path, const std::string& why)>;

  // Chosen romaji variants, "Key1" to "Key21".
  static constexpr int kKeySetupCount = 21;

  // Reads the settings file at `path` (defaults for whatever is missing).
  explicit clsSetup(std::string path, Clock clock = LocalNow);

  // Ranks are 1 to kRankCount; any other rank throws std::out_of_range and changes nothing.
  int32_t HiScore(int16_t intRank) const;
  // Enters the score into the table as the file holds it now (scores another program entered
  // since count) and returns the rank it took there, or -1. The table in memory becomes the
  // file's table.
  int16_t SetHiScore(int32_t lngScore);
  std::string HiScoreHolder(int16_t intRank) const;
  // Names a row. With the rank SetHiScore just returned, the name goes to that score's row in
  // the file as it is now, wherever scores entered meanwhile moved it; nowhere when they pushed
  // it out of the table.
  void SetHiScoreHolder(int16_t intRank, const std::string& strName);

  int32_t ForeColor() const { return m_ForeColor; }
  void ForeColor(int32_t lngColor);
  int32_t BackColor() const { return m_BackColor; }
  void BackColor(int32_t lngColor);
  int16_t ZanTime() const { return m_ZanTime; }
  void ZanTime(int16_t intZanTime);
  void SetKeySetup(const std::vector<std::string>& strKey);
  std::vector<std::string> GetKeySetup() const { return m_KeySetup; }
  bool SoundOnOff() const { return m_SoundOn; }
  void SoundOnOff(bool blnSound);
  int16_t Difficulty() const { return m_Difficulty; }
  void Difficulty(int16_t intDifficulty);
  // Every common romaji spelling of a kana is accepted while typing, not only the reading's own.
  bool AnySpelling() const { return m_AnySpelling; }
  void AnySpelling(bool blnAnySpelling);
  // Kana input: the words are typed on the kana of the JIS keys, one key per kana.
  bool KanaInput() const { return m_KanaInput; }
  void KanaInput(bool blnKanaInput);
  // Each next word of a game is chosen by the player's weak keys and kana, not at random.
  bool WeakKeys() const { return m_WeakKeys; }
  void WeakKeys(bool blnWeakKeys);
  // The finger guide: the keyboard picture tinted by the finger of each key, and the lit key's
  // finger named. "FingerGuide" as the file holds it: nullopt while the file holds no readable
  // value ("True" or "False") for it, which nothing but the player's own choice writes.
  std::optional<bool> FingerGuideSetting() const { return m_FingerGuide; }
  bool FingerGuide() const { return m_FingerGuide.value_or(false); }
  void FingerGuide(bool blnFingerGuide);
  // Whether a game of this kind shows the finger guide: an ordinary game only when the player
  // set it on; a game of the course unless the player set it off.
  enum class GuideGame { Ordinary, Course };
  bool FingerGuideShown(GuideGame game) const;
  // The pieces of the player's own text come in the text's order, not at random.
  bool TextOrder() const { return m_TextOrder; }
  void TextOrder(bool blnTextOrder);
  // While typing, the keys ahead of or behind the player's best game show beside the speed.
  bool PaceMarker() const { return m_PaceMarker; }
  void PaceMarker(bool blnPaceMarker);
  // Minutes of play a day the records window measures the days against; 0 for no goal. A value
  // in the file that is no whole number from 0 to kMaxDailyGoal reads as the default.
  static constexpr int16_t kDefaultDailyGoal = 10;
  static constexpr int16_t kMaxDailyGoal = 1440;
  int16_t DailyGoal() const { return m_DailyGoal; }
  void DailyGoal(int16_t intMinutes);
  // The player has been told once that every spelling can be accepted (after a game with
  // misses that began another spelling of the kana).
  bool AnySpellingTold() const { return m_AnySpellingTold; }
  void AnySpellingTold(bool blnTold);
  // The course's target speed, kCourseTargetMin to kCourseTargetMax keys per minute. A value in
  // the file that is no such number reads as the default and stays in the file as it is.
  int16_t CourseTarget() const { return m_CourseTarget; }
  void CourseTarget(int16_t intTarget);

  // Holds back the file writes of the setters from its creation to Write(), or to its end: each
  // setter changes its value in memory at once, and Write() brings every value held back to the
  // file in one replacement, in the order they were set, into the file as it is then (keys other
  // writers saved meanwhile stay). So a kill leaves the file with all of them or none. Scores and
  // names are written at once as ever. Within another one, it holds nothing back of its own.
  class WriteTogether {
   public:
    explicit WriteTogether(clsSetup& setup);
    ~WriteTogether();
    WriteTogether(const WriteTogether&) = delete;
    WriteTogether& operator=(const WriteTogether&) = delete;
    void Write();

   private:
    clsSetup& m_Setup;
    bool m_Holds;
  };

  const std::string& Path() const { return m_Path; }
  // Why the settings file could not be read at creation (its keys then took their defaults,
  // and writes to it are refused); empty when it was read or did not exist.
  const std::string& ReadError() const { return m_ReadError; }
  void SetWriteErrorHandler(WriteErrorHandler handler) { m_OnWriteError = std::move(handler); }

 private:
  void Write(const char* section, const std::string& key, const std::string& value);
  void Write(const std::vector<ProfileEntry>& entries);
  // Runs change on the best-score table as the file holds it, with the file locked against the
  // other writers of its folder, and makes the result the table in memory. change returns -1 to
  // write nothing, otherwise every row goes to the file, the holder of the rank it returned
  // (0: none) written empty. When the file cannot be read, change runs on the table in memory.
  void UpdateHiScores(const std::function<int16_t(HiScoreTable& table, bool fromFile)>& change);
  static void CheckRank(int16_t intRank);

  // The score SetHiScore entered last, until it is named.
  struct Unnamed {
    int16_t rank;
    int32_t score;
    DateTime date;
  };

  int16_t m_ZanTime = 60;
  std::vector<std::string> m_KeySetup;
  bool m_SoundOn = false;
  int16_t m_Difficulty = 1;
  int32_t m_ForeColor = 1;
  int32_t m_BackColor = 1;
  bool m_AnySpelling = false;
  bool m_KanaInput = false;
  bool m_WeakKeys = false;
  std::optional<bool> m_FingerGuide;
  bool m_TextOrder = false;
  bool m_PaceMarker = false;
  int16_t m_DailyGoal = kDefaultDailyGoal;
  bool m_AnySpellingTold = false;
  int16_t m_CourseTarget = kCourseTargetDefault;
  HiScoreTable m_HiScore;
  std::optional<Unnamed> m_Unnamed;

  // The writes a WriteTogether holds back, while one does. A ProfileEntry of their own, as that
  // is only declared here (profile.h stays out of this header).
  struct HeldWrite {
    std::string section, key, value;
  };
  std::optional<std::vector<HeldWrite>> m_Held;

  std::string m_Path;
  std::string m_ReadError;
  Clock m_Clock;
  WriteErrorHandler m_OnWriteError;
};

}  // namespace orvanta
