#include "setup_dialog/frmKeySetup.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>
#include <filesystem>
#include <system_error>

#include "common/modCommon.h"
#include "import_window/frmTextImport.h"
#include "records_view/records_page.h"
#include "settings/clsSetup.h"
#include "setup_dialog/click_label.h"
#include "setup_dialog/game_time_text.h"
#include "setup_dialog/words_rewrite.h"
#include "ui/color_value.h"

namespace orvanta {
namespace {

std::optional<QColor> RunColorDialog(const QColor& start, QWidget* parent) {
  QColorDialog cDlg(start, parent);
  cDlg.setObjectName(QStringLiteral("cDlg"));
  if (cDlg.exec() != QDialog::Accepted) return std::nullopt;
  return cDlg.currentColor();
}

void ShowFailure(const QString& text, QWidget* parent) {
  QMessageBox::warning(parent, QString::fromUtf8(kAppTitle), text);
}

bool RunTextImport(const std::vector<std::string>& chosenVariants, QWidget* parent) {
  frmTextImport window(chosenVariants, WordsFilePath(kOwnTextLevel), parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace

std::optional<int16_t> ShowKeySetupDialog(QWidget* parent, clsSetup& setup, RecordsStore* records,
                                          bool offerDrill) {
  frmKeySetup dialog(setup, parent, records);
  if (offerDrill) dialog.OfferDrill();
  dialog.exec();
  return dialog.DrillKey();
}

frmKeySetup::frmKeySetup(clsSetup& setup, QWidget* parent, RecordsStore* records)
    : QDialog(parent),
      m_Setup(setup),
      m_Records(records),
      m_ChooseColor(RunColorDialog),
      m_OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_Notice(ShowFailure),
      m_ImportText(RunTextImport) {
  BuildControls();
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  Form_Load();
}

void frmKeySetup::Form_Load() {
  m_Draft = SettingsDraft::Load(m_Setup);
  for (size_t i = 0; i < lblKey.size(); ++i) ShowVariant(i);

  txtZanTime->setText(QString::number(m_Draft.zanTime));

  optSound[m_Draft.soundOn ? 0 : 1]->setChecked(true);
  chkAnySpelling->setChecked(m_Draft.anySpelling);
  chkWeakKeys->setChecked(m_Draft.weakKeys);
  chkKanaInput->setChecked(m_Draft.kanaInput);
  // While the file holds no choice the box is neither: the course shows the guide, other games
  // do not. The first click makes it a plain box, ticked.
  const bool unchosen = !m_Setup.FingerGuideSetting();
  chkFingerGuide->setTristate(unchosen);
  chkFingerGuide->setCheckState(unchosen              ? Qt::PartiallyChecked
                                : m_Draft.fingerGuide ? Qt::Checked
                                                      : Qt::Unchecked);
  chkFingerGuide->setToolTip(
      unchosen ? QStringLiteral("まだ選んでいません: 練習コースのゲームだけで表示します")
               : QString());
  chkFingerGuide->setAccessibleDescription(chkFingerGuide->toolTip());
  chkTextOrder->setChecked(m_Draft.textOrder);
  chkPaceMarker->setChecked(m_Draft.paceMarker);
  txtDailyGoal->setText(QString::number(m_Draft.dailyGoal));
  txtCourseTarget->setText(QString::number(m_Draft.courseTarget));

  // Clear all levels first, then select the draft's (level 1 for one that names no words file).
  for (QRadioButton* opt : optLevel) opt->setAutoExclusive(false);
  for (QRadioButton* opt : optLevel) opt->setChecked(false);
  for (QRadioButton* opt : optLevel) opt->setAutoExclusive(true);
  if (m_Draft.level >= 1) optLevel[static_cast<size_t>(m_Draft.level - 1)]->setChecked(true);

  lblVer->setText(lblVer->text() + QStringLiteral("%1.%2.%3")
                                       .arg(ORVANTA_VERSION_MAJOR)
                                       .arg(ORVANTA_VERSION_MINOR)
                                       .arg(ORVANTA_VERSION_PATCH));
  lblVer->setAccessibleName(QStringLiteral("バージョン: ") + lblVer->text());

  SetSwatch(lblForeColor, m_Draft.foreColor);
  SetSwatch(lblBackColor, m_Draft.backColor);
}

void frmKeySetup::lblKey_Click(int index) {
  m_Draft.NextVariant(index);
  ShowVariant(static_cast<size_t>(index));
}

void frmKeySetup::ShowVariant(size_t index) {
  const QString variant = QString::fromStdString(m_Draft.variants[index]);
  const std::string_view kana = VariantTable()[index].kana;
  lblKey[index]->setText(variant);
  // Read as "し の綴り: shi"; the new name is told when a key changes it.
  lblKey[index]->setAccessibleName(
      QString::fromUtf8(kana.data(), static_cast<qsizetype>(kana.size())) +
      QStringLiteral(" の綴り: ") + variant);
}

void frmKeySetup::ChooseColor(QLabel* swatch) {
  // The chooser starts from its own last colour; cancelling it gives that colour back.
  if (const std::optional<QColor> chosen = m_ChooseColor(m_ChooserColor, this);
      chosen && chosen->isValid()) {
    m_ChooserColor = *chosen;
  }
  const int32_t value = ValueOfColor(m_ChooserColor);
  (swatch == lblForeColor ? m_Draft.foreColor : m_Draft.backColor) = value;
  SetSwatch(swatch, value);
}

void frmKeySetup::ReadOptions() {
  m_Draft.soundOn = optSound[0]->isChecked();
  m_Draft.anySpelling = chkAnySpelling->isChecked();
  m_Draft.weakKeys = chkWeakKeys->isChecked();
  m_Draft.kanaInput = chkKanaInput->isChecked();
  m_Draft.fingerGuide = chkFingerGuide->checkState() == Qt::Checked;
  m_Draft.textOrder = chkTextOrder->isChecked();
  m_Draft.paceMarker = chkPaceMarker->isChecked();
  m_Draft.level = 0;
  for (size_t i = 0; i < optLevel.size(); ++i) {
    if (optLevel[i]->isChecked()) {
      m_Draft.level = static_cast<int16_t>(i + 1);
      break;
    }
  }
}

void frmKeySetup::cmdOK_Click() {
  // The numbers are checked before anything is stored, so a text that is no number of its box
  // stores nothing at all. The first such box, in the page's order, is marked.
  const std::optional<int16_t> zanTime = ParseGameTime(txtZanTime->text(), QLocale());
  const std::optional<int16_t> courseTarget = ParseCourseTarget(txtCourseTarget->text(), QLocale());
  const std::optional<int16_t> dailyGoal = ParseDailyGoal(txtDailyGoal->text());
  const struct {
    QLineEdit* box;
    bool read;
    const char* hint;
  } numbers[] = {
      {txtZanTime, zanTime.has_value(), kGameTimeHint},
      {txtCourseTarget, courseTarget.has_value(), kCourseTargetHint},
      {txtDailyGoal, dailyGoal.has_value(), kDailyGoalHint},
  };
  for (const auto& number : numbers) {
    if (number.read) continue;
    MarkInvalid(number.box, true, number.hint);
    SSTab1->setCurrentWidget(txtZanTime->parentWidget());
    number.box->setFocus(Qt::OtherFocusReason);
    number.box->selectAll();
    return;
  }
  m_Draft.zanTime = *zanTime;
  m_Draft.dailyGoal = *dailyGoal;
  m_Draft.courseTarget = *courseTarget;
  ReadOptions();

  // A failed rewrite leaves the words file as it was, and the player learns why the new
  // spellings are not in it.
  // The file rewritten is that of the level the draft has just stored.
  const std::optional<std::string> failure =
      m_Draft.Store(m_Setup, [this](const std::vector<std::string>& chosen) {
        const std::string path = WordsFilePath(m_Setup.Difficulty());
        // The player's own level has nothing to rewrite until a text is imported; a game on it
        // says how to import one. The course has no words file: it spells its words itself.
        std::error_code ec;
        if (m_Setup.Difficulty() == kOwnTextLevel && !std::filesystem::exists(path, ec)) return;
        if (m_Setup.Difficulty() == kCourseLevel) return;
        RewriteWordsFile(path, chosen);
      });
  if (failure) {
    m_Notice(QStringLiteral("単語ファイルを書き換えられませんでした。\n") +
                 QString::fromStdString(*failure),
             this);
  }
  accept();
}

void frmKeySetup::cmdCancel_Click() { reject(); }

void frmKeySetup::OfferDrill() {
  auto* page = findChild<RecordsPage*>();
  if (page == nullptr) return;
  page->SetDrillStarter([this](int16_t key) {
    m_DrillKey = key;
    reject();
  });
}

void frmKeySetup::cmdImport_Click() {
  // The keys are spelled as the dialog shows the variants now, so that confirming rewrites
  // the new words file to itself.
  const std::vector<std::string> variants(m_Draft.variants.begin(), m_Draft.variants.end());
  if (m_ImportText(variants, this)) optLevel[kOwnTextLevel - 1]->setChecked(true);
}

void frmKeySetup::lblQuenby_Click() { m_OpenUrl(QUrl(QString::fromLatin1(kMakerUrl))); }

void frmKeySetup::SetSwatch(QLabel* swatch, int32_t value) {
  QPalette p = swatch->palette();
  const QColor color = ColorOfValue(value, palette());
  p.setColor(QPalette::Window, color);
  swatch->setPalette(p);
  swatch->setAutoFillBackground(true);
  swatch->setAccessibleDescription(QStringLiteral("赤 %1、緑 %2、青 %3。スペースキーで色を選びます")
                                       .arg(color.red())
                                       .arg(color.green())
                                       .arg(color.blue()));
}

void frmKeySetup::MarkInvalid(QLineEdit* box, bool invalid, const char* hint) {
  if (box->property("invalid").toBool() == invalid) return;
  box->setProperty("invalid", invalid);
  box->setStyleSheet(invalid ? QStringLiteral("QLineEdit { border: 2px solid red; }") : QString());
  // The red frame says that the text is wrong; the tip says what is allowed, at once beside
  // the box and again when the pointer rests on it.
  box->setToolTip(invalid ? QString::fromUtf8(hint) : QString());
  if (invalid) {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), box->toolTip(), box);
  } else {
    QToolTip::hideText();
  }
}

void frmKeySetup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:  // closes nothing
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:  // presses the focused button; there is no default button
      if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void frmKeySetup::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_Placed) return;
  m_Placed = true;
  PlacePageControls();
  if (QScreen* s = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
  SSTab1->setCurrentIndex(0);
  cmdOK->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvanta
