/*
 * Turns the argument list into one CommandLine, deciding the mode before reading any values. An
 * export of the records must stand alone; otherwise an import option anywhere makes the whole line
 * an import; what remains starts the game or asks for help. Each refusal goes through Error, which
 * carries the message to tell. The usage text is built here too, apart from the parsing.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvanta {
namespace {

constexpr std::string_view kImportText = "--import-text";
constexpr std::string_view kOutput = "--output";
constexpr std::string_view kReplace = "--replace";
constexpr std::string_view kPieces = "--pieces";
constexpr std::string_view kTextName = "--text-name";
constexpr std::string_view kExportRecords = "--export-records";

// The options every program of the toolkit takes, with and without a value.
constexpr std::array<std::string_view, 17> kToolkitWithValue = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "display",
    "geometry",      "style",
    "stylesheet",    "dialogs",
    "fontengine",    "name",
    "title"};
// Kept apart from the list above because the argument after one of these is not its value and must
// be judged by itself.
constexpr std::array<std::string_view, 5> kToolkitFlags = {"reverse", "widgetcount", "nograb",
                                                           "dograb", "sync"};

template <size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The toolkit's option named by arg, without its dashes and any "=value"; empty for none.
std::string_view ToolkitOption(std::string_view arg) {
  // A plain word gives an empty name, which is in neither list, so ParseCommandLine refuses it.
  if (!arg.starts_with('-')) return {};
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  // For "--platform=xcb" the dashes go first, then the cut at '=' leaves "platform". Without '='
  // find gives npos and the whole rest is kept. The result points into arg's characters and must
  // not outlive them.
  return arg.substr(0, arg.find('='));
}

// Starts from a fresh CommandLine, so options read before the error are dropped.
CommandLine Error(std::string text) {
  CommandLine line;
  line.mode = CommandLine::Mode::kError;
  line.error = std::move(text);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  // Looked for at every place, so that an import line that also holds this option is refused here.
  if (std::find(args.begin(), args.end(), kExportRecords) != args.end()) {
    if (args.size() != 2 || args[0] != kExportRecords) {
      return Error(std::string(kExportRecords) + " にはフォルダ名をひとつだけ指定してください");
    }
    CommandLine line;
    line.mode = CommandLine::Mode::kExport;
    line.exportFolder = args[1];
    return line;
  }
  // A new import option belongs here as well as in the loop that reads them; a line holding only
  // that option would otherwise be judged as a game start.
  const bool importing = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == kImportText || a == kOutput || a == kReplace || a == kPieces || a == kTextName;
  });
  CommandLine line;
  if (!importing) {
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      // Counts only when the loop reaches it: an unknown argument before it is an error, and in
      // "-platform --help" it is skipped as a value.
      if (arg == "--help" || arg == "-h") {
        line.mode = CommandLine::Mode::kHelp;
        return line;
      }
      const std::string_view option = ToolkitOption(arg);
      if (Holds(kToolkitFlags, option)) continue;
      // A value in its own argument is skipped unread. If the option comes last, i passes the end
      // and the loop stops.
      if (Holds(kToolkitWithValue, option)) {
        // "-platform offscreen" or "-platform=offscreen".
        if (arg.find('=') == std::string::npos) ++i;
        continue;
      }
      return Error("知らない引数です: " + arg);
    }
    return line;
  }

  line.mode = CommandLine::Mode::kImport;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == kReplace) {
      line.replace = true;
    } else if (arg == kPieces) {
      line.pieces = true;
    } else if (arg == kTextName) {
      // The next argument is taken as it is, even one with dashes.
      if (i + 1 >= args.size()) return Error(arg + " の後に名前がありません");
      if (line.textName) return Error("--text-name が二度あります");
      line.textName = args[++i];
    } else if (arg == kImportText || arg == kOutput) {
      if (i + 1 >= args.size()) return Error(arg + " の後にファイル名がありません");
      const std::string& value = args[++i];
      if (arg == kImportText) {
        if (!line.textFile.empty()) return Error("--import-text が二度あります");
        line.textFile = value;
      } else {
        if (line.wordsFile) return Error("--output が二度あります");
        line.wordsFile = value;
      }
    } else {
      return Error("知らない引数です: " + arg);
    }
  }
  // An empty textFile means none was given, so an empty name is refused too.
  if (line.textFile.empty()) return Error("取り込む文章を --import-text で指定してください");
  // Combinations are checked after the loop, so the order of the options does not matter.
  if (line.pieces && (line.wordsFile || line.replace)) {
    return Error("--pieces は単語ファイルを書かないため、--output や --replace とは使えません");
  }
  if (line.textName && !line.pieces) return Error("--text-name は --pieces と使います");
  return line;
}

std::string UsageText(const std::string& program) {
  return "使い方: " + program +
         "\n"
         "          ゲームを始めます。\n"
         "        " +
         program +
         " --import-text 文章ファイル [--output 単語ファイル] [--replace]\n"
         "          文章に読みを付けて単語ファイルを作ります (既定はレベル「自分の文章」の\n"
         "          単語ファイル)。--replace がなければ、ある単語ファイルは置き換えません。\n"
         "          終了コード: 0 すべての文に読みがある、1 読みのない文か推測した読みがある、\n"
         "          2 エラー (何も書き出していません)。\n"
         "        " +
         program +
         " --import-text 文章ファイル --pieces [--text-name 名前]\n"
         "          単語ファイルを書かずに、文と読みをほかのプログラム向けの形式で標準出力に\n"
         "          書きます (取り込みの窓が使います)。文章ファイル - は標準入力です。\n"
         "        " +
         program +
         " --export-records フォルダ\n"
         "          記録をフォルダに CSV ファイル (orvanta-games.csv、orvanta-keys.csv) で\n"
         "          書き出します。同じ名前のファイルは置き換えます。\n";
}

}  // namespace orvanta
