#include "course/course_table.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "common/utf8.h"
#include "keyboard/keyboard_layout.h"

namespace orvanta {
namespace {

// clang-format off
// The romaji course: the syllabary row by row, then the voiced rows, the contracted sounds,
// っ, the long-vowel mark and the two stops, then the kana of loanwords.
constexpr CourseUnit kVowels[] = {{"あ", "あ"}, {"い", "い"}, {"う", "う"}, {"え", "え"}, {"お", "お"}};
constexpr CourseUnit kKa[] = {{"か", "か"}, {"き", "き"}, {"く", "く"}, {"け", "け"}, {"こ", "こ"}};
constexpr CourseUnit kSa[] = {{"さ", "さ"}, {"し", "し"}, {"す", "す"}, {"せ", "せ"}, {"そ", "そ"}};
constexpr CourseUnit kTa[] = {{"た", "た"}, {"ち", "ち"}, {"つ", "つ"}, {"て", "て"}, {"と", "と"}};
constexpr CourseUnit kNa[] = {{"な", "な"}, {"に", "に"}, {"ぬ", "ぬ"}, {"ね", "ね"}, {"の", "の"},
                              {"ん", "ん"}};
constexpr CourseUnit kHa[] = {{"は", "は"}, {"ひ", "ひ"}, {"ふ", "ふ"}, {"へ", "へ"}, {"ほ", "ほ"}};
constexpr CourseUnit kMa[] = {{"ま", "ま"}, {"み", "み"}, {"む", "む"}, {"め", "め"}, {"も", "も"}};
constexpr CourseUnit kYa[] = {{"や", "や"}, {"ゆ", "ゆ"}, {"よ", "よ"}};
constexpr CourseUnit kRa[] = {{"ら", "ら"}, {"り", "り"}, {"る", "る"}, {"れ", "れ"}, {"ろ", "ろ"}};
constexpr CourseUnit kWa[] = {{"わ", "わ"}, {"を", "を"}};
constexpr CourseUnit kVoiced[] = {
    {"が", "が"}, {"ぎ", "ぎ"}, {"ぐ", "ぐ"}, {"げ", "げ"}, {"ご", "ご"},
    {"ざ", "ざ"}, {"じ", "じ"}, {"ず", "ず"}, {"ぜ", "ぜ"}, {"ぞ", "ぞ"},
    {"だ", "だ"}, {"ぢ", "ぢ"}, {"づ", "づ"}, {"で", "で"}, {"ど", "ど"},
    {"ば", "ば"}, {"び", "び"}, {"ぶ", "ぶ"}, {"べ", "べ"}, {"ぼ", "ぼ"}};
constexpr CourseUnit kPa[] = {{"ぱ", "ぱ"}, {"ぴ", "ぴ"}, {"ぷ", "ぷ"}, {"ぺ", "ぺ"}, {"ぽ", "ぽ"}};
constexpr CourseUnit kContracted[] = {
    {"きゃ・きゅ・きょ", "きゃ きゅ きょ"}, {"しゃ・しゅ・しょ", "しゃ しゅ しょ"},
    {"ちゃ・ちゅ・ちょ", "ちゃ ちゅ ちょ"}, {"にゃ・にゅ・にょ", "にゃ にゅ にょ"},
    {"ひゃ・ひゅ・ひょ", "ひゃ ひゅ ひょ"}, {"みゃ・みゅ・みょ", "みゃ みゅ みょ"},
    {"りゃ・りゅ・りょ", "りゃ りゅ りょ"}, {"ぎゃ・ぎゅ・ぎょ", "ぎゃ ぎゅ ぎょ"},
    {"じゃ・じゅ・じょ", "じゃ じゅ じょ"}, {"びゃ・びゅ・びょ", "びゃ びゅ びょ"},
    {"ぴゃ・ぴゅ・ぴょ", "ぴゃ ぴゅ ぴょ"}};
constexpr CourseUnit kSmallTsu[] = {{"っ", "っ"}};
constexpr CourseUnit kMarks[] = {{"ー", "ー"}, {"、", "、"}, {"。", "。"}};
constexpr CourseUnit kExtended[] = {
    {"ふぁ・ふぃ・ふぇ・ふぉ", "ふぁ ふぃ ふぇ ふぉ"}, {"てぃ・でぃ", "てぃ でぃ"},
    {"しぇ・ちぇ・じぇ", "しぇ ちぇ じぇ"}, {"うぃ・うぇ・うぉ・いぇ", "うぃ うぇ うぉ いぇ"},
    {"ゔ", "ゔ ゔぁ ゔぃ ゔぇ ゔぉ"}, {"とぅ・どぅ・てゅ・でゅ・ふゅ", "とぅ どぅ てゅ でゅ ふゅ"},
    {"つぁ・つぃ・つぇ・つぉ", "つぁ つぃ つぇ つぉ"}, {"くぁ・くぃ・くぇ・くぉ・ぐぁ", "くぁ くぃ くぇ くぉ ぐぁ"},
    {"ぁ・ぃ・ぅ・ぇ・ぉ・ゃ・ゅ・ょ・ゎ", "ぁ ぃ ぅ ぇ ぉ ゃ ゅ ょ ゎ"}};

constexpr CourseStage kRomaji[] = {
    {"あいうえお", kVowels}, {"か行", kKa}, {"さ行", kSa}, {"た行", kTa}, {"な行・ん", kNa},
    {"は行", kHa}, {"ま行", kMa}, {"や行", kYa}, {"ら行", kRa}, {"わ・を", kWa},
    {"が・ざ・だ・ば行", kVoiced}, {"ぱ行", kPa}, {"ゃゅょ", kContracted}, {"っ", kSmallTsu},
    {"ー・、。", kMarks}, {"外来語のかな", kExtended}};

// The kana-input course: the keys of the home row (中段) first, then the rows above and below it, the
// digits' row, the kana typed with Shift, and the two marks that voice a kana. む sits on the
// key after け, a stretch of the little finger like those of the upper row.
constexpr CourseUnit kHomeRow[] = {{"ち", "ち"}, {"と", "と"}, {"し", "し"}, {"は", "は"},
                                   {"き", "き"}, {"く", "く"}, {"ま", "ま"}, {"の", "の"},
                                   {"り", "り"}, {"れ", "れ"}, {"け", "け"}};
constexpr CourseUnit kUpperRow[] = {{"た", "た"}, {"て", "て"}, {"い", "い"}, {"す", "す"},
                                    {"か", "か"}, {"ん", "ん"}, {"な", "な"}, {"に", "に"},
                                    {"ら", "ら"}, {"せ", "せ"}, {"む", "む"}};
constexpr CourseUnit kLowerRow[] = {{"つ", "つ"}, {"さ", "さ"}, {"そ", "そ"}, {"ひ", "ひ"},
                                    {"こ", "こ"}, {"み", "み"}, {"も", "も"}, {"ね", "ね"},
                                    {"る", "る"}, {"め", "め"}, {"ろ", "ろ"}};
constexpr CourseUnit kDigitRow[] = {{"ぬ", "ぬ"}, {"ふ", "ふ"}, {"あ", "あ"}, {"う", "う"},
                                    {"え", "え"}, {"お", "お"}, {"や", "や"}, {"ゆ", "ゆ"},
                                    {"よ", "よ"}, {"わ", "わ"}, {"ほ", "ほ"}, {"へ", "へ"},
                                    {"ー", "ー"}};
constexpr CourseUnit kShifted[] = {{"ぁ", "ぁ"}, {"ぃ", "ぃ"}, {"ぅ", "ぅ"}, {"ぇ", "ぇ"},
                                   {"ぉ", "ぉ"}, {"ゃ", "ゃ"}, {"ゅ", "ゅ"}, {"ょ", "ょ"},
                                   {"を", "を"}, {"っ", "っ"}};
constexpr CourseUnit kVoicing[] = {{"゛", "゛"}, {"゜", "゜"}};

constexpr CourseStage kKana[] = {
    {"中段", kHomeRow}, {"上段", kUpperRow}, {"下段", kLowerRow},
    {"数字の段", kDigitRow}, {"Shift のかな", kShifted}, {"゛と゜", kVoicing}};
// clang-format on

// The punctuation marks of the romaji course and the keys that type them.
constexpr std::pair<std::string_view, char> kMarkKeys[] = {{"、", ','}, {"。", '.'}};

// The words of a blank-separated list.
std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> parts;
  while (!list.empty()) {
    const size_t blank = list.find(' ');
    parts.push_back(list.substr(0, blank));
    if (blank == std::string_view::npos) break;
    list.remove_prefix(blank + 1);
  }
  return parts;
}

char32_t OnlyCodePoint(std::string_view text) {
  size_t at = 0;
  const char32_t c = NextCodePoint(text, at);
  return at == text.size() ? c : 0;
}

}  // namespace

const CourseLayout& CourseLayout::Of(bool kanaInput) {
  static const CourseLayout romaji(false);
  static const CourseLayout kana(true);
  return kanaInput ? kana : romaji;
}

CourseLayout::CourseLayout(bool kanaInput)
    : m_KanaInput(kanaInput),
      m_Stages(kanaInput ? std::span<const CourseStage>(kKana) : kRomaji),
      m_OfEntry(KanaTable().size()) {
  // Kana input: the unit of each key stroke, by key index and whether Shift is held.
  std::map<std::pair<int16_t, bool>, int> unitOfStroke;
  for (int stage = 0; stage < StageCount(); ++stage) {
    m_FirstUnit.push_back(UnitCount());
    const CourseStage& s = m_Stages[static_cast<size_t>(stage)];
    for (const CourseUnit& u : s.units) {
      const int index = UnitCount();
      UnitInfo info{stage, u.name, s.name, {}, {}};
      if (kanaInput) {
        const KanaStrokes strokes = StrokesOfKana(OnlyCodePoint(u.kana));
        if (strokes.count == 1) {
          const KeyStroke& stroke = strokes.strokes[0];
          const bool shifted = stroke.shift != kNoShift;
          unitOfStroke[{stroke.key->index, shifted}] = index;
          if (!shifted) {
            info.keys.push_back(stroke.key->index);
          } else {
            // A kana typed with Shift shares its key with one typed without: it is measured by
            // the kana of the readings that hold it (ゃ by きゃ, しゃ, ...).
            for (const KanaEntry& e : KanaTable()) {
              if (e.kana.find(u.kana) != std::string_view::npos) info.kana.push_back(e.kana);
            }
          }
        }
      } else {
        bool mark = false;
        for (const auto& [text, key] : kMarkKeys) {
          if (u.kana != text) continue;
          mark = true;
          m_Punctuation.push_back({index, text, key});
          if (const KeyCap* cap = StrokeOf(key).key) info.keys.push_back(cap->index);
        }
        for (const std::string_view kana : mark ? std::vector<std::string_view>{} : Split(u.kana)) {
          if (const KanaEntry* e = FindKana(kana)) {
            m_OfEntry[KanaPlace(*e)] = UnitSet().set(static_cast<size_t>(index));
            info.kana.push_back(e->kana);
          }
        }
      }
      m_Units.push_back(std::move(info));
    }
  }
  m_FirstUnit.push_back(UnitCount());
  if (!kanaInput) return;
  for (const KanaEntry& e : KanaTable()) {
    UnitSet units;
    bool typeable = true;
    for (size_t at = 0; at < e.kana.size() && typeable;) {
      const KanaStrokes strokes = StrokesOfKana(NextCodePoint(e.kana, at));
      typeable = strokes.count > 0;
      for (const KeyStroke& stroke : strokes.Strokes()) {
        const auto it = unitOfStroke.find({stroke.key->index, stroke.shift != kNoShift});
        if (it == unitOfStroke.end()) {
          typeable = false;
          break;
        }
        units.set(static_cast<size_t>(it->second));
      }
    }
    if (typeable) m_OfEntry[KanaPlace(e)] = units;
  }
}

UnitSet CourseLayout::UnitsOfStages(int stages) const {
  UnitSet units;
  const int end = FirstUnit(std::clamp(stages, 0, StageCount()));
  for (int u = 0; u < end; ++u) units.set(static_cast<size_t>(u));
  return units;
}

const std::optional<UnitSet>& CourseLayout::UnitsOf(const KanaEntry& entry) const {
  return m_OfEntry[KanaPlace(entry)];
}

}  // namespace orvanta
