// Importing a text: a file of about 1 MB read, cut into pieces, read by MeCab and written as a
// words file, as the command line and the import window do it; and the pieces of 1 MB of text
// of four shapes beside the plain analyser on the same text, its floor.
#include <benchmark/benchmark.h>
#include <mecab.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/code_points.h"
#include "common/testing/temp_dir.h"
#include "percentiles.h"
#include "romaji/romaji_variants.h"
#include "text_import/import_source.h"
#include "text_import/text_import.h"

namespace orvanta {
namespace {

constexpr size_t kShapeBytes = size_t{1} << 20;

std::string Repeated(const std::string& part, size_t bytes) {
  std::string text;
  text.reserve(bytes + part.size());
  while (text.size() < bytes) text += part;
  return text;
}

// A novel's prose with numbers, counters, katakana, Latin letters, dialogue and long sentences.
const std::string kParagraph =
    "　吾輩は猫である。名前はまだ無い。\n"
    "　どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所でニャーニャー泣いて"
    "いた事だけは記憶している。吾輩はここで始めて人間というものを見た。しかもあとで聞く"
    "とそれは書生という人間中で一番獰悪な種族であったそうだ。\n"
    "「三本の木と二十匹の猫が、四月一日に来た」と彼は言った。ＴＶでは2024年のニュース"
    "を流していた。コンピュータの画面には「Hello, world!」と出ている。\n";

std::string NovelText(size_t bytes) { return Repeated(kParagraph, bytes); }

// The four shapes: prose in lines; the same prose as one line; kana with runs of brackets
// between them; many short lines of a word or two.
std::string ShapeText(int shape) {
  switch (shape) {
    case 0:
      return NovelText(kShapeBytes);
    case 1: {
      std::string line = NovelText(kShapeBytes);
      std::erase(line, '\n');
      return line;
    }
    case 2: {
      std::string marks;
      for (int i = 0; i < 1000; ++i) marks += "「」";
      return Repeated("あ" + marks, kShapeBytes);
    }
    default:
      return Repeated("はい\nうん。\nねえ、\nそうだね\n3本\nOK\n", kShapeBytes);
  }
}

const char* ShapeName(int shape) {
  constexpr const char* kNames[] = {"prose", "one long line", "marks between kana",
                                    "many short lines"};
  return kNames[shape];
}

void BM_ImportText(benchmark::State& state) {
  testing::TempDir dir;
  const std::string textFile = dir.File("novel.txt");
  const std::string wordsFile = dir.File("words.txt");
  testing::WriteBytes(textFile, NovelText(static_cast<size_t>(state.range(0))));
  const std::vector<VariantReplacement> replacements = ReplacementsFor({});
  MecabAnalyser analyser;
  for (auto _ : state) {
    const std::string text = ReadImportFile(textFile);
    const auto pieces = ImportPieces(text, analyser);
    int32_t written = 0;
    WriteImportedWords(wordsFile, WordsFileText(*pieces, replacements, written));
    state.counters["pieces"] = static_cast<double>(written);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportText)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The plain analyser: MeCab parsing the text and writing each word with its features, as the
// mecab command does, in pieces of at most 8 KB (its input buffer).
class PlainAnalyser {
 public:
  PlainAnalyser() {
    const char* args[] = {"mecab"};
    m_Mecab = mecab_new(1, const_cast<char**>(args));
  }
  ~PlainAnalyser() { mecab_destroy(m_Mecab); }
  size_t Run(std::string_view text) {
    size_t out = 0;
    for (size_t at = 0; at < text.size();) {
      size_t end = std::min(text.find('\n', at), text.size());
      if (end - at > 8192) {
        end = at + 8192;
        while (IsUtf8Continuation(text[end])) --end;
      }
      const char* result = mecab_sparse_tostr2(m_Mecab, text.data() + at, end - at);
      out += result ? std::char_traits<char>::length(result) : 0;
      at = end < text.size() && text[end] == '\n' ? end + 1 : end;
    }
    return out;
  }

 private:
  mecab_t* m_Mecab;
};

// The pieces of 1 MB of each shape and the plain analyser on the same text, by turns (the
// order swapped every pair) for the given number of pairs: the medians of both, of their
// ratio, the ratio's quartiles, and the longest wait between two asks of the progress
// callback, which is how late a stop can take effect.
void BM_AgainstPlainAnalyser(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const std::string text = ShapeText(shape);
  MecabAnalyser analyser;
  PlainAnalyser plain;
  std::vector<double> ours;
  std::vector<double> floor;
  std::vector<double> ratio;
  double longestWait = 0;
  size_t pieces = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    double times[2] = {0, 0};
    for (int turn = 0; turn < 2; ++turn) {
      const bool oursNow = (turn == 0) == (ratio.size() % 2 == 0);
      const auto start = Clock::now();
      if (oursNow) {
        auto last = start;
        const auto result = ImportPieces(text, analyser, [&](size_t, size_t) {
          const auto now = Clock::now();
          longestWait = std::max(longestWait, std::chrono::duration<double>(now - last).count());
          last = now;
          return true;
        });
        pieces = result->size();
      } else {
        benchmark::DoNotOptimize(plain.Run(text));
      }
      times[oursNow ? 0 : 1] = std::chrono::duration<double>(Clock::now() - start).count();
    }
    ours.push_back(times[0]);
    floor.push_back(times[1]);
    ratio.push_back(times[0] / times[1]);
    state.SetIterationTime(times[0] + times[1]);
  }
  state.SetLabel(ShapeName(shape));
  state.counters["ours_ms"] = bench::Median(ours) * 1e3;
  state.counters["plain_ms"] = bench::Median(floor) * 1e3;
  state.counters["ratio"] = bench::Median(ratio);
  state.counters["ratio_q1"] = bench::Percentile(ratio, 0.25);
  state.counters["ratio_q3"] = bench::Percentile(ratio, 0.75);
  state.counters["longest_wait_ms"] = longestWait * 1e3;
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_AgainstPlainAnalyser)
    ->DenseRange(0, 3)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening MeCab and its dictionary, which the import window does for every text.
void BM_OpenAnalyser(benchmark::State& state) {
  for (auto _ : state) {
    MecabAnalyser analyser;
    benchmark::DoNotOptimize(&analyser);
  }
}
BENCHMARK(BM_OpenAnalyser)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
