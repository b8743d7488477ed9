/*
 * Turns text typed into the settings dialog into int16_t values, giving nullopt for whatever
 * fails; the course target goes through the game time parser, while the daily goal has its own
 * digit-only one.
 */
#include "setup_dialog/game_time_text.h"

#include <cmath>
#include <limits>

#include "settings/clsSetup.h"

namespace orvanta {

std::optional<int16_t> ParseGameTime(const QString& text, const QLocale& locale) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = locale.toDouble(trimmed, &ok);
  // NaN must stop here, since both range comparisons below would be false for it.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  const double rounded = std::nearbyint(value);
  // Tested after rounding and before the cast, which is undefined out of range: 32767.4 passes,
  // 32767.5 becomes 32768 and fails.
  if (rounded < std::numeric_limits<int16_t>::min() ||
      rounded > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(rounded);
}

std::optional<int16_t> ParseDailyGoal(const QString& text) {
  QString digits;
  for (const QChar c : text.trimmed()) {
    // Full-width digits, as an input method types them.
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) {
      digits += QChar(u'0' + (c.unicode() - 0xFF10));
    } else if (c >= u'0' && c <= u'9') {
      digits += c;
    } else {
      // Signs are refused too, so minutes needs no lower bound check.
      return std::nullopt;
    }
  }
  bool ok = false;
  const int minutes = digits.toInt(&ok);
  if (digits.isEmpty() || !ok || minutes > clsSetup::kMaxDailyGoal) return std::nullopt;
  return static_cast<int16_t>(minutes);
}

std::optional<int16_t> ParseCourseTarget(const QString& text, const QLocale& locale) {
  const std::optional<int16_t> value = ParseGameTime(text, locale);
  // Limits apply to the rounded value: with a minimum of 60, 59.5 passes.
  if (!value || *value < kCourseTargetMin || *value > kCourseTargetMax) return std::nullopt;
  return value;
}

}  // namespace orvanta
