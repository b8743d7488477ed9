// The import told as a stream for another process: every field of a piece comes back exactly,
// however the stream is cut into parts, and a stream that is broken, cut short or runs away is
// told apart from an import that ended.
#include "text_import/pieces_stream.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/temp_dir.h"
#include "text_import/pieces_command.h"
#include "text_import/source_text.h"

namespace orvanta {

namespace {

std::vector<ImportedPiece> SamplePieces() {
  using std::string_literals::operator""s;
  return {
      {"一日待つ。",
       "いちにちまつ",
       3,
       PieceState::kGuess,
       "推測した読み: 一日→いちにち",
       {"ついたちまつ", "ひとひまつ"}},
      {"彁を見た。", "彁をみた", 1, PieceState::kMissing, "読みのない語: 彁", {}},
      // Every byte that needs escaping, in every field; an empty alternative.
      {"a\tb\\c\nd\re\\t", "\\n\t", 2147483647, PieceState::kRead, "x\0y"s, {"", "\\", "\t\n"}},
      {"", "", 0, PieceState::kRead, "", {}},
  };
}

std::string SampleStream() {
  std::string s(kPiecesStreamStart);
  s += ProgressRecord(0, 100);
  s += ProgressRecord(60, 100);
  s += WarningRecord({7, "「《」が閉じていません\t(行 7)"});
  for (const ImportedPiece& p : SamplePieces()) s += PieceRecord(p);
  return s + EndRecord(SamplePieces().size());
}

TEST(PiecesStream, EveryFieldOfAPieceComesBackExactlyInPartsOfAnySize) {
  const std::string stream = SampleStream();
  for (const size_t part : {stream.size(), size_t{1}, size_t{7}}) {
    PiecesStreamReader reader;
    for (size_t at = 0; at < stream.size(); at += part) {
      reader.Feed(std::string_view(stream).substr(at, part));
    }
    ASSERT_TRUE(reader.Ended()) << part;
    EXPECT_EQ(reader.Fault(), "");
    EXPECT_FALSE(reader.Error());
    EXPECT_EQ(reader.Pieces(), SamplePieces());
    ASSERT_EQ(reader.Warnings().size(), 1u);
    EXPECT_EQ(reader.Warnings()[0].line, 7);
    EXPECT_EQ(reader.Warnings()[0].text, "「《」が閉じていません\t(行 7)");
    EXPECT_EQ(reader.Done(), 60u);
    EXPECT_EQ(reader.Total(), 100u);
    // What comes after the end is not read.
    EXPECT_FALSE(reader.Feed("garbage\n"));
    EXPECT_EQ(reader.Fault(), "");
  }
}

TEST(PiecesStream, TellsABrokenOrRunawayStreamFromAnEndedOne) {
  const std::string start(kPiecesStreamStart);
  const struct {
    std::string stream;
    bool ended;
    bool fault;
  } cases[] = {
      {start + ErrorRecord("文章が空です"), true, false},
      {start + ProgressRecord(1, 2), false, false},  // cut short: no end yet
      {SampleStream().substr(0, SampleStream().size() - 3), false, false},
      {"orvanta-pieces\t2\n" + EndRecord(0), false, true},  // another format
      {"Segmentation fault\n", false, true},
      {start + "piece\t1\tread\tdisplay\tkana\n", false, true},  // a field missing
      {start + "piece\t1\tsure\ta\tb\tc\n", false, true},        // no such state
      {start + "piece\tone\tread\ta\tb\tc\n", false, true},      // no number
      {start + "progress\t5\t4\n", false, true},                 // past the end
      {start + "warning\t1\tbad \\q escape\n", false, true},
      {start + "warning\t1\tends in \\\n", false, true},
      {start + PieceRecord({}) + EndRecord(2), false, true},  // a piece lost
      {start + "y\ny\ny\n", false, true},
  };
  for (const auto& c : cases) {
    PiecesStreamReader reader;
    reader.Feed(c.stream);
    EXPECT_EQ(reader.Ended(), c.ended) << c.stream;
    EXPECT_EQ(!reader.Fault().empty(), c.fault) << c.stream;
  }
  PiecesStreamReader refused;
  refused.Feed(start + ErrorRecord("t.txt: 文章が空です"));
  EXPECT_EQ(refused.Error(), "t.txt: 文章が空です");

  // A flood: a record without end, or records without end, stop being read at their limits.
  PiecesStreamReader longLine;
  longLine.Feed(start);
  const std::string block(1 << 20, 'y');
  size_t fed = 0;
  while (longLine.Feed(block)) fed += block.size();
  EXPECT_LE(fed, PiecesStreamReader::kMaxRecord);
  EXPECT_NE(longLine.Fault(), "");
  PiecesStreamReader manyLines;
  manyLines.Feed(start);
  std::string progress;
  while (progress.size() < (1 << 20)) progress += ProgressRecord(1, 2);
  fed = 0;
  while (manyLines.Feed(progress)) fed += progress.size();
  EXPECT_LE(fed, PiecesStreamReader::kMaxStream);
  EXPECT_NE(manyLines.Fault(), "");
}

TEST(PiecesCommand, TellsTheImportOfAFileOrOfStandardInputAsAStream) {
  testing::TempDir dir;
  const std::string path = dir.File("book.txt");
  testing::WriteBytes(path, "吾輩《わがはい》は猫である。\n名前は《まだ無い。\n");

  std::istringstream none;
  std::ostringstream out;
  EXPECT_EQ(RunPiecesCommand(path, "unused", none, out), 0);
  PiecesStreamReader reader;
  reader.Feed(out.str());
  ASSERT_TRUE(reader.Ended()) << out.str();
  EXPECT_FALSE(reader.Error());
  // The same pieces as the import in this process.
  MecabAnalyser analyser;
  const ImportedText here = *ImportReaderText(
      ReadSourceText("吾輩《わがはい》は猫である。\n名前は《まだ無い。\n", path), analyser);
  EXPECT_EQ(reader.Pieces(), here.pieces);
  ASSERT_EQ(reader.Warnings().size(), 1u);
  EXPECT_EQ(reader.Warnings()[0].line, 2);
  EXPECT_EQ(reader.Total(), reader.Done());

  // Standard input, named as told; a text refused ends the stream with its message.
  for (const auto& [text, status] : {std::pair{"吾輩は猫である。名前はまだ無い。", 0}, {"", 2}}) {
    std::istringstream in(text);
    std::ostringstream told;
    EXPECT_EQ(RunPiecesCommand("-", "クリップボードの文章", in, told), status);
    PiecesStreamReader r;
    r.Feed(told.str());
    EXPECT_TRUE(r.Ended());
    if (status == 0) {
      EXPECT_EQ(r.Pieces().size(), 2u);
    } else {
      EXPECT_EQ(r.Error(), "クリップボードの文章: 文章が空です");
    }
  }
}

}  // namespace
}  // namespace orvanta
