// What the settings dialog edits, without the dialog: the chosen romaji variants, the game
// time, sound, the level, the two reading colours, whether any spelling is accepted and whether
// the words are typed in kana. Loaded from the settings object when the dialog opens; stored
// back, with the words file rewritten, when it is confirmed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "romaji/romaji_variants.h"
#include "settings/clsSetup.h"

namespace orvanta {

struct SettingsDraft {
  // Rewrites the words file of the level just stored with the chosen variants; throws when
  // the file cannot be rewritten.
  using WordsRewrite = std::function<void(const std::vector<std::string>& chosen)>;

  // The values the dialog shows before it is loaded: every entry's initial variant, 30
  // seconds, sound off, no level, black and yellow.
  SettingsDraft();

  // The values of `setup`. A stored variant that is none of its entry's alternatives (the
  // "Err" of a missing setting) is its entry's initial variant; a level that names no words
  // file is 1.
  static SettingsDraft Load(const clsSetup& setup);

  // Moves entry `index` to its next variant, after the last one back to the first.
  void NextVariant(int index);

  // Stores everything through `setup`, in this order: the variants, the game time, sound,
  // the level (when one is chosen), the colour of the reading still to be typed, the colour of
  // the typed part, any spelling, weak keys, kana input, the finger guide (only once the player
  // chose it), text order, the pace marker, the daily goal, the course target (only when it
  // differs from the setting, so that a value the file holds that cannot be read stays there
  // until the player changes it); then rewrites the words file. The stores reach the settings
  // file together, in one replacement of it, before the rewrite, so a failed rewrite leaves them
  // stored. Returns the reason when the rewrite failed, which leaves the words file as it was.
  std::optional<std::string> Store(clsSetup& setup, const WordsRewrite& rewrite) const;

  std::array<std::string, kVariantCount> variants;
  int16_t zanTime = 30;
  bool soundOn = false;
  int16_t level = 0;             // 1 to kLastLevel; 0 when none is chosen
  int32_t foreColor = 0x000000;  // still to be typed
  int32_t backColor = 0x00FFFF;  // typed
  bool anySpelling = false;      // every common spelling of a kana is accepted while typing
  bool weakKeys = false;         // the words are chosen by the player's weak keys
  bool kanaInput = false;        // the words are typed on the kana keys
  // The keyboard tinted by finger. Stored only once the player has chosen it (ticked or
  // unticked the box): a file without it keeps none, which a course game reads as on.
  bool fingerGuide = false;
  bool fingerGuideChosen = false;
  bool textOrder = false;   // the pieces of the player's own text come in its order
  bool paceMarker = false;  // the pace against the best game shows while typing
  int16_t dailyGoal = clsSetup::kDefaultDailyGoal;  // minutes a day; 0 for none
  int16_t courseTarget = kCourseTargetDefault;      // keys per minute a course unit is learnt at
};

}  // namespace orvanta
