// Importing a text: a file of about 1 MB read, cut into pieces, read by MeCab and written as a
// words file, as the command line and the import window do it.
#include <benchmark/benchmark.h>

#include <string>

#include "common/testing/temp_dir.h"
#include "romaji/romaji_variants.h"
#include "text_import/import_source.h"
#include "text_import/text_import.h"

namespace orvanta {
namespace {

// A text of about `bytes` bytes: a novel's prose with numbers, counters, katakana, Latin
// letters, dialogue and long sentences.
std::string NovelText(size_t bytes) {
  const std::string paragraph =
      "　吾輩は猫である。名前はまだ無い。\n"
      "　どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所でニャーニャー泣いて"
      "いた事だけは記憶している。吾輩はここで始めて人間というものを見た。しかもあとで聞く"
      "とそれは書生という人間中で一番獰悪な種族であったそうだ。\n"
      "「三本の木と二十匹の猫が、四月一日に来た」と彼は言った。ＴＶでは2024年のニュース"
      "を流していた。コンピュータの画面には「Hello, world!」と出ている。\n";
  std::string text;
  text.reserve(bytes + paragraph.size());
  while (text.size() < bytes) text += paragraph;
  return text;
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
