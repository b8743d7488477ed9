#include "setup_dialog/settings_draft.h"

#include <exception>

#include "common/program_files.h"
#include "settings/clsSetup.h"

namespace orvanta {

// The settings object keeps one chosen variant for each entry of the variant table.
static_assert(clsSetup::kKeySetupCount == kVariantCount);

namespace {

bool IsLevel(int16_t level) { return level >= 1 && level <= kLastLevel; }

}  // namespace

SettingsDraft::SettingsDraft() {
  for (const VariantEntry& entry : VariantTable()) {
    variants[static_cast<size_t>(entry.index)] = std::string(entry.initial);
  }
}

SettingsDraft SettingsDraft::Load(const clsSetup& setup) {
  SettingsDraft draft;
  const std::vector<std::string> stored = setup.GetKeySetup();
  for (int i = 0; i < kVariantCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    draft.variants[at] = UsableVariant(i, at < stored.size() ? stored[at] : std::string());
  }
  draft.zanTime = setup.ZanTime();
  draft.soundOn = setup.SoundOnOff();
  const int16_t level = setup.Difficulty();
  // A level that names no words file would fail at confirming; the dialog offers level 1.
  draft.level = IsLevel(level) ? level : int16_t{1};
  draft.foreColor = setup.ForeColor();
  draft.backColor = setup.BackColor();
  draft.anySpelling = setup.AnySpelling();
  draft.weakKeys = setup.WeakKeys();
  draft.kanaInput = setup.KanaInput();
  draft.fingerGuide = setup.FingerGuide();
  draft.textOrder = setup.TextOrder();
  draft.paceMarker = setup.PaceMarker();
  draft.dailyGoal = setup.DailyGoal();
  draft.courseTarget = setup.CourseTarget();
  return draft;
}

void SettingsDraft::NextVariant(int index) {
  if (index < 0 || index >= kVariantCount) return;
  std::string& variant = variants[static_cast<size_t>(index)];
  variant = orvanta::NextVariant(variant, VariantTable()[static_cast<size_t>(index)].choices);
}

std::optional<std::string> SettingsDraft::Store(clsSetup& setup,
                                                const WordsRewrite& rewrite) const {
  const std::vector<std::string> chosen(variants.begin(), variants.end());
  // One replacement of the settings file for all of them: a kill leaves the old settings or the
  // new ones, never half of each.
  clsSetup::WriteTogether together(setup);
  setup.SetKeySetup(chosen);
  setup.ZanTime(zanTime);
  setup.SoundOnOff(soundOn);
  if (IsLevel(level)) setup.Difficulty(level);
  setup.ForeColor(foreColor);
  setup.BackColor(backColor);
  setup.AnySpelling(anySpelling);
  setup.WeakKeys(weakKeys);
  setup.KanaInput(kanaInput);
  if (fingerGuideChosen) setup.FingerGuide(fingerGuide);
  setup.TextOrder(textOrder);
  setup.PaceMarker(paceMarker);
  setup.DailyGoal(dailyGoal);
  if (courseTarget != setup.CourseTarget()) setup.CourseTarget(courseTarget);
  together.Write();
  // The level just stored names the file; it is rewritten on every confirmation.
  try {
    rewrite(chosen);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace orvanta
