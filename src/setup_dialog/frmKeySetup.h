// The settings dialog: game time, sound, level, the two reading colours and the romaji
// variant of 21 kana. Confirming stores them all and rewrites the level's words file. A text
// of the player's own is imported from here as the words file of the last level.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/program_files.h"
#include "records/records_store.h"
#include "romaji/romaji_variants.h"
#include "setup_dialog/settings_draft.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orvanta {

class ClickLabel;
class clsSetup;

// Shows the settings dialog modally over parent, editing setup; returns when it is closed.
// With records, the dialog has a page "記録" that shows them; with offerDrill as well, its
// records window offers to practise a key: the key chosen (a key index) is returned.
std::optional<int16_t> ShowKeySetupDialog(QWidget* parent, clsSetup& setup,
                                          RecordsStore* records = nullptr, bool offerDrill = false);

class frmKeySetup : public QDialog {
  Q_OBJECT
 public:
  // Opens the colour chooser starting at `start`; the colour chosen, nullopt when cancelled.
  using ColorChooser = std::function<std::optional<QColor>(const QColor& start, QWidget* parent)>;
  // Hands an address to the desktop's default handler.
  using UrlOpener = std::function<void(const QUrl& url)>;
  // Tells the player that the words file could not be rewritten, and why.
  using FailureNotice = std::function<void(const QString& text, QWidget* parent)>;
  // Lets the player import a text as the words file of their own level, its keys spelled with
  // `chosenVariants`; true when it was saved.
  using TextImporter =
      std::function<bool(const std::vector<std::string>& chosenVariants, QWidget* parent)>;

  // The maker's web page, the one address the dialog ever opens.
  static constexpr const char* kMakerUrl = "https://quenby.example/";

  // Builds the controls and fills them from setup, the settings object the game reads. The
  // dialog edits a SettingsDraft and shows it in its controls; confirming stores the draft
  // through setup. With records, a page "記録" stands before the version page.
  explicit frmKeySetup(clsSetup& setup, QWidget* parent = nullptr, RecordsStore* records = nullptr);

  void SetColorChooser(ColorChooser chooser) { m_ChooseColor = std::move(chooser); }
  void SetUrlOpener(UrlOpener opener) { m_OpenUrl = std::move(opener); }
  void SetFailureNotice(FailureNotice notice) { m_Notice = std::move(notice); }
  void SetTextImporter(TextImporter importer) { m_ImportText = std::move(importer); }
  // The records window offers to practise a key. Choosing it closes this dialog as キャンセル
  // does, storing nothing, so that the drill can start; DrillKey then tells the key.
  void OfferDrill();
  std::optional<int16_t> DrillKey() const { return m_DrillKey; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildKeyPage(QWidget* page);
  void BuildOtherPage(QWidget* page);
  void BuildPracticeFrame(QWidget* page);
  void BuildVersionPage(QWidget* page);
  void SetTabOrder();
  void PlacePageControls();

  void Form_Load();
  void lblKey_Click(int index);
  void ShowVariant(size_t index);  // the draft's variant on its key label
  void ChooseColor(QLabel* swatch);
  void cmdOK_Click();
  void cmdCancel_Click();
  void lblQuenby_Click();
  void cmdImport_Click();

  void SetSwatch(QLabel* swatch, int32_t value);
  void ReadOptions();  // the option buttons and check boxes (sound, level, switches) into the draft
  // A box whose text cannot be stored: a red frame, and what is allowed as its tip.
  static void MarkInvalid(QLineEdit* box, bool invalid, const char* hint);

  clsSetup& m_Setup;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QTabWidget* SSTab1 = nullptr;
  RecordsStore* m_Records = nullptr;
  std::array<QLabel*, kVariantCount> lblTitle{};
  std::array<ClickLabel*, kVariantCount> lblKey{};
  QLabel* Label1 = nullptr;
  QLineEdit* txtZanTime = nullptr;
  std::array<QRadioButton*, 2> optSound{};
  std::array<QRadioButton*, kLastLevel> optLevel{};  // the shipped levels, then the player's own
  QPushButton* cmdImport = nullptr;
  QCheckBox* chkAnySpelling = nullptr;
  QCheckBox* chkWeakKeys = nullptr;
  QCheckBox* chkKanaInput = nullptr;
  QCheckBox* chkTextOrder = nullptr;  // the pieces of the player's own text in its order
  // The practice frame at the foot of the page その他.
  QCheckBox* chkFingerGuide = nullptr;
  QCheckBox* chkPaceMarker = nullptr;
  QLabel* lblCourseTarget = nullptr;
  QLineEdit* txtCourseTarget = nullptr;
  QLabel* lblDailyGoal = nullptr;
  QLineEdit* txtDailyGoal = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  ClickLabel* lblForeColor = nullptr;
  ClickLabel* lblBackColor = nullptr;
  QLabel* lblVer = nullptr;
  QLabel* Label3 = nullptr;
  ClickLabel* lblQuenby = nullptr;
  QLabel* Image1 = nullptr;

  SettingsDraft m_Draft;
  QColor m_ChooserColor = Qt::black;  // the colour chooser keeps its last colour
  ColorChooser m_ChooseColor;
  UrlOpener m_OpenUrl;
  FailureNotice m_Notice;
  TextImporter m_ImportText;
  bool m_Placed = false;
  std::optional<int16_t> m_DrillKey;
};

}  // namespace orvanta
