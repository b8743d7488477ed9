/*
 * Holds the table that pairs each kana, or pair of kana, with the romaji that types it, and
 * answers lookups in both directions. The rows are constant data checked while compiling, and the
 * lookups give out pointers, references or a span into that one table, so results stay valid for
 * the whole run and can be compared by address. The lookup by kana goes through an array indexed
 * by a number worked out from the text, and the lookup by romaji through a hash map. Both indexes
 * are built from the table on their first use and only read afterwards.
 */
#include "romaji/kana_table.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/code_points.h"
#include "romaji/kana_table_check.h"

namespace orvanta {
namespace {

using enum KanaKind;

// Row: kana, spellings, index of the preferred spelling, settings variant slot (-1: none), the
// number of leading spellings the settings dialog offers.
constexpr KanaEntry kKana[] = {
    // Vowels, small vowels and vowel combinations.
    {"あ", {"a"}},
    {"い", {"i", "yi"}},
    {"う", {"u", "wu", "whu"}},
    {"え", {"e"}},
    {"お", {"o"}},
    {"ぁ", {"xa", "la"}},
    {"ぃ", {"xi", "li", "xyi", "lyi"}},
    {"ぅ", {"xu", "lu"}},
    {"ぇ", {"xe", "le", "xye", "lye"}},
    {"ぉ", {"xo", "lo"}},
    {"いぇ", {"ye"}},
    {"うぁ", {"wha"}},
    {"うぃ", {"wi", "whi"}},
    {"うぇ", {"we", "whe"}},
    {"うぉ", {"who"}},
    {"ゔ", {"vu"}},
    {"ゔぁ", {"va"}},
    {"ゔぃ", {"vi", "vyi"}},
    {"ゔぇ", {"ve", "vye"}},
    {"ゔぉ", {"vo"}},
    {"ゔゃ", {"vya"}},
    {"ゔゅ", {"vyu"}},
    {"ゔょ", {"vyo"}},
    // K, G.
    {"か", {"ka", "ca"}},
    {"き", {"ki"}},
    {"く", {"ku", "cu", "qu"}},
    {"け", {"ke"}},
    {"こ", {"ko", "co"}},
    {"きゃ", {"kya"}},
    {"きぃ", {"kyi"}},
    {"きゅ", {"kyu"}},
    {"きぇ", {"kye"}},
    {"きょ", {"kyo"}},
    {"くぁ", {"qa", "kwa", "qwa"}},
    {"くぃ", {"qi", "qwi", "qyi", "kwi"}},
    {"くぅ", {"qwu"}},
    {"くぇ", {"qe", "qwe", "qye", "kwe"}},
    {"くぉ", {"qo", "qwo", "kwo"}},
    {"くゃ", {"qya"}},
    {"くゅ", {"qyu"}},
    {"くょ", {"qyo"}},
    {"が", {"ga"}},
    {"ぎ", {"gi"}},
    {"ぐ", {"gu"}},
    {"げ", {"ge"}},
    {"ご", {"go"}},
    {"ぎゃ", {"gya"}},
    {"ぎぃ", {"gyi"}},
    {"ぎゅ", {"gyu"}},
    {"ぎぇ", {"gye"}},
    {"ぎょ", {"gyo"}},
    {"ぐぁ", {"gwa"}},
    {"ぐぃ", {"gwi"}},
    {"ぐぅ", {"gwu"}},
    {"ぐぇ", {"gwe"}},
    {"ぐぉ", {"gwo"}},
    // S, Z.
    {"さ", {"sa"}},
    {"し", {"si", "shi", "ci"}, 0, 0, 2},
    {"す", {"su"}},
    {"せ", {"se", "ce"}},
    {"そ", {"so"}},
    {"しゃ", {"sya", "sha"}, 0, 10, 2},
    {"しぃ", {"syi"}},
    {"しゅ", {"syu", "shu"}, 0, 11, 2},
    {"しぇ", {"sye", "she"}, 0, 12, 2},
    {"しょ", {"syo", "sho"}, 0, 13, 2},
    {"すぁ", {"swa"}},
    {"すぃ", {"swi"}},
    {"すぅ", {"swu"}},
    {"すぇ", {"swe"}},
    {"すぉ", {"swo"}},
    {"ざ", {"za"}},
    {"じ", {"ji", "zi"}, 0, 4, 2},
    {"ず", {"zu"}},
    {"ぜ", {"ze"}},
    {"ぞ", {"zo"}},
    {"じゃ", {"ja", "zya", "jya"}, 0, 5, 2},
    {"じぃ", {"jyi", "zyi"}, 0, 6, 2},
    {"じゅ", {"ju", "zyu", "jyu"}, 0, 7, 2},
    {"じぇ", {"je", "zye", "jye"}, 0, 8, 2},
    {"じょ", {"jo", "zyo", "jyo"}, 0, 9, 2},
    // T, D.
    {"た", {"ta"}},
    {"ち", {"ti", "chi"}, 0, 1, 2},
    {"つ", {"tu", "tsu"}, 0, 2, 2},
    {"て", {"te"}},
    {"と", {"to"}},
    {"ちゃ", {"cha", "cya", "tya"}, 0, 14, 3},
    {"ちぃ", {"cyi", "tyi"}, 1, 15, 2},
    {"ちゅ", {"chu", "cyu", "tyu"}, 0, 16, 3},
    {"ちぇ", {"che", "cye", "tye"}, 0, 17, 3},
    {"ちょ", {"cho", "cyo", "tyo"}, 0, 18, 3},
    {"つぁ", {"tsa"}},
    {"つぃ", {"tsi"}},
    {"つぇ", {"tse"}},
    {"つぉ", {"tso"}},
    {"てゃ", {"tha"}},
    {"てぃ", {"thi", "t'i"}},
    {"てゅ", {"thu", "t'yu"}},
    {"てぇ", {"the"}},
    {"てょ", {"tho"}},
    {"とぁ", {"twa"}},
    {"とぃ", {"twi"}},
    {"とぅ", {"twu", "t'u"}},
    {"とぇ", {"twe"}},
    {"とぉ", {"two"}},
    {"だ", {"da"}},
    {"ぢ", {"di"}},
    {"づ", {"du"}},
    {"で", {"de"}},
    {"ど", {"do"}},
    {"ぢゃ", {"dya"}},
    {"ぢぃ", {"dyi"}},
    {"ぢゅ", {"dyu"}},
    {"ぢぇ", {"dye"}},
    {"ぢょ", {"dyo"}},
    {"でゃ", {"dha"}},
    {"でぃ", {"dhi", "d'i"}},
    {"でゅ", {"dhu", "d'yu"}},
    {"でぇ", {"dhe"}},
    {"でょ", {"dho"}},
    {"どぁ", {"dwa"}},
    {"どぃ", {"dwi"}},
    {"どぅ", {"dwu", "d'u"}},
    {"どぇ", {"dwe"}},
    {"どぉ", {"dwo"}},
    // N.
    {"な", {"na"}},
    {"に", {"ni"}},
    {"ぬ", {"nu"}},
    {"ね", {"ne"}},
    {"の", {"no"}},
    {"にゃ", {"nya"}},
    {"にぃ", {"nyi"}},
    {"にゅ", {"nyu"}},
    {"にぇ", {"nye"}},
    {"にょ", {"nyo"}},
    // H, F, B, P.
    {"は", {"ha"}},
    {"ひ", {"hi"}},
    {"ふ", {"fu", "hu"}, 0, 3, 2},
    {"へ", {"he"}},
    {"ほ", {"ho"}},
    {"ひゃ", {"hya"}},
    {"ひぃ", {"hyi"}},
    {"ひゅ", {"hyu"}},
    {"ひぇ", {"hye"}},
    {"ひょ", {"hyo"}},
    {"ふぁ", {"fa", "fwa", "hwa"}},
    {"ふぃ", {"fi", "fyi", "fwi", "hwi"}, 0, 19, 2},
    {"ふぅ", {"fwu"}},
    {"ふぇ", {"fe", "fye", "fwe", "hwe"}, 0, 20, 2},
    {"ふぉ", {"fo", "fwo", "hwo"}},
    {"ふゃ", {"fya"}},
    {"ふゅ", {"fyu", "hwyu"}},
    {"ふょ", {"fyo"}},
    {"ば", {"ba"}},
    {"び", {"bi"}},
    {"ぶ", {"bu"}},
    {"べ", {"be"}},
    {"ぼ", {"bo"}},
    {"びゃ", {"bya"}},
    {"びぃ", {"byi"}},
    {"びゅ", {"byu"}},
    {"びぇ", {"bye"}},
    {"びょ", {"byo"}},
    {"ぱ", {"pa"}},
    {"ぴ", {"pi"}},
    {"ぷ", {"pu"}},
    {"ぺ", {"pe"}},
    {"ぽ", {"po"}},
    {"ぴゃ", {"pya"}},
    {"ぴぃ", {"pyi"}},
    {"ぴゅ", {"pyu"}},
    {"ぴぇ", {"pye"}},
    {"ぴょ", {"pyo"}},
    // M, Y, R, W.
    {"ま", {"ma"}},
    {"み", {"mi"}},
    {"む", {"mu"}},
    {"め", {"me"}},
    {"も", {"mo"}},
    {"みゃ", {"mya"}},
    {"みぃ", {"myi"}},
    {"みゅ", {"myu"}},
    {"みぇ", {"mye"}},
    {"みょ", {"myo"}},
    {"や", {"ya"}},
    {"ゆ", {"yu"}},
    {"よ", {"yo"}},
    {"ゃ", {"xya", "lya"}},
    {"ゅ", {"xyu", "lyu"}},
    {"ょ", {"xyo", "lyo"}},
    {"ら", {"ra"}},
    {"り", {"ri"}},
    {"る", {"ru"}},
    {"れ", {"re"}},
    {"ろ", {"ro"}},
    {"りゃ", {"rya"}},
    {"りぃ", {"ryi"}},
    {"りゅ", {"ryu"}},
    {"りぇ", {"rye"}},
    {"りょ", {"ryo"}},
    {"わ", {"wa"}},
    {"ゐ", {"wyi"}},
    {"ゑ", {"wye"}},
    {"を", {"wo"}},
    {"ゎ", {"xwa", "lwa"}},
    // Syllabic n, small tsu, long-vowel mark.
    {"ん", {"nn", "xn", "n'"}, 0, -1, 0, kSyllabicN},
    {"っ", {"xtu", "ltu", "xtsu", "ltsu"}, 0, -1, 0, kSmallTsu},
    {"ー", {"-"}},
};

// Evaluated by the compiler, so an edit to a row that breaks a rule stops the build instead of
// showing up as a wrong lookup. This needs the table to stay constexpr.
static_assert(FirstTableProblem(kKana, kVariantCount).ok(), "the kana table breaks a rule");

// Returns the first row of that kind. The search result is dereferenced without a test for the
// end, so the kind asked for must have a row.
const KanaEntry& OfKind(KanaKind kind) {
  return *std::find_if(std::begin(kKana), std::end(kKana),
                       [kind](const KanaEntry& e) { return e.kind == kind; });
}

}  // namespace

// The span views the table in place, in the order the rows are written.
std::span<const KanaEntry> KanaTable() { return kKana; }

namespace {

// Kana of the table are one or two of ぁ (U+3041) to ゟ and ー, three bytes each in UTF-8: a
// slot for each, and an index for each one or two of them.
constexpr size_t kKanaSlots = 0x60;
// One past the last slot. It equals the value IndexOf uses for "no second kana", so there the
// length of the text has to tell the two apart.
constexpr size_t kNoSlot = kKanaSlots;

// The position is in bytes and must not lie beyond the end of the text, or substr throws. IndexOf
// ensures this by checking the length first.
size_t SlotAt(std::string_view text, size_t at) {
  const DecodedChar d = DecodeUtf8(text.substr(at, 3), 0);
  if (d.length != 3) return kNoSlot;
  const char32_t c = d.cp;
  // The last slot is kept for ー, which lies outside this range: U+3041 to U+309F take slots 0 to
  // 94, and ー takes 95.
  if (c >= 0x3041 && c < 0x3041 + kKanaSlots - 1) return c - 0x3041;
  return c == U'ー' ? kKanaSlots - 1 : kNoSlot;
}

// The index of a text of one or two kana (kana.size() 3 or 6), or nothing.
std::optional<size_t> IndexOf(std::string_view kana) {
  if (kana.size() != 3 && kana.size() != 6) return std::nullopt;
  const size_t first = SlotAt(kana, 0);
  const size_t second = kana.size() == 6 ? SlotAt(kana, 3) : kKanaSlots;
  // The length is tested again because a single kana has the same number in second as an unknown
  // one. Without the test on second, a known kana followed by an unknown character would get the
  // index of the first kana alone.
  if (first == kNoSlot || (kana.size() == 6 && second == kNoSlot)) return std::nullopt;
  // Each first kana has 97 places: 96 for a second kana and the last for none. あ (slot 1) alone
  // gives 1 * 97 + 96 = 193; きゃ (slots 12 and 66) gives 12 * 97 + 66 = 1230.
  return first * (kKanaSlots + 1) + second;
}

}  // namespace

// Finds the row whose kana is exactly this text, or null. It does not split longer text into kana.
const KanaEntry* FindKana(std::string_view kana) {
  // Importing a text spells every kana of it through here.
  static const std::vector<const KanaEntry*> byIndex = [] {
    // 96 * 97 = 9312 places; the highest index, ー alone, is 95 * 97 + 96 = 9311. Places with no
    // row stay null.
    std::vector<const KanaEntry*> index(kKanaSlots * (kKanaSlots + 1), nullptr);
    for (const KanaEntry& e : kKana) {
      if (const auto i = IndexOf(e.kana)) index[*i] = &e;
    }
    return index;
  }();
  // A text that has an index is settled here, even when the answer is null, as for んん. Only texts
  // of another length or with other characters go on to the comparison with each row.
  if (const auto i = IndexOf(kana)) return byIndex[*i];
  for (const KanaEntry& e : kKana) {
    if (e.kana == kana) return &e;
  }
  return nullptr;
}

// Matches a whole spelling exactly: "si" and "shi" both give the row of し, while a beginning such
// as "sh" gives null.
const KanaEntry* FindSpelling(std::string_view spelling) {
  // The keys are views, not copies, which works because the table's text lasts as long as the
  // program.
  static const std::unordered_map<std::string_view, const KanaEntry*> bySpelling = [] {
    std::unordered_map<std::string_view, const KanaEntry*> map;
    for (const KanaEntry& e : kKana) {
      // emplace leaves an existing key alone, so if two rows shared a spelling the earlier row
      // would keep it.
      for (std::string_view s : e.Spellings()) map.emplace(s, &e);
    }
    return map;
  }();
  const auto it = bySpelling.find(spelling);
  return it == bySpelling.end() ? nullptr : it->second;
}

// The row is searched for once, on the first call, and found by its kind, so it may move within
// the table.
const KanaEntry& SyllabicN() {
  static const KanaEntry& entry = OfKind(kSyllabicN);
  return entry;
}

const KanaEntry& SmallTsu() {
  static const KanaEntry& entry = OfKind(kSmallTsu);
  return entry;
}

}  // namespace orvanta
