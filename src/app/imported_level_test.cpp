// A text imported from the command line is played on the player's own level like any other.
#include <gtest/gtest.h>

#include <sstream>

#include "common/program_files.h"
#include "game/game_model_fixture.h"
#include "romaji/kana_table.h"
#include "text_import/import_command.h"

namespace orvanta {
namespace {

class ImportedLevel : public testing::GameModelFixture {};

TEST_F(ImportedLevel, IsPlayedThroughTheGameInThePlayersSpellings) {
  std::vector<std::string> chosen(kVariantCount);
  chosen[0] = "shi";  // し
  setup.SetKeySetup(chosen);
  testing::WriteBytes(dir.File("text.txt"), "吾輩は猫である。\n写真を撮った。\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunImportCommand({dir.File("text.txt"), WordsFilePath(kOwnTextLevel)},
                             setup.GetKeySetup(), out, err),
            kImportAllRead)
      << err.str();

  setup.Difficulty(kOwnTextLevel);
  game.Load();
  Type(" ");
  ASSERT_TRUE(game.Running()) << (dialogs.messages.empty() ? "" : dialogs.messages[0]);
  // The game begins with the second pair, then they alternate.
  EXPECT_EQ(view.display, "写真を撮った。");
  EXPECT_EQ(view.reading, "syashinwototta");
  Type("syashinwototta");
  EXPECT_EQ(view.beeps, 0);
  EXPECT_EQ(view.display, "吾輩は猫である。");
  EXPECT_EQ(view.reading, "wagahaihanekodearu");
}

}  // namespace
}  // namespace orvanta
