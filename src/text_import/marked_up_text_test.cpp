// Marked-up texts: a book in the free library's mark-up and web pages read as their readers see
// them, with the readings their ruby gives, and that mark-up imported.
#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"
#include "common/text_file.h"
#include "text_import/aozora_text.h"
#include "text_import/gaiji.h"
#include "text_import/html_text.h"
#include "text_import/import_source.h"
#include "text_import/latin_accents.h"
#include "text_import/source_text.h"

namespace orvanta {
namespace {

// A reading as the text's bytes it stands over.
struct Reading {
  std::string base;
  std::string kana;
  friend bool operator==(const Reading&, const Reading&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Reading& r) {
    return o << r.base << "《" << r.kana << "》";
  }
};

std::vector<Reading> Readings(const ReaderText& t) {
  std::vector<Reading> out;
  size_t last = 0;
  for (const FixedReading& f : t.fixed) {
    EXPECT_LE(last, f.begin);  // in order and apart
    EXPECT_LT(f.begin, f.end);
    EXPECT_LE(f.end, t.text.size());
    last = f.end;
    out.push_back({t.text.substr(f.begin, f.end - f.begin), f.kana});
  }
  return out;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A short book with everything its mark-up holds: the header with the block that explains the
// mark-up, ruby after a run of kanji and after ｜, notes, characters given by notes, an accent,
// the long repeat mark and the colophon.
const std::string kBook = Lines({
    "山の手紙",                                                         // 1
    "北村　澄子",                                                       // 2
    "",                                                                 // 3
    "-------------------------------------------------------",          // 4
    "【テキスト中に現れる記号について】",                               // 5
    "",                                                                 // 6
    "《》：ルビ",                                                       // 7
    "（例）吾輩《わがはい》",                                           // 8
    "｜：ルビの付く文字列の始まりを特定する記号",                       // 9
    "（例）一番｜獰悪《どうあく》",                                     // 10
    "［＃］：入力者注　主に外字の説明や、傍点の位置の指定",             // 11
    "-------------------------------------------------------",          // 12
    "",                                                                 // 13
    "［＃３字下げ］一［＃「一」は中見出し］",                           // 14
    "",                                                                 // 15
    "　朝の停車場《ていしゃば》は霧に包まれていた。",                   // 16
    "　私は一番｜獰悪《どうあく》な顔をして、〔cafe'〕の扉を押した。",  // 17
    "　※［＃「木＋要」、U+685C］の木の下で、※［＃「口＋世」、ページ数-"
    "行数］と鳴く鳥が※［＃「冫＋去」、12-3］《え》にいた。",               // 18
    "　時々《ときどき》、／＼とヰ《ゐ》の音がする［＃「する」に傍点］。",  // 19
    "",                                                                    // 20
    "底本：「山の手紙」架空書房",                                          // 21
    "　　　1950（昭和25）年1月1日発行",                                    // 22
    "入力：北村澄子",                                                      // 23
    "校正：山田花子",                                                      // 24
    "2024年1月1日作成",                                                    // 25
    "このファイルは、架空の図書館で作られました。",                        // 26
});

TEST(AozoraText, ShowsTheWorkAsItsReaderSeesItWithTheReadingsOfItsRuby) {
  ASSERT_TRUE(HoldsAozoraMarkUp(kBook));
  const ReaderText t = ReadAozoraText(kBook);
  // Every line keeps its number: the header and the colophon are left as empty lines.
  std::vector<std::string> lines(13);
  lines.insert(
      lines.end(),
      {"一", "", "　朝の停車場は霧に包まれていた。", "　私は一番獰悪な顔をして、caféの扉を押した。",
       "　桜の木の下で、※と鳴く鳥が※にいた。", "　時々、〳〵とヰの音がする。"});
  lines.resize(26);
  EXPECT_EQ(t.text, Lines(lines));
  EXPECT_EQ(Readings(t), (std::vector<Reading>{{"停車場", "ていしゃば"},
                                               {"獰悪", "どうあく"},
                                               {"café", "cafe"},
                                               {"※", "え"},  // its reading is enough
                                               {"時々", "ときどき"},
                                               {"ヰ", "ゐ"}}));
  EXPECT_TRUE(t.fileLines.empty());
  EXPECT_TRUE(t.warnings.empty());
  ASSERT_EQ(t.unknown.size(), 1u);
  EXPECT_EQ(t.unknown[0].line, 18);
  EXPECT_EQ(t.unknown[0].text, "※［＃「口＋世」、ページ数-行数］");
}

TEST(AozoraText, KeepsWhatIsNoMarkUpAndTakesBrokenMarkUpAsItStands) {
  // A part of a book, without header or colophon: nothing dropped. Title brackets are no
  // ruby, a ｜ without a ruby is text, and ruby in Latin letters is dropped without a reading.
  const std::string part =
      Lines({"「《予告》」を読む。", "縦線｜だけ。", "恋人《amant》と東京《トーキョー》。"});
  EXPECT_FALSE(HoldsAozoraMarkUp(Lines({"「《予告》」を読む。", "縦線｜だけ。"})));
  EXPECT_TRUE(HoldsAozoraMarkUp(part));
  ReaderText t = ReadAozoraText(part);
  EXPECT_EQ(t.text, Lines({"「《予告》」を読む。", "縦線｜だけ。", "恋人と東京。"}));
  EXPECT_EQ(Readings(t), (std::vector<Reading>{{"東京", "とーきょー"}}));
  EXPECT_TRUE(t.warnings.empty());

  // An unclosed 《 or ［＃: the rest of its line is text, with a warning naming the line; the
  // next line is read as ever, and nothing is lost.
  t = ReadAozoraText(Lines({"彼は《かれ は｜言った《いった》。", "次は｜大丈夫《だいじょうぶ》。",
                            "注記［＃ここで［＃終わらない］", "〔cafe'のまま"}));
  EXPECT_EQ(t.text, Lines({"彼は《かれ は｜言った《いった》。", "次は大丈夫。",
                           "注記［＃ここで［＃終わらない］", "〔cafe'のまま"}));
  EXPECT_EQ(Readings(t), (std::vector<Reading>{{"大丈夫", "だいじょうぶ"}}));
  ASSERT_EQ(t.warnings.size(), 2u);
  EXPECT_EQ(t.warnings[0].line, 1);
  EXPECT_NE(t.warnings[0].text.find("《"), std::string::npos);
  EXPECT_EQ(t.warnings[1].line, 3);
  EXPECT_NE(t.warnings[1].text.find("［＃"), std::string::npos);

  // A whole book without the block of hyphens: the title and author before the first blank
  // line are dropped, as is the colophon.
  t = ReadAozoraText(Lines({"題", "著者", "", "本文《ほんぶん》です。", "", "底本：架空書房"}));
  EXPECT_EQ(t.text, Lines({"", "", "", "本文です。", "", ""}));
}

TEST(AozoraText, CharactersNamedByTheirNotes) {
  const struct {
    std::string description;
    std::optional<std::string> character;
  } cases[] = {
      {"「二の字点」、1-2-22", "〻"},
      {"「弓＋可」、U+5F41", "彁"},
      {"「勹＜夂」、第4水準2-1-1", "𠂉"},
      {"「木＋要」、第3水準1-95-1", std::nullopt},  // no such row
      {"「口＋世」、144-7", std::nullopt},          // a page and line of the book
      {"「木＋要」、12-3-4", std::nullopt},         // no plane 12
      {"制御文字、U+0007", std::nullopt},
      {"「木＋要」", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescribedCharacter(c.description), c.character) << c.description;
  }
}

TEST(AozoraText, AccentsComposeWithTheirLetters) {
  const struct {
    std::string written;
    std::optional<std::string> text, letters;
  } cases[] = {
      {"cafe'", "café", "cafe"},
      {"AE&sop, fac,ade", "Æsop, façade", "AEsop, facade"},
      {"!@Hola! s&o/n~", "¡Hola! ßøñ", "!Hola! sson"},
      {"plain words", "plain words", "plain words"},
      {"123", std::nullopt, std::nullopt},  // no letter: brackets of their own
      {"注cafe'", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<AccentedLatin> a = ComposeAccents(c.written);
    EXPECT_EQ(a ? std::optional(a->text) : std::nullopt, c.text) << c.written;
    EXPECT_EQ(a ? std::optional(a->letters) : std::nullopt, c.letters) << c.written;
  }
}

TEST(AozoraText, ARubyOverAnAccentedWordReadsItWhole) {
  // A ruby of kana reads its whole base; one that is no reading leaves the accent's letters.
  const ReaderText t = ReadAozoraText(
      Lines({"店《みせ》は｜〔cafe'〕《かふぇ》と｜〔cafe'〕《Cafe》。", "｜〔e'〕《ん》"}));
  EXPECT_EQ(t.text, Lines({"店はcaféとcafé。", "é"}));
  EXPECT_EQ(Readings(t), (std::vector<Reading>{
                             {"店", "みせ"}, {"café", "かふぇ"}, {"café", "cafe"}, {"é", "ん"}}));
}

TEST(HtmlText, ShowsWhatABrowserShowsWithTheReadingsOfItsRuby) {
  const std::string page = Lines({
      "<!DOCTYPE html>",                                                                      // 1
      "<html lang=\"ja\"><head><meta charset=\"utf-8\">",                                     // 2
      "<title>ページの題</title><style>p { color: red; }</style>",                            // 3
      "<script>var x = \"<p>文字</p>\";</script>",                                            // 4
      "</head>",                                                                              // 5
      "<body><!-- 見えない <p>注</p> -->",                                                    // 6
      "<h1 class=\"top\">見出し</h1>",                                                        // 7
      "<p>今日は<ruby>東京<rp>(</rp><rt>とうきょう</rt><rp>)</rp></ruby>へ",                  // 8
      "行きます。&amp; &lt;b&gt; &#x5B57;&#23383; &bogus; 5 < 6</p>",                         // 9
      "<p>Hello",                                                                             // 10
      "   world<br>二行目<ruby><rb>漢</rb><rt>かん</rt><rb>字</rb><rt>じ</rt></ruby>です。",  // 11
      "<ruby>某<rt>Mr.</rt></ruby>氏。</p></body></html>",                                    // 12
  });
  ASSERT_TRUE(IsWebPage(page, "page.txt"));
  const ReaderText t = ReadHtmlText(page);
  EXPECT_EQ(t.text, Lines({"見出し", "今日は東京へ行きます。& <b> 字字 &bogus; 5 < 6",
                           "Hello world", "二行目漢字です。某氏。"}));
  EXPECT_EQ(t.fileLines, (std::vector<int32_t>{7, 8, 10, 11}));
  EXPECT_EQ(Readings(t),
            (std::vector<Reading>{{"東京", "とうきょう"}, {"漢", "かん"}, {"字", "じ"}}));

  for (const char* name : {"a.html", "b.HTM", "c.xhtml"}) EXPECT_TRUE(IsWebPage("text", name));
  EXPECT_FALSE(IsWebPage("<b>太字</b>の説明。", "notes.txt"));
}

TEST(HtmlText, ARubyCutByABlockIsNoReading) {
  // The blanks a <pre> kept before the ruby go with the line the block ends.
  const ReaderText t = ReadHtmlText("<pre>東  <ruby><rt>とう<p></rt></ruby>京");
  EXPECT_EQ(t.text, Lines({"東", "京"}));
  EXPECT_TRUE(t.fixed.empty());
  EXPECT_EQ(ReadHtmlText("<pre><  <ruby><rt><p><rp>").text, Lines({"<"}));
}

TEST(HtmlText, APageOfTheLibraryKeepsOnlyItsWork) {
  const std::string page = Lines({
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>",
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"xhtml11.dtd\">",
      "<html><head><title>山の手紙</title></head><body>",
      "<div class=\"metadata\"><h1 class=\"title\">山の手紙</h1><h2 "
      "class=\"author\">北村澄子</h2></div>",
      "<div class=\"main_text\"><br />",
      "<div class=\"jisage_3\"><h4 class=\"naka-midashi\">一</h4></div>",
      "朝の<ruby><rb>停車場</rb><rp>（</rp><rt>ていしゃば</rt><rp>）</rp></ruby>は霧に"
      "<em class=\"sesame_dot\">包まれ</em>ていた。<span "
      "class=\"notes\">［＃「霧」に傍点］</span><br />",
      "<img src=\"1-85-54.png\" alt=\"※(「木＋要」、U+685C)\" class=\"gaiji\" />の木と"
      "<img src=\"x.png\" alt=\"※(「口＋世」、ページ数-行数)\" class=\"gaiji\" />の鳥。<br />",
      "</div>",
      "<div class=\"bibliographical_information\"><hr />底本：「山の手紙」架空書房</div>",
      "<div class=\"notation_notes\">●表記について</div>",
      "</body></html>",
  });
  const ReaderText t = ReadHtmlText(page);
  EXPECT_EQ(t.text, Lines({"一", "朝の停車場は霧に包まれていた。", "桜の木と※の鳥。"}));
  EXPECT_EQ(t.fileLines, (std::vector<int32_t>{6, 7, 8}));
  EXPECT_EQ(Readings(t), (std::vector<Reading>{{"停車場", "ていしゃば"}}));
  ASSERT_EQ(t.unknown.size(), 1u);
  EXPECT_EQ(t.unknown[0].line, 3);
}

TEST(SourceText, ABookInShiftJisIsImportedWithoutItsMarkUpOnTheLinesOfTheFile) {
  testing::TempDir dir;
  const std::string path = dir.File("book.txt");
  std::string crlf;
  for (const char c : kBook) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  testing::WriteBytes(path, EncodeText({crlf, TextEncoding::ShiftJis}, path));

  MecabAnalyser analyser;
  const ImportedText imported =
      *ImportReaderText(ReadSourceText(ReadImportFile(path), path), analyser);
  for (const ImportedPiece& p : imported.pieces) {
    for (const char* mark : {"《", "》", "｜", "［＃", "〔", "〕"}) {
      EXPECT_EQ(p.display.find(mark), std::string::npos) << p.display;
    }
  }
  ASSERT_FALSE(imported.pieces.empty());
  EXPECT_EQ(imported.pieces.front().line, 14);
  EXPECT_EQ(imported.pieces.back().line, 19);
  EXPECT_TRUE(imported.warnings.empty());
  // The piece with a character the file could not give needs the player, and says which; the
  // character a note gave is shown.
  bool shown = false;
  for (const ImportedPiece& p : imported.pieces) {
    if (p.display.find("※") != std::string::npos) {
      EXPECT_EQ(p.state, PieceState::kMissing) << p.display;
      EXPECT_NE(p.note.find("口＋世"), std::string::npos) << p.note;
    }
    shown = shown || p.display.find("桜") != std::string::npos;
  }
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace orvanta
