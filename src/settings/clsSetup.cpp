/*
 * Loads the settings and the best-score table from one profile document in the constructor,
 * replacing unusable values with defaults. Getters then answer from memory. Ordinary setters
 * change the member first and pass the value to Write, which either saves it or queues it in
 * m_Held while a WriteTogether is active. Scores and names take another path: UpdateHiScores
 * rereads the table from the file, lets a callback change it and stores the result. SetHiScore
 * leaves its new row in m_Unnamed, and the next SetHiScoreHolder uses that to find the row again,
 * so the name should follow the score directly.
 */
#include "settings/clsSetup.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "settings/profile.h"

namespace orvanta {
namespace {

constexpr const char* kMain = "Mirelda";
constexpr const char* kKeys = "KeySetup";
constexpr const char* kScores = "HiScore";
constexpr const char* kDefaultDate = "1970/1/1 00:00";
// Stands in for a missing holder or key text. As the fallback for SoundOn it only has to differ
// from "True", which makes a missing switch read as off.
constexpr const char* kMissing = "Err";

// A 16-bit value from the file; a value outside the 16-bit range counts as missing.
int16_t ReadInt16(const ProfileDocument& doc, const char* key, int16_t defaultValue) {
  const int64_t v = ProfileInt(doc, kMain, key, defaultValue);
  // The check runs on the 64-bit value because the cast would wrap: ZanTime=40000 would become
  // -25536, whereas here it gives the default 60.
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
    return defaultValue;
  }
  return static_cast<int16_t>(v);
}

int32_t ReadInt32(const ProfileDocument& doc, const char* section, const std::string& key,
                  int32_t defaultValue) {
  const int64_t v = ProfileInt(doc, section, key, defaultValue);
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return defaultValue;
  }
  return static_cast<int32_t>(v);
}

// Reads a whole number made of digits only; false when there is none.
bool ReadNumber(std::string_view& s, int& out) {
  // from_chars accepts a leading minus, so the first character is tested here. Callers can
  // therefore rely on a result that is never negative.
  if (s.empty() || s.front() < '0' || s.front() > '9') return false;
  // Too many digits for an int, as in 99999999999, set ec, and the function fails with s still at
  // the start of the number.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || end == s.data()) return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return true;
}

// A whole number from low to high written in digits alone; nothing otherwise.
std::optional<int> ReadWholeNumber(const ProfileDocument& doc, const char* key, int low, int high) {
  const std::optional<std::string> text = doc.Get(kMain, key);
  if (!text) return std::nullopt;
  std::string_view s = *text;
  int value = 0;
  // ReadNumber must come first, since it moves s and fills value. For "120x" it takes 120 and
  // leaves "x", so the text is refused rather than read as 120.
  if (!ReadNumber(s, value) || !s.empty() || value < low || value > high) return std::nullopt;
  return value;
}

bool Expect(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

// A switch as the file holds it.
constexpr const char* SwitchText(bool on) { return on ? "True" : "False"; }

// A switch the file may leave unset: "True" or "False", anything else (or no key) nullopt.
std::optional<bool> ReadSwitch(const ProfileDocument& doc, const char* key) {
  const std::string value = ProfileString(doc, kMain, key, "");
  if (value == "True") return true;
  if (value == "False") return false;
  return std::nullopt;
}

HiScoreTable ReadHiScores(const ProfileDocument& doc) {
  HiScoreTable table;
  for (int n = 1; n <= kRankCount; ++n) {
    const std::string r = std::to_string(n);
    HiScoreEntry& e = table[n];
    e.Score = ReadInt32(doc, kScores, "Score" + r, 0);
    e.Holder = ProfileString(doc, kScores, "Holder" + r, kMissing);
    const std::string date = ProfileString(doc, kScores, "Date" + r, kDefaultDate);
    // A date that cannot be parsed falls back to 1970/1/1 00:00 for this row only; its score and
    // holder are kept.
    e.Date = ParseDateTime(date).value_or(DateTime{});
  }
  return table;
}

// Writes every row, so score, holder and date stay together in the file. Ranks start at 1, so an
// unnamedRank of 0 blanks no holder. The blank goes only to the document; the table keeps the name
// it has.
void WriteHiScores(ProfileDocument& doc, const HiScoreTable& table, int16_t unnamedRank) {
  for (int n = 1; n <= kRankCount; ++n) {
    const std::string r = std::to_string(n);
    doc.Set(kScores, "Score" + r, std::to_string(table[n].Score));
    doc.Set(kScores, "Holder" + r, n == unnamedRank ? "" : table[n].Holder);
    doc.Set(kScores, "Date" + r, FormatDateTime(table[n].Date));
  }
}

// Puts the score in at the first rank whose score it beats, moving the rows below down whole;
// the rank, or -1 when it beats none. The row keeps its holder until it is named.
int16_t InsertScore(HiScoreTable& table, int32_t score, const DateTime& date) {
  // Equal scores are passed over, so the older one stays above. With 500, 400, 300, 200, 100, a
  // new 300 takes rank 4, 200 moves to rank 5 and 100 drops out. A 0 never enters a table of
  // zeros.
  int16_t rank = 1;
  while (rank <= kRankCount && table[rank].Score >= score) ++rank;
  if (rank > kRankCount) return -1;
  // Copies from the bottom up, so each row is moved before it is overwritten. For the last rank
  // the loop does not run, and that row is simply replaced.
  for (int n = kRankCount - 1; n >= rank; --n) table[n + 1] = table[n];
  table[rank].Score = score;
  table[rank].Date = date;
  return rank;
}

// The holder text of a row: its date, a blank and its holder's name.
std::string HolderText(const HiScoreEntry& e) { return FormatDate(e.Date) + " " + e.Holder; }

bool IsValidDate(int y, int m, int d) {
  const std::chrono::year_month_day date{std::chrono::year{y},
                                         std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // The year is tested as a plain int because std::chrono::year holds a smaller range. The limit
  // of 9999 also keeps it at four digits, which FormatDate's cut after ten characters depends on.
  // ok() knows leap years: 2000/2/29 passes, 1900/2/29 does not.
  return y >= 1 && y <= 9999 && date.ok();
}

}  // namespace

DateTime LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  // localtime_r fills the local tm instead of a shared static one, so threads do not overwrite
  // each other's result. tm_year counts from 1900 and tm_mon from 0, hence the additions below.
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  DateTime dt;
  // Each step consumes its part from the front of s, and the first failure ends the chain. If the
  // text ends after the day, hour and minute keep their initial 0.
  if (!ReadNumber(s, dt.year) || !Expect(s, '/') || !ReadNumber(s, dt.month) || !Expect(s, '/') ||
      !ReadNumber(s, dt.day)) {
    return std::nullopt;
  }
  if (!s.empty()) {
    if (!Expect(s, ' ')) return std::nullopt;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    if (!ReadNumber(s, dt.hour) || !Expect(s, ':') || !ReadNumber(s, dt.minute) || !s.empty()) {
      return std::nullopt;
    }
  }
  // Hour and minute need only an upper limit, as ReadNumber yields no negative numbers.
  if (!IsValidDate(dt.year, dt.month, dt.day) || dt.hour > 23 || dt.minute > 59) {
    return std::nullopt;
  }
  return dt;
}

std::string FormatDateTime(const DateTime& dt) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                dt.minute);
  return buf;
}

std::string FormatDate(const DateTime& dt) { return FormatDateTime(dt).substr(0, 10); }

clsSetup::clsSetup(std::string path, Clock clock)
    : m_Path(std::move(path)), m_Clock(std::move(clock)) {
  // All values below come from this one document, so they belong to the same state of the file. A
  // read failure leaves its reason in m_ReadError, and construction continues.
  const ProfileDocument doc = ReadProfile(m_Path, &m_ReadError);
  m_KeySetup.resize(kKeySetupCount);
  for (int i = 0; i < kKeySetupCount; ++i) {
    m_KeySetup[i] = ProfileString(doc, kKeys, "Key" + std::to_string(i + 1), kMissing);
  }
  m_ZanTime = ReadInt16(doc, "ZanTime", 60);
  m_SoundOn = ProfileString(doc, kMain, "SoundOn", kMissing) == "True";
  m_Difficulty = ReadInt16(doc, "Difficulty", 1);
  m_ForeColor = ReadInt32(doc, kMain, "ForeColor", 1);
  m_BackColor = ReadInt32(doc, kMain, "BackColor", 1);
  m_AnySpelling = ProfileString(doc, kMain, "AnySpelling", "False") == "True";
  m_KanaInput = ProfileString(doc, kMain, "KanaInput", "False") == "True";
  m_WeakKeys = ProfileString(doc, kMain, "WeakKeys", "False") == "True";
  m_FingerGuide = ReadSwitch(doc, "FingerGuide");
  m_TextOrder = ProfileString(doc, kMain, "TextOrder", "False") == "True";
  m_PaceMarker = ProfileString(doc, kMain, "PaceMarker", "False") == "True";
  // The cast loses nothing, since the accepted range ends at 1440 and the default is 10.
  m_DailyGoal = static_cast<int16_t>(
      ReadWholeNumber(doc, "DailyGoal", 0, kMaxDailyGoal).value_or(kDefaultDailyGoal));
  m_AnySpellingTold = ProfileString(doc, kMain, "AnySpellingTold", "False") == "True";
  m_CourseTarget =
      static_cast<int16_t>(ReadWholeNumber(doc, "CourseTarget", kCourseTargetMin, kCourseTargetMax)
                               .value_or(kCourseTargetDefault));
  m_HiScore = ReadHiScores(doc);
}

void clsSetup::CheckRank(int16_t intRank) {
  // The rank is used directly as an array index: 0 is the unused entry, and 6 would lie past the
  // end.
  if (intRank < 1 || intRank > kRankCount) {
    throw std::out_of_range("rank " + std::to_string(intRank) + " is outside 1 to " +
                            std::to_string(kRankCount));
  }
}

int32_t clsSetup::HiScore(int16_t intRank) const {
  CheckRank(intRank);
  return m_HiScore[intRank].Score;
}

int16_t clsSetup::SetHiScore(int32_t lngScore) {
  // The clock is read once, so the row in the table and m_Unnamed carry the same date.
  // SetHiScoreHolder compares the two to recognise the row.
  const DateTime now = m_Clock();
  int16_t rank = -1;
  // The new score goes to the file without a holder until it is named: never with the name of
  // the row it took over.
  UpdateHiScores([&](HiScoreTable& table, bool) {
    rank = InsertScore(table, lngScore, now);
    return rank;
  });
  // Remembered even if the write failed, so that naming the score can still bring it into the
  // file. A score that did not rank clears any earlier unnamed one, and a later name then goes to
  // the literal rank.
  if (rank > 0) {
    m_Unnamed = Unnamed{rank, lngScore, now};
  } else {
    m_Unnamed.reset();
  }
  return rank;
}

// Reads the table from an empty document, so the text follows the defaults in ReadHiScores instead
// of repeating them.
std::string EmptyHiScoreHolder() { return HolderText(ReadHiScores(ProfileDocument{})[1]); }

std::string clsSetup::HiScoreHolder(int16_t intRank) const {
  CheckRank(intRank);
  return HolderText(m_HiScore[intRank]);
}

void clsSetup::SetHiScoreHolder(int16_t intRank, const std::string& strName) {
  CheckRank(intRank);
  // Held as the file will hold it.
  const std::string holder = OneLine(strName);
  // The pending score is copied before it is cleared, and only when the rank matches. Naming any
  // valid rank ends the pending state, so a second call for the same rank addresses that row
  // directly.
  std::optional<Unnamed> unnamed;
  if (m_Unnamed && m_Unnamed->rank == intRank) unnamed = m_Unnamed;
  m_Unnamed.reset();
  // The whole table is written, so that after a failed write the file never pairs a score with
  // a holder that is not its own.
  UpdateHiScores([&](HiScoreTable& table, bool fromFile) -> int16_t {
    // Without a pending score the rank is taken literally. The table in memory needs no search
    // either, because the row is still where SetHiScore put it.
    if (!unnamed || !fromFile) {
      table[intRank].Holder = holder;
      return 0;
    }
    // The row of the score, not yet named. Scores entered since only move it down; two rows
    // alike in score, minute and empty holder are alike in everything, either will do.
    auto isIt = [&](int r) {
      return table[r].Score == unnamed->score && table[r].Date == unnamed->date &&
             table[r].Holder.empty();
    };
    // Searches downwards from the old rank. If 12 was entered at rank 1 and another program then
    // added 20, rank 1 does not match and rank 2 does. Only when nothing below fits are the rows
    // above tried, nearest first.
    int rank = unnamed->rank;
    while (rank <= kRankCount && !isIt(rank)) ++rank;
    if (rank > kRankCount) {
      rank = unnamed->rank - 1;
      while (rank >= 1 && !isIt(rank)) --rank;
    }
    // Not in the file: writing it failed, or better scores pushed it out meanwhile. It goes in
    // again where it still ranks.
    if (rank < 1) rank = InsertScore(table, unnamed->score, unnamed->date);
    // The score no longer ranks, so nothing is written, but UpdateHiScores still takes the file's
    // table into memory.
    if (rank < 1) return -1;
    table[rank].Holder = holder;
    return 0;
  });
}

void clsSetup::UpdateHiScores(
    const std::function<int16_t(HiScoreTable& table, bool fromFile)>& change) {
  // Tells a file that could not be read, where the callback is not run, from a write that failed
  // after the change was made.
  bool ran = false;
  const std::string why = UpdateProfile(m_Path, [&](ProfileDocument& doc) {
    ran = true;
    HiScoreTable table = ReadHiScores(doc);
    const int16_t unnamedRank = change(table, true);
    // Taken into memory before the outcome of the write is known, so the new score is shown for
    // this run even if saving fails.
    m_HiScore = std::move(table);
    if (unnamedRank < 0) return false;
    WriteHiScores(doc, m_HiScore, unnamedRank);
    return true;
  });
  // The returned rank is ignored here, since there is no document to write. The error is still
  // reported below.
  if (!ran) change(m_HiScore, false);
  if (!why.empty() && m_OnWriteError) m_OnWriteError(m_Path, why);
}

void clsSetup::ForeColor(int32_t lngColor) {
  // Memory changes before the file, here and in the other setters, so the new value holds for this
  // run even if the write fails.
  m_ForeColor = lngColor;
  Write(kMain, "ForeColor", std::to_string(lngColor));
}

void clsSetup::BackColor(int32_t lngColor) {
  m_BackColor = lngColor;
  Write(kMain, "BackColor", std::to_string(lngColor));
}

void clsSetup::ZanTime(int16_t intZanTime) {
  m_ZanTime = intZanTime;
  Write(kMain, "ZanTime", std::to_string(intZanTime));
}

void clsSetup::SetKeySetup(const std::vector<std::string>& strKey) {
  // Memory takes the list at whatever length it has, while the constructor reads back exactly Key1
  // to Key21. The entries go out in one Write call, not one per key.
  m_KeySetup = strKey;
  std::vector<ProfileEntry> entries;
  for (size_t i = 0; i < strKey.size(); ++i) {
    entries.push_back({kKeys, "Key" + std::to_string(i + 1), strKey[i]});
  }
  Write(entries);
}

void clsSetup::SoundOnOff(bool blnSound) {
  m_SoundOn = blnSound;
  Write(kMain, "SoundOn", SwitchText(blnSound));
}

void clsSetup::Difficulty(int16_t intDifficulty) {
  m_Difficulty = intDifficulty;
  Write(kMain, "Difficulty", std::to_string(intDifficulty));
}

void clsSetup::AnySpelling(bool blnAnySpelling) {
  m_AnySpelling = blnAnySpelling;
  Write(kMain, "AnySpelling", SwitchText(blnAnySpelling));
}

void clsSetup::KanaInput(bool blnKanaInput) {
  m_KanaInput = blnKanaInput;
  Write(kMain, "KanaInput", SwitchText(blnKanaInput));
}

void clsSetup::WeakKeys(bool blnWeakKeys) {
  m_WeakKeys = blnWeakKeys;
  Write(kMain, "WeakKeys", SwitchText(blnWeakKeys));
}

void clsSetup::FingerGuide(bool blnFingerGuide) {
  m_FingerGuide = blnFingerGuide;
  Write(kMain, "FingerGuide", SwitchText(blnFingerGuide));
}

bool clsSetup::FingerGuideShown(GuideGame game) const {
  return m_FingerGuide.value_or(game == GuideGame::Course);
}

void clsSetup::TextOrder(bool blnTextOrder) {
  m_TextOrder = blnTextOrder;
  Write(kMain, "TextOrder", SwitchText(blnTextOrder));
}

void clsSetup::PaceMarker(bool blnPaceMarker) {
  m_PaceMarker = blnPaceMarker;
  Write(kMain, "PaceMarker", SwitchText(blnPaceMarker));
}

void clsSetup::DailyGoal(int16_t intMinutes) {
  // The range is checked only on reading, so the caller has to keep to 0 to kMaxDailyGoal: 2000
  // would be held now but read as 10 at the next start. CourseTarget works the same way with its
  // own limits.
  m_DailyGoal = intMinutes;
  Write(kMain, "DailyGoal", std::to_string(intMinutes));
}

void clsSetup::AnySpellingTold(bool blnTold) {
  m_AnySpellingTold = blnTold;
  Write(kMain, "AnySpellingTold", SwitchText(blnTold));
}

void clsSetup::CourseTarget(int16_t intTarget) {
  m_CourseTarget = intTarget;
  Write(kMain, "CourseTarget", std::to_string(intTarget));
}

void clsSetup::Write(const char* section, const std::string& key, const std::string& value) {
  Write({{section, key, value}});
}

void clsSetup::Write(const std::vector<ProfileEntry>& entries) {
  // While writes are held back, entries are only queued, so a failure is not reported before the
  // queue is written out.
  if (m_Held) {
    for (const ProfileEntry& e : entries) m_Held->push_back({e.section, e.key, e.value});
    return;
  }
  // With nothing to store, the file is neither touched nor created.
  if (entries.empty()) return;
  const std::string why = WritePrivateProfileStrings(entries, m_Path);
  if (!why.empty() && m_OnWriteError) m_OnWriteError(m_Path, why);
}

// Only the outermost object creates the queue; one made while a queue exists gets m_Holds false,
// and its Write does nothing. The object keeps a reference, so setup has to outlive it.
clsSetup::WriteTogether::WriteTogether(clsSetup& setup) : m_Setup(setup), m_Holds(!setup.m_Held) {
  if (m_Holds) m_Setup.m_Held.emplace();
}

clsSetup::WriteTogether::~WriteTogether() { Write(); }

void clsSetup::WriteTogether::Write() {
  if (!m_Holds) return;
  // Cleared first, so the destructor's call after an explicit Write() returns at once and nothing
  // is written twice.
  m_Holds = false;
  std::vector<ProfileEntry> entries;
  for (HeldWrite& w : *m_Setup.m_Held) {
    entries.push_back({std::move(w.section), std::move(w.key), std::move(w.value)});
  }
  // The queue has to be gone before the next line. While m_Held is set, clsSetup::Write would
  // queue the entries again instead of storing them.
  m_Setup.m_Held.reset();
  m_Setup.Write(entries);
}

}  // namespace orvanta
