#include "course/course_words.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <unordered_set>

#include "common/utf8.h"
#include "keyboard/key_map.h"
#include "keyboard/keyboard_layout.h"
#include "romaji/reading_parser.h"
#include "romaji/romaji_variants.h"
#include "romaji/spelling_matcher.h"

namespace orvanta {
namespace {

// The kana table fits the one byte each kana of a word is kept in.
const bool kTableFits = [] { return KanaTable().size() <= 255; }();

const KanaEntry& EntryAt(char place) { return KanaTable()[static_cast<unsigned char>(place)]; }

// Spells kana in the chosen variants: each kana as the words files spell it, then the
// replacements the settings dialog's rewrite makes.
class Speller {
 public:
  explicit Speller(const std::vector<std::string>& chosen)
      : m_Replacements(ReplacementsFor(chosen)) {}

  std::string Spell(std::string_view places) const {
    std::vector<KanaUnit> units;
    units.reserve(places.size());
    for (const char p : places) units.push_back({&EntryAt(p), {}});
    std::string reading = SpellPreferred(units);
    ApplyReplacements(reading, m_Replacements);
    return reading;
  }

 private:
  std::vector<VariantReplacement> m_Replacements;
};

// The kana of a word, as places, each taken the longest first as UnitsOfKana takes them (きゃ
// before き); false when some of the text is no kana of the table.
bool PlacesOf(std::string_view hiragana, std::string& places) {
  constexpr size_t kKanaBytes = 3;  // a kana of the table is one or two of three bytes
  places.clear();
  for (size_t at = 0; at < hiragana.size();) {
    bool found = false;
    for (size_t length = 2 * kKanaBytes; length > 0 && !found; length -= kKanaBytes) {
      if (at + length > hiragana.size()) continue;
      const KanaEntry* entry = FindKana(hiragana.substr(at, length));
      if (entry == nullptr) continue;
      places += static_cast<char>(KanaPlace(*entry));
      at += length;
      found = true;
    }
    if (!found) return false;
  }
  return !places.empty();
}

// The units a word of those kana takes in a course; false when it cannot be typed in it.
bool UnitsOfPlaces(std::string_view places, const CourseLayout& layout, UnitSet& units) {
  units.reset();
  for (const char p : places) {
    const std::optional<UnitSet>& of = layout.UnitsOf(EntryAt(p));
    if (!of) return false;
    units |= *of;
  }
  return true;
}

bool Fits(const UnitSet& units, const UnitSet& unlocked) { return (units & ~unlocked).none(); }

// Keeps at most count of the items, drawn at random, in their order.
template <typename T>
void KeepRandom(std::vector<T>& items, size_t count, std::mt19937_64& engine) {
  if (items.size() <= count) return;
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (size_t i = 0; i < count; ++i) {
    std::uniform_int_distribution<size_t> pick(i, order.size() - 1);
    std::swap(order[i], order[pick(engine)]);
  }
  order.resize(count);
  std::sort(order.begin(), order.end());
  std::vector<T> kept;
  kept.reserve(count);
  for (const size_t i : order) kept.push_back(std::move(items[i]));
  items = std::move(kept);
}

// The pieces a practice string is made of: a kana of the table whose units are unlocked, or a
// punctuation mark of the romaji course.
struct Piece {
  std::string_view kana;  // as shown
  char place = 0;         // in the kana table; unused for a mark
  char mark = 0;          // the key typing a punctuation mark; 0 for a kana
  bool focus = false;     // takes the focus
};

// Whether b may follow a in a practice string (a null a: b comes first), and whether a may end
// one: ん is never first nor before a vowel, y or n; っ only before a letter it doubles; ー
// only after a kana that is no ん, っ or ー; a mark ends the string, after a kana.
bool MayFollow(const Piece* a, const Piece* b) {
  const auto kindOf = [](const Piece* p) {
    return p->mark ? KanaKind::kSyllable : EntryAt(p->place).kind;
  };
  const auto isLong = [](const Piece* p) { return !p->mark && p->kana == "ー"; };
  if (b == nullptr) return a != nullptr && kindOf(a) != KanaKind::kSmallTsu;
  if (a == nullptr) return !b->mark && kindOf(b) != KanaKind::kSyllabicN && !isLong(b);
  if (a->mark) return false;
  if (b->mark) return true;
  const std::string_view next = EntryAt(b->place).Preferred();
  if (kindOf(a) == KanaKind::kSyllabicN && !SingleNBefore(next)) return false;
  if (kindOf(a) == KanaKind::kSmallTsu &&
      (!IsDoublingLetter(next[0]) || kindOf(b) != KanaKind::kSyllable))
    return false;
  if (isLong(b) && (isLong(a) || kindOf(a) != KanaKind::kSyllable)) return false;
  return true;
}

std::vector<Piece> PracticePieces(const CourseLayout& layout, const UnitSet& unlocked, int focus) {
  std::vector<Piece> pieces;
  for (const KanaEntry& e : KanaTable()) {
    const std::optional<UnitSet>& units = layout.UnitsOf(e);
    if (!units || units->none() || !Fits(*units, unlocked)) continue;
    pieces.push_back(
        {e.kana, static_cast<char>(KanaPlace(e)), 0, units->test(static_cast<size_t>(focus))});
  }
  for (const PunctuationUnit& p : layout.Punctuation()) {
    if (unlocked.test(static_cast<size_t>(p.unit)))
      pieces.push_back({p.mark, 0, p.key, p.unit == focus});
  }
  return pieces;
}

}  // namespace

bool CourseWordPool::Add(std::string_view written, std::string_view hiragana, uint16_t rank) {
  std::string places;
  if (!kTableFits || !PlacesOf(hiragana, places) || written.size() > UINT8_MAX ||
      places.size() > UINT8_MAX || m_Text.size() + written.size() + places.size() > UINT32_MAX) {
    return false;
  }
  CourseWord w;
  w.InRomaji = UnitsOfPlaces(places, CourseLayout::Of(false), w.Romaji);
  w.InKana = UnitsOfPlaces(places, CourseLayout::Of(true), w.KanaInput);
  if (!w.InRomaji && !w.InKana) return false;
  w.Text = static_cast<uint32_t>(m_Text.size());
  w.WrittenBytes = static_cast<uint8_t>(written.size());
  w.KanaCount = static_cast<uint8_t>(places.size());
  w.Rank = rank;
  m_Text.append(written).append(places);
  m_Words.push_back(w);
  return true;
}

void CourseWordPool::Compact() {
  m_Words.shrink_to_fit();
  m_Text.shrink_to_fit();
}

void CourseWordPool::AddPairs(std::span<const WordPair> pairs, uint16_t rank) {
  for (const WordPair& pair : pairs) {
    if (!HoldsKanaOrKanji(pair.Word)) continue;
    const auto units = ParseReading(pair.Yomi);
    if (!units) continue;
    Add(pair.Word, KanaOf(*units), rank);
  }
}

void CourseWordPool::SortByRank() {
  std::stable_sort(m_Words.begin(), m_Words.end(),
                   [](const CourseWord& a, const CourseWord& b) { return a.Rank < b.Rank; });
}

std::string SpellKana(std::string_view places, const std::vector<std::string>& chosenVariants) {
  return Speller(chosenVariants).Spell(places);
}

CourseWordList CourseGameWords(std::span<const CourseWordPool* const> pools, bool kanaInput,
                               const UnitSet& unlocked, int focus,
                               const std::vector<std::string>& chosenVariants, uint64_t seed) {
  std::mt19937_64 engine(seed);
  const Speller speller(chosenVariants);
  // A word found: its written form and kana.
  std::vector<std::pair<std::string_view, std::string_view>> found;
  std::unordered_set<std::string> seen;  // written form and kana of the words found
  for (const CourseWordPool* pool : pools) {
    for (const CourseWord& w : pool->Words()) {
      if (found.size() >= kCommonWords) break;
      if (!w.In(kanaInput) || !w.Units(kanaInput).test(static_cast<size_t>(focus)) ||
          !Fits(w.Units(kanaInput), unlocked)) {
        continue;
      }
      const std::string_view written = pool->Written(w), kana = pool->Kana(w);
      if (!seen.insert(std::string(written).append(1, '\n').append(kana)).second) continue;
      found.emplace_back(written, kana);
    }
  }
  KeepRandom(found, kGameWords, engine);
  CourseWordList list;
  for (const auto& [written, kana] : found) {
    list.Pairs.push_back({std::string(written), speller.Spell(kana)});
  }
  list.RealWords = list.Pairs.size();
  if (list.RealWords < kMinRealWords) {
    std::vector<WordPair> practice =
        PracticeStrings(kanaInput, unlocked, focus, kPracticeFill - list.RealWords, chosenVariants,
                        engine(), list.Pairs);
    list.Pairs.insert(list.Pairs.end(), practice.begin(), practice.end());
  }
  return list;
}

std::vector<WordPair> PracticeStrings(bool kanaInput, const UnitSet& unlocked, int focus,
                                      size_t count, const std::vector<std::string>& chosenVariants,
                                      uint64_t seed, std::span<const WordPair> avoid) {
  const std::vector<Piece> pieces = PracticePieces(CourseLayout::Of(kanaInput), unlocked, focus);
  std::vector<const Piece*> focusPieces;
  for (const Piece& p : pieces) {
    if (p.focus) focusPieces.push_back(&p);
  }
  std::vector<WordPair> made;
  if (focusPieces.empty()) return made;
  std::mt19937_64 engine(seed);
  const Speller speller(chosenVariants);
  std::unordered_set<std::string> taken;
  for (const WordPair& pair : avoid) taken.insert(pair.Word);
  const auto pick = [&engine](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(engine);
  };
  // Each try makes one string: most succeed, and the tries stop a set of units that allows
  // only a few strings from looping for ever.
  for (size_t tries = 0; made.size() < count && tries < 50 * count + 200; ++tries) {
    const size_t length = std::uniform_int_distribution<size_t>(3, 5)(engine);
    const size_t focusAt = std::uniform_int_distribution<size_t>(0, length - 1)(engine);
    std::vector<const Piece*> chosen;
    bool ok = true;
    for (size_t i = 0; i < length && ok; ++i) {
      // The focus comes at least once; the other places take it now and then too.
      const bool wantFocus = i == focusAt || std::bernoulli_distribution(0.3)(engine);
      const Piece* p =
          wantFocus ? focusPieces[pick(focusPieces.size())] : &pieces[pick(pieces.size())];
      ok = MayFollow(chosen.empty() ? nullptr : chosen.back(), p);
      chosen.push_back(p);
    }
    if (!ok || !MayFollow(chosen.back(), nullptr)) continue;
    std::string shown, places, typed;
    for (const Piece* p : chosen) {
      shown += p->kana;
      if (p->mark) {
        typed = speller.Spell(places) + p->mark;
      } else {
        places += p->place;
      }
    }
    if (typed.empty()) typed = speller.Spell(places);
    if (!taken.insert(shown).second) continue;
    made.push_back({shown, typed});
  }
  return made;
}

std::vector<WordPair> DrillPoolWords(std::span<const CourseWordPool* const> pools, int16_t key,
                                     bool kanaInput, const std::vector<std::string>& chosenVariants,
                                     uint64_t seed, size_t count, std::span<const WordPair> avoid) {
  // Whether each kana of the table is typed on the key: by its strokes in kana input, by the
  // letters of its chosen spelling in romaji (っ by the next kana's letter, which that holds).
  std::vector<char> onKey(KanaTable().size(), 0);
  const SpellingPreferences preferences(chosenVariants);
  for (const KanaEntry& e : KanaTable()) {
    bool on = false;
    if (kanaInput) {
      for (size_t at = 0; at < e.kana.size();) {
        const KanaStrokes strokes = StrokesOfKana(NextCodePoint(e.kana, at));
        for (const KeyStroke& s : strokes.Strokes()) on = on || s.key->index == key;
      }
    } else if (e.kind != KanaKind::kSmallTsu) {
      for (const char c : preferences.Of(e)) on = on || KeyIndex(std::string_view(&c, 1)) == key;
    }
    onKey[KanaPlace(e)] = on ? 1 : 0;
  }
  std::unordered_set<std::string> taken;
  for (const WordPair& pair : avoid) taken.insert(pair.Word);
  std::vector<std::pair<std::string_view, std::string_view>> found;
  for (const CourseWordPool* pool : pools) {
    for (const CourseWord& w : pool->Words()) {
      if (found.size() >= kCommonWords) break;
      if (!w.In(kanaInput)) continue;
      const std::string_view kana = pool->Kana(w);
      if (std::none_of(kana.begin(), kana.end(),
                       [&](char p) { return onKey[static_cast<unsigned char>(p)] != 0; })) {
        continue;
      }
      const std::string_view written = pool->Written(w);
      if (!taken.insert(std::string(written)).second) continue;
      found.emplace_back(written, kana);
    }
  }
  std::mt19937_64 engine(seed);
  KeepRandom(found, count, engine);
  const Speller speller(chosenVariants);
  std::vector<WordPair> words;
  for (const auto& [written, kana] : found)
    words.push_back({std::string(written), speller.Spell(kana)});
  return words;
}

}  // namespace orvanta
