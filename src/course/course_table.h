// The guided course 練習コース: the kana in the order they are learnt, in stages of units. Each
// input mode has a course of its own. In romaji a unit is a kana of the kana table (き), a
// small group typed alike (きゃ・きゅ・きょ) or a punctuation mark typed by its key (、); in kana
// input a unit is a kana printed on a key (ち, ゃ with Shift, ゛), and a word takes the units of
// its key strokes (が: か and ゛).
//
// The stages and units are written once, as data, in course_table.cpp; CourseLayout derives
// from them what the course needs: which units a kana of the table takes in a mode, and which
// counts of the records measure each unit.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "romaji/kana_table.h"

namespace orvanta {

// A set of units of one course, by unit index.
inline constexpr int kMaxCourseUnits = 128;
using UnitSet = std::bitset<kMaxCourseUnits>;

struct CourseUnit {
  std::string_view name;  // as shown: "き", "きゃ・きゅ・きょ", "、", "゛"
  // Romaji: the kana of the kana table the unit is, blank-separated ("きゃ きゅ きょ"), or one
  // punctuation mark, typed by its key ("、" by ","). Kana input: the one kana printed on the
  // unit's key ("ち", "ゃ", "゛").
  std::string_view kana;
};

struct CourseStage {
  std::string_view name;  // "か行"
  std::span<const CourseUnit> units;
};

// A punctuation unit of the romaji course: the mark shown and the character typed for it.
struct PunctuationUnit {
  int unit = 0;
  std::string_view mark;  // "、"
  char key = 0;           // ','
};

// What a unit is, with what measures it in the records: the per-key counts of keys and the
// per-kana counts of kana, summed.
struct UnitInfo {
  int stage = 0;
  std::string_view name;
  std::string_view stageName;
  std::vector<int16_t> keys;
  std::vector<std::string_view> kana;
};

class CourseLayout {
 public:
  // The course of an input mode: kana input (true) or romaji.
  static const CourseLayout& Of(bool kanaInput);

  bool KanaInput() const { return m_KanaInput; }
  std::span<const CourseStage> Stages() const { return m_Stages; }
  int StageCount() const { return static_cast<int>(m_Stages.size()); }
  int UnitCount() const { return static_cast<int>(m_Units.size()); }
  const UnitInfo& Unit(int unit) const { return m_Units[static_cast<size_t>(unit)]; }
  // The units of stage `stage` are FirstUnit(stage) up to FirstUnit(stage + 1).
  int FirstUnit(int stage) const { return m_FirstUnit[static_cast<size_t>(stage)]; }
  // The units of the first `stages` stages.
  UnitSet UnitsOfStages(int stages) const;

  // The units typing a kana of the table takes in this course; nothing when some of it is no
  // unit's (a kana the course never teaches, or one without a key in kana input).
  const std::optional<UnitSet>& UnitsOf(const KanaEntry& entry) const;
  // The romaji course's punctuation units (none in kana input).
  std::span<const PunctuationUnit> Punctuation() const { return m_Punctuation; }

 private:
  explicit CourseLayout(bool kanaInput);

  bool m_KanaInput;
  std::span<const CourseStage> m_Stages;
  std::vector<UnitInfo> m_Units;
  std::vector<int> m_FirstUnit;                   // by stage, then the unit count
  std::vector<std::optional<UnitSet>> m_OfEntry;  // by place in the kana table
  std::vector<PunctuationUnit> m_Punctuation;
};

}  // namespace orvanta
