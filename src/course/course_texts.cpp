/*
 * Turns course progress and drill figures into the Japanese text shown to the player. The
 * functions keep no state: each reads the CourseProgress or numbers it is given and builds a new
 * string or list of rows. Whether a unit is fast, accurate or practised enough is read from flags
 * already set in the progress; the figures are only formatted here. Stage numbers are zero-based
 * indexes, while StagesReached is a count, so the last open stage is StagesReached - 1 and that
 * count must be at least 1.
 */
#include "course/course_texts.h"

#include <cmath>
#include <vector>

#include "course/dictionary_words.h"
#include "keyboard/key_names.h"
#include "keyboard/keyboard_layout.h"

namespace orvanta {
namespace {

std::string Whole(double value) {
  // Rounds to the nearest whole number, halves away from zero, so 131.5 shows as 132.
  return std::to_string(static_cast<long long>(std::lround(value)));
}

std::string Percent(double share) { return Whole(share * 100.0) + "%"; }

std::string Join(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  // The separator goes in only once text holds something, so an empty list gives an empty string.
  for (const std::string& p : parts) text += (text.empty() ? "" : between) + p;
  return text;
}

std::string StageName(const CourseProgress& p, int stage) {
  return std::string(p.Layout().Stages()[static_cast<size_t>(stage)].name);
}

// What a unit lacks: 「速さ 132 打/分 (目標 150)」 and the like, each part it has not reached.
std::string Shortfall(const CourseProgress& p, const UnitProgress& u) {
  if (u.Figures.Presses <= 0.0) return "まだ入力していません";
  std::vector<std::string> parts;
  // Each goal is tested on its own, so the player sees all that is still lacking at once.
  if (!u.FastEnough) {
    // Keys after a miss are not timed: a unit missed every time has no speed yet.
    const std::string speed = u.Figures.Timed > 0.0 ? Whole(u.Figures.KeysPerMinute()) + " 打/分"
                                                    : std::string("まだ測れていません");
    parts.push_back("速さ " + speed + " (目標 " + std::to_string(p.Target) + " 打/分)");
  }
  if (!u.AccurateEnough) {
    parts.push_back("正確さ " + Percent(u.Figures.Accuracy()) + " (目標 " +
                    Percent(kCourseMinAccuracy) + ")");
  }
  if (!u.EnoughPresses) {
    // Presses can be fractional, so the gap is rounded up: 12.3 missing shows as 13. The 1e-9
    // keeps a rounding error just above a whole number from adding one more, and the minimum of 1
    // avoids telling the player that 0 presses remain.
    const int missing = static_cast<int>(std::ceil(kCourseMinPresses - u.Figures.Presses - 1e-9));
    parts.push_back("入力 あと " + std::to_string(std::max(missing, 1)) + " 回");
  }
  // Empty when all three flags are set; CourseSummaryText checks for that before adding its colon.
  return Join(parts, "、");
}

const char* StateName(UnitState state) {
  switch (state) {
    case UnitState::Locked:
      return "未開放";
    case UnitState::Open:
      return "練習中";
    case UnitState::Learnt:
      break;
  }
  return "習得済み";
}

std::string KeyName(int16_t key, bool kanaInput) {
  // A key index without a key cap is shown as "?" instead of dereferencing null.
  const KeyCap* cap = FindKey(key);
  return cap == nullptr ? "?" : KeyCapName(*cap, kanaInput);
}

}  // namespace

std::string CourseCaption(const CourseProgress& p) {
  const UnitInfo& focus = p.Layout().Unit(p.Focus);
  return "練習: " + std::string(focus.stageName) + " (" + std::string(focus.name) + ")";
}

std::string CourseNewsText(const CourseProgress& before, const CourseProgress& after) {
  const int count = after.Layout().StageCount();
  const bool completedNow = after.Complete() && !before.Complete();
  // Finishing the last stage opens no further one, so StagesReached alone would not show it;
  // completedNow covers that case.
  if (after.StagesReached > before.StagesReached || completedNow) {
    std::vector<std::string> learnt;
    // Going from 3 stages reached to 4 lists only index 2, the third stage, as learnt, and index 3
    // is named as next. On completion the list runs through the last stage.
    const int lastLearnt = completedNow ? count - 1 : after.StagesReached - 2;
    for (int s = before.StagesReached - 1; s <= lastLearnt; ++s)
      learnt.push_back(StageName(after, s));
    std::string text = Join(learnt, "、") + "を習得しました。";
    if (completedNow) return text + "これでコースのすべての段階を習得しました。";
    return text + "次は " + StageName(after, after.StagesReached - 1) + " です。";
  }
  const UnitProgress& focus = after.Units[static_cast<size_t>(after.Focus)];
  const std::string unit(after.Layout().Unit(after.Focus).name);
  if (focus.State == UnitState::Learnt) {
    return "コースのすべての段階を習得しています。次は いちばん遅い " + unit + " を練習します。";
  }
  // Used as an index, StagesReached names the first stage still closed, which exists only while it
  // is below count.
  const std::string goal =
      after.StagesReached < count
          ? "次の段階 (" + StageName(after, after.StagesReached) + ") に進むには"
          : "コースを終えるには";
  return goal + "、" + unit + " を習得してください: " + Shortfall(after, focus) +
         "。次のゲームも " + unit + " を練習します。";
}

std::vector<CourseMapRow> CourseMapRows(const CourseProgress& p) {
  const CourseLayout& layout = p.Layout();
  std::vector<CourseMapRow> rows;
  for (int stage = 0; stage < layout.StageCount(); ++stage) {
    CourseMapRow head;
    head.Stage = stage;
    head.Name = std::to_string(stage + 1) + ". " + StageName(p, stage);
    // The heading is kept by index because later push_back calls may reallocate rows and would
    // leave a reference dangling.
    const size_t first = rows.size();
    rows.push_back(head);
    bool allLearnt = true;
    for (int u = layout.FirstUnit(stage); u < layout.FirstUnit(stage + 1); ++u) {
      const UnitProgress& up = p.Units[static_cast<size_t>(u)];
      CourseMapRow row;
      row.Stage = stage;
      row.Unit = u;
      row.State = up.State;
      row.Focus = u == p.Focus;
      row.Name = std::string(layout.Unit(u).name);
      allLearnt = allLearnt && up.State == UnitState::Learnt;
      row.StateText = StateName(up.State);
      if (row.Focus) row.StateText += " (次の練習)";
      // Locked or never typed units keep their figure columns empty.
      if (up.State != UnitState::Locked && up.Figures.Presses > 0.0) {
        // A unit with presses but no timed ones shows "-" for its speed, as in "- / 150".
        row.Speed =
            (up.Figures.Timed > 0.0 ? Whole(up.Figures.KeysPerMinute()) : std::string("-")) +
            " / " + std::to_string(p.Target);
        row.Accuracy = Percent(up.Figures.Accuracy());
        row.Presses = Whole(up.Figures.Presses);
      }
      rows.push_back(row);
    }
    CourseMapRow& h = rows[first];
    // The locked test comes first, so a stage beyond those reached shows as locked even if its
    // units are all learnt.
    h.State = stage >= p.StagesReached ? UnitState::Locked
              : allLearnt              ? UnitState::Learnt
                                       : UnitState::Open;
    h.StateText = StateName(h.State);
  }
  return rows;
}

std::string CourseSummaryText(const CourseProgress& p) {
  const CourseLayout& layout = p.Layout();
  const std::string mode = InputModeName(p.KanaInput);
  std::string text = mode + "のコース: " + std::to_string(layout.StageCount()) + " 段階のうち " +
                     std::to_string(p.StagesReached) + " 段階目 (" +
                     StageName(p, p.StagesReached - 1) + ") まで開いています。\n";
  text += "一つの文字は、最近の入力 " + Whole(kCourseMinPresses) + " 回以上・速さ " +
          std::to_string(p.Target) + " 打/分以上・正確さ " + Percent(kCourseMinAccuracy) +
          " 以上で習得です。段階の文字をすべて習得すると、次の段階が開きます。\n";
  const UnitProgress& focus = p.Units[static_cast<size_t>(p.Focus)];
  text += "次の練習: " + std::string(layout.Unit(p.Focus).name) + " (" +
          std::string(layout.Unit(p.Focus).stageName) + ")";
  if (focus.State != UnitState::Learnt) {
    const std::string lacks = Shortfall(p, focus);
    if (!lacks.empty()) text += ": " + lacks;
  }
  return text;
}

std::string DictionaryMissingText(const std::string& why) {
  return "辞書の単語一覧を読めません。\r\n(" + why +
         ")\r\n\r\n練習コースとキーの練習は、単語ファイルの単語と練習用の文字列で続けます。単語を"
         "増やすには " +
         std::string(kDictionaryPackage) + " パッケージを入れてください (sudo apt install " +
         kDictionaryPackage + ")。";
}

std::string DrillCaption(int16_t key, bool kanaInput) {
  return KeyName(key, kanaInput) + " の練習";
}

std::string DrillNewsText(int16_t key, bool kanaInput, std::optional<double> before,
                          int64_t presses, int64_t misses) {
  const std::string head = DrillCaption(key, kanaInput) + ": ";
  // Returning here also keeps the division below from dividing by zero.
  if (presses <= 0)
    return head + "このゲームでは " + KeyName(key, kanaInput) + " を押しませんでした";
  // Both counts are integers, so the cast is needed to get a share: 9 misses in 50 presses give
  // 0.18, shown as 18%. The earlier rate is likewise a share, not a percentage.
  const std::string now = Percent(static_cast<double>(misses) / static_cast<double>(presses));
  if (!before) return head + "ミス率 " + now + " (前の記録はありません)";
  return head + "ミス率 " + Percent(*before) + " → " + now;
}

}  // namespace orvanta
