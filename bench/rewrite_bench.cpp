// Rewriting a words file with romaji variants that change every reading.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"
#include "setup_dialog/romaji_variants.h"
#include "setup_dialog/words_rewrite.h"

namespace orvanta {
namespace {

// A words file of n pairs whose readings mix plain syllables with the initial variants (some
// after a doubled consonant, "hu" also after "s" and "c"), so that the chosen variants below
// change every reading.
std::string MakeWordsText(int n) {
  const char* plain[] = {"ka", "na", "ma", "ro", "ke", "mi", "o", "n", "ya", "we"};
  const char* variant[] = {"si",  "ti",  "tu",  "hu",  "ji",  "ja",  "jyi", "ju",
                           "je",  "jo",  "sya", "syu", "sye", "syo", "cha", "tyi",
                           "chu", "che", "cho", "fi",  "fe",  "shu", "chu"};
  const char* display[] = {"日本語", "東京", "学校", "新幹線", "天気予報", "雑誌"};
  std::mt19937 random(12345);
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += display[i % 6];
    text += std::to_string(i);
    text += "\r\n";
    const int syllables = 3 + static_cast<int>(random() % 5);
    for (int k = 0; k < syllables; ++k) {
      if (k % 2 == 0) {
        const std::string v = variant[random() % std::size(variant)];
        if (random() % 6 == 0) text += v[0];  // small tsu
        text += v;
      } else {
        text += plain[random() % std::size(plain)];
      }
    }
    text += "\r\n";
  }
  return text;
}

// Every entry set to an alternative other than its initial variant.
std::vector<std::string> ChangingVariants() {
  std::vector<std::string> chosen;
  for (const VariantEntry& e : kVariantTable) {
    for (const std::string& alternative : Alternatives(e.alternatives)) {
      if (alternative != e.initial) {
        chosen.push_back(alternative);
        break;
      }
    }
  }
  return chosen;
}

void BM_RewriteWordsFile(benchmark::State& state) {
  testing::TempDir dir;
  const std::string path = dir.File("Words1.txt");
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
    benchmark::DoNotOptimize(RewriteWordsText(original, replacements, "Words1.txt"));
  }
  state.SetComplexityN(pairs);
}
BENCHMARK(BM_RewriteWordsText)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvanta
