// Reading the keyboard picture as the window does at start, from PNG files written two ways:
// by the toolkit's writer (a PNG filter chosen for each row) and by the drawing tool's
// (png_writer.h: no filter, best zlib compression). Reads from memory, so that only decoding
// is timed. Offscreen unless QT_QPA_PLATFORM says otherwise.
//   build/bench/picture_bench
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include "resources/keyboard_pictures.h"
#include "resources/png_writer.h"

namespace {

enum Writer { kToolkit, kDrawingTool };

QByteArray Written(const QImage& image, Writer writer) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (writer == kToolkit) {
    image.save(&buffer, "PNG");
  } else {
    orvanta::WritePng(image, buffer);
  }
  return bytes;
}

void BM_ReadKeyboardPicture(benchmark::State& state) {
  const auto ratio = qreal(state.range(0));
  const QByteArray bytes = Written(orvanta::NormalKeyboardPicture(ratio), Writer(state.range(1)));
  for (auto _ : state) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    benchmark::DoNotOptimize(image);
  }
  state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadKeyboardPicture)
    ->ArgNames({"ratio", "writer"})
    ->ArgsProduct({{1, 2}, {kToolkit, kDrawingTool}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
