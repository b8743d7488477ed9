#include "words/kana_runs.h"

#include <string>

#include "common/code_points.h"
#include "common/utf8.h"
#include "romaji/reading_parser.h"

namespace orvanta {
namespace {

bool IsAsciiAlnum(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// The display text as its stretches of Latin letters and digits, and whether what stands
// before each of them, and after the last, holds kana or kanji.
struct LatinStretches {
  std::vector<std::string> latin;
  std::vector<bool> kanaBefore;  // one more than latin: the last is for what follows it
};

LatinStretches LatinOf(std::string_view display) {
  LatinStretches d;
  d.kanaBefore.push_back(false);
  bool inLatin = false;
  for (size_t at = 0; at < display.size();) {
    const size_t start = at;
    const char32_t c = NarrowedLatin(NextCodePoint(display, at));
    if (IsAsciiAlnum(c)) {
      if (!inLatin) d.latin.emplace_back();
      d.latin.back() += static_cast<char>(c);
      inLatin = true;
      continue;
    }
    if (inLatin) d.kanaBefore.push_back(false);
    inLatin = false;
    if (HoldsKanaOrKanji(display.substr(start, at - start))) d.kanaBefore.back() = true;
  }
  if (inLatin) d.kanaBefore.push_back(false);
  return d;
}

// Appends the parts of a stretch of the reading between two Latin stretches: kana where its
// letters compose them, the rest as it stands. False, and `out` as it was, when some letters
// compose no kana, or when the stretch holds kana and `kana` is false, or none and it is true.
bool StretchParts(std::string_view stretch, bool kana, std::vector<RunPart>& out) {
  const size_t mark = out.size();
  bool anyKana = false;
  for (size_t at = 0; at < stretch.size();) {
    const char c = stretch[at];
    const bool afterKana = out.size() > mark && out.back().kana != nullptr;
    if ((c >= 'a' && c <= 'z') || (c == '-' && afterKana)) {
      size_t length = 0;
      const KanaEntry* entry = KanaUnitAt(stretch.substr(at), length);
      if (entry == nullptr) {
        out.resize(mark);
        return false;
      }
      out.push_back({entry, 0});
      anyKana = true;
      at += length;
    } else {
      out.push_back({nullptr, c});
      ++at;
    }
  }
  if (anyKana != kana) {
    out.resize(mark);
    return false;
  }
  return true;
}

// Finds the Latin stretches of the display, from the j-th on, in the reading from byte i on:
// each at the first place where what lies before it fits, trying later places when what
// follows does not. A budget of stretches tried bounds the search on a contrived text.
class Aligner {
 public:
  Aligner(LatinStretches display, std::string_view reading)
      : m_Display(std::move(display)),
        m_Reading(reading),
        m_Failed((reading.size() + 1) * (m_Display.latin.size() + 1), false) {}

  bool Align(size_t i, size_t j, std::vector<RunPart>& out) {
    const std::vector<std::string>& latin = m_Display.latin;
    if (m_Budget-- <= 0) return false;
    if (j == latin.size()) return StretchParts(m_Reading.substr(i), m_Display.kanaBefore[j], out);
    const size_t state = i * (latin.size() + 1) + j;
    if (m_Failed[state]) return false;
    const std::string& stretch = latin[j];
    for (size_t p = m_Reading.find(stretch, i); p != std::string_view::npos && m_Budget > 0;
         p = m_Reading.find(stretch, p + 1)) {
      const size_t mark = out.size();
      --m_Budget;
      if (!StretchParts(m_Reading.substr(i, p - i), m_Display.kanaBefore[j], out)) continue;
      for (const char c : stretch) out.push_back({nullptr, c});
      if (Align(p + stretch.size(), j + 1, out)) return true;
      out.resize(mark);
    }
    m_Failed[state] = true;
    return false;
  }

 private:
  const LatinStretches m_Display;
  std::string_view m_Reading;
  std::vector<bool> m_Failed;  // by (i, j): tried in vain
  int m_Budget = 4096;
};

// The reading composed wholly into kana, as ParseReading composes it. False, and `parts` empty,
// when it does not.
bool AllKana(std::string_view reading, std::vector<RunPart>& parts) {
  parts.clear();
  for (size_t at = 0; at < reading.size();) {
    size_t length = 0;
    const KanaEntry* entry = KanaUnitAt(reading.substr(at), length);
    if (entry == nullptr) {
      parts.clear();
      return false;
    }
    parts.push_back({entry, 0});
    at += length;
  }
  return true;
}

enum class Latin { kNone, kFound, kMissing };

// Whether the display text holds Latin letters or digits, and if so whether each stretch of them
// stands in the reading after the one before; the common word, with none, costs one look at
// each character.
Latin LatinInReading(std::string_view display, std::string_view reading) {
  Latin latin = Latin::kNone;
  std::string stretch;
  size_t from = 0;
  const auto find = [&] {
    if (stretch.empty()) return true;
    latin = Latin::kFound;
    from = reading.find(stretch, from);
    if (from == std::string_view::npos) return false;
    from += stretch.size();
    stretch.clear();
    return true;
  };
  for (size_t at = 0; at < display.size();) {
    const char32_t c = NarrowedLatin(NextCodePoint(display, at));
    if (IsAsciiAlnum(c)) {
      stretch += static_cast<char>(c);
    } else if (!find()) {
      return Latin::kMissing;
    }
  }
  return find() ? latin : Latin::kMissing;
}

}  // namespace

bool KanaInputRuns(std::string_view display, std::string_view reading,
                   std::vector<RunPart>& parts) {
  parts.clear();
  if (!HoldsKanaOrKanji(display)) return false;
  const Latin latin = LatinInReading(display, reading);
  if (latin == Latin::kNone && AllKana(reading, parts)) return true;
  if (latin != Latin::kMissing && Aligner(LatinOf(display), reading).Align(0, 0, parts)) {
    return true;
  }
  return latin != Latin::kNone && AllKana(reading, parts);
}

std::optional<std::vector<RunPart>> KanaInputRuns(std::string_view display,
                                                  std::string_view reading) {
  std::vector<RunPart> parts;
  if (!KanaInputRuns(display, reading, parts)) return std::nullopt;
  return parts;
}

}  // namespace orvanta
