// Rewriting a words file with romaji variants that change every reading.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"
#include "romaji/kana_table.h"
#include "romaji/romaji_variants.h"
#include "setup_dialog/words_rewrite.h"

namespace orvanta {
namespace {

// Plain syllables: the preferred spellings of kana the settings dialog does not offer.
std::vector<std::string> PlainSyllables() {
  std::vector<std::string> plain;
  for (const KanaEntry& e : KanaTable()) {
    if (e.slot < 0 && e.kind == KanaKind::kSyllable && e.kana.size() == 3) {
      plain.emplace_back(e.Preferred());
    }
  }
  return plain;
}

// Every alternative of every variant entry: the initial ones and the others, so that "hu"
// also stands after "s" and "c".
std::vector<std::string> VariantSyllables() {
  std::vector<std::string> variants;
  for (const VariantEntry& e : VariantTable()) {
    for (std::string_view choice : e.choices) variants.emplace_back(choice);
  }
  return variants;
}

// A reading of `syllables` syllables, every other one a variant, some after a doubled
// consonant (small tsu).
void AppendReading(std::string& text, int syllables, std::mt19937& random) {
  static const std::vector<std::string> plain = PlainSyllables();
  static const std::vector<std::string> variant = VariantSyllables();
  for (int k = 0; k < syllables; ++k) {
    if (k % 2 == 0) {
      const std::string& v = variant[random() % variant.size()];
      if (random() % 6 == 0) text += v[0];
      text += v;
    } else {
      text += plain[random() % plain.size()];
    }
  }
}

// A words file of n pairs whose readings mix plain syllables with the variants, so that the
// chosen variants below change every reading.
std::string MakeWordsText(int n) {
  const char* display[] = {"日本語", "東京", "学校", "新幹線", "天気予報", "雑誌"};
  std::mt19937 random(12345);
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += display[i % 6];
    text += std::to_string(i);
    text += "\r\n";
    AppendReading(text, 3 + static_cast<int>(random() % 5), random);
    text += "\r\n";
  }
  return text;
}

// Every entry set to an alternative other than its initial variant.
std::vector<std::string> ChangingVariants() {
  std::vector<std::string> chosen;
  for (const VariantEntry& e : VariantTable()) {
    for (std::string_view choice : e.choices) {
      if (choice != e.initial) {
        chosen.emplace_back(choice);
        break;
      }
    }
  }
  return chosen;
}

void BM_RewriteWordsFile(benchmark::State& state) {
  testing::TempDir dir;
  const std::string path = dir.File("words.txt");
  const int pairs = static_cast<int>(state.range(0));
  const std::string original = MakeWordsText(pairs);
  const std::vector<std::string> chosen = ChangingVariants();
  for (auto _ : state) {
    state.PauseTiming();
    testing::WriteBytes(path, original);
    state.ResumeTiming();
    RewriteWordsFile(path, chosen);
  }
  state.SetComplexityN(pairs);
  state.SetItemsProcessed(state.iterations() * pairs);
}
BENCHMARK(BM_RewriteWordsFile)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same without the file: reading text in, rewritten text out.
void BM_RewriteWordsText(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  const std::string original = MakeWordsText(pairs);
  const std::vector<VariantReplacement> replacements = ReplacementsFor(ChangingVariants());
  for (auto _ : state) {
    benchmark::DoNotOptimize(RewriteWordsText(original, replacements, "words.txt"));
  }
  state.SetComplexityN(pairs);
}
BENCHMARK(BM_RewriteWordsText)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One pair whose reading is state.range(0) bytes long: the rewrite is one pass over it, so the
// time grows in proportion to its length.
void BM_RewriteLongReading(benchmark::State& state) {
  const size_t length = static_cast<size_t>(state.range(0));
  std::mt19937 random(54321);
  std::string text = "長い読み\r\n";
  while (text.size() < length) AppendReading(text, 64, random);
  text += "\r\n";
  const std::vector<VariantReplacement> replacements = ReplacementsFor(ChangingVariants());
  for (auto _ : state) {
    benchmark::DoNotOptimize(RewriteWordsText(text, replacements, "words.txt"));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RewriteLongReading)
    ->Arg(1 << 18)
    ->Arg(1 << 19)
    ->Arg(1 << 20)
    ->Arg(1 << 21)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// "si" replaced by "shi" in one reading of "si" only: every replacement lengthens the text.
void BM_ReplaceVariantLongReading(benchmark::State& state) {
  std::string reading;
  while (reading.size() < static_cast<size_t>(state.range(0))) reading += "si";
  const VariantReplacement replacement = MakeReplacement("si", "shi");
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceVariant(reading, replacement));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplaceVariantLongReading)
    ->Arg(1 << 19)
    ->Arg(1 << 20)
    ->Arg(1 << 21)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvanta
