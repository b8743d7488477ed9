#include "setup_dialog/frmKeySetup.h"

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
#include <exception>

#include "common/modCommon.h"
#include "settings/gSetup.h"
#include "setup_dialog/click_label.h"
#include "setup_dialog/color_value.h"
#include "setup_dialog/game_time_text.h"
#include "setup_dialog/words_rewrite.h"

namespace orvanta {
namespace {

constexpr char kColorValue[] = "colorValue";  // the settings value a swatch stands for

std::optional<QColor> RunColorDialog(const QColor& start, QWidget* parent) {
  QColorDialog cDlg(start, parent);
  cDlg.setObjectName(QStringLiteral("cDlg"));
  if (cDlg.exec() != QDialog::Accepted) return std::nullopt;
  return cDlg.currentColor();
}

void ShowFailure(const QString& text, QWidget* parent) {
  QMessageBox::warning(parent, QStringLiteral("Mirelda"), text);
}

}  // namespace

void ShowKeySetupDialog(QWidget* parent) {
  frmKeySetup dialog(parent);
  dialog.exec();
}

frmKeySetup::frmKeySetup(QWidget* parent)
    : QDialog(parent),
      m_ChooseColor(RunColorDialog),
      m_OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_Notice(ShowFailure) {
  BuildControls();
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  Form_Load();
}

void frmKeySetup::Form_Load() {
  const std::vector<std::string> keys = gSetup->GetKeySetup();
  for (int i = 0; i < kVariantCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    // A stored variant that is none of the entry's alternatives shows the initial one.
    const std::string shown = UsableVariant(i, at < keys.size() ? keys[at] : std::string());
    lblKey[at]->setText(QString::fromStdString(shown));
  }

  txtZanTime->setText(QString::number(gSetup->ZanTime()));

  optSound[gSetup->SoundOnOff() ? 0 : 1]->setChecked(true);

  // Clear all levels first; a level outside 1 to 5 leaves none selected.
  for (QRadioButton* opt : optLevel) opt->setAutoExclusive(false);
  for (QRadioButton* opt : optLevel) opt->setChecked(false);
  for (QRadioButton* opt : optLevel) opt->setAutoExclusive(true);
  const int level = gSetup->Difficulty();
  if (level >= 1 && level <= 5) optLevel[static_cast<size_t>(level - 1)]->setChecked(true);

  lblVer->setText(lblVer->text() + QStringLiteral("%1.%2.%3")
                                       .arg(ORVANTA_VERSION_MAJOR)
                                       .arg(ORVANTA_VERSION_MINOR)
                                       .arg(ORVANTA_VERSION_PATCH));

  SetSwatch(lblForeColor, gSetup->ForeColor());
  SetSwatch(lblBackColor, gSetup->BackColor());
}

void frmKeySetup::lblKey_Click(int index) {
  ClickLabel* key = lblKey[static_cast<size_t>(index)];
  key->setText(QString::fromStdString(
      NextVariant(key->text().toStdString(), key->property("Tag").toString().toStdString())));
}

void frmKeySetup::ChooseColor(QLabel* swatch) {
  // The chooser starts from its own last colour; cancelling it gives that colour back.
  if (const std::optional<QColor> chosen = m_ChooseColor(m_ChooserColor, this);
      chosen && chosen->isValid()) {
    m_ChooserColor = *chosen;
  }
  SetSwatch(swatch, ValueOfColor(m_ChooserColor));
}

void frmKeySetup::cmdOK_Click() {
  // The time is checked before anything is stored, so a text that is no game time stores
  // nothing at all.
  const std::optional<int16_t> zanTime = ParseGameTime(txtZanTime->text(), QLocale());
  if (!zanTime) {
    MarkZanTime(true);
    SSTab1->setCurrentWidget(txtZanTime->parentWidget());
    txtZanTime->setFocus(Qt::OtherFocusReason);
    txtZanTime->selectAll();
    return;
  }

  std::vector<std::string> keys;
  for (const ClickLabel* key : lblKey) keys.push_back(key->text().toStdString());
  gSetup->SetKeySetup(keys);
  gSetup->ZanTime(*zanTime);
  gSetup->SoundOnOff(optSound[0]->isChecked());
  for (int i = 0; i < 5; ++i) {
    if (optLevel[static_cast<size_t>(i)]->isChecked()) {
      gSetup->Difficulty(static_cast<int16_t>(i + 1));
      break;
    }
  }
  gSetup->ForeColor(SwatchValue(lblForeColor));
  gSetup->BackColor(SwatchValue(lblBackColor));

  // The level just stored names the file; a failure leaves it as it was, and the player
  // learns why the new spellings are not in it.
  try {
    RewriteWordsFile(WordsFilePath(), keys);
  } catch (const std::exception& e) {
    m_Notice(
        QStringLiteral("単語ファイルを書き換えられませんでした。\n") + QString::fromUtf8(e.what()),
        this);
  }
  accept();
}

void frmKeySetup::cmdCancel_Click() { reject(); }

void frmKeySetup::lblQuenby_Click() { m_OpenUrl(QUrl(QString::fromLatin1(kMakerUrl))); }

void frmKeySetup::SetSwatch(QLabel* swatch, int32_t value) {
  swatch->setProperty(kColorValue, value);
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, ColorOfValue(value, palette()));
  swatch->setPalette(p);
  swatch->setAutoFillBackground(true);
}

int32_t frmKeySetup::SwatchValue(const QLabel* swatch) {
  return swatch->property(kColorValue).toInt();
}

void frmKeySetup::MarkZanTime(bool invalid) {
  if (txtZanTime->property("invalid").toBool() == invalid) return;
  txtZanTime->setProperty("invalid", invalid);
  txtZanTime->setStyleSheet(invalid ? QStringLiteral("QLineEdit { border: 2px solid red; }")
                                    : QString());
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
