#include "window/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "keyboard/key_rect.h"
#include "keyboard/key_words.h"
#include "keyboard/keyboard_layout.h"
#include "resources/app_fonts.h"
#include "resources/keycap_painter.h"
#include "resources/stored_pictures.h"
#include "settings/clsSetup.h"
#include "ui/accessible_tree.h"
#include "ui/color_value.h"
#include "ui/controls.h"
#include "ui/focus_frame.h"
#include "ui/twips.h"
#include "window/announcer.h"
#include "window/caps_lock.h"
#include "window/key_preview.h"
#include "window/picture_box.h"

namespace orvanta {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The position in the reading's UTF-16 units after its first n characters. A reading is ASCII
// and hiragana, one unit each.
int Utf16Position(const QString& reading, int32_t n) {
  return static_cast<int>(std::min<qsizetype>(n, reading.size()));
}

// A best score as a screen reader reads it: "1位 120点 山田 2026/12/17". The holder text is
// the date, a blank and the name; the name is told first. A row no score has been entered in
// yet holds the settings file's placeholder (EmptyHiScoreHolder), which is not read out.
QString ScoreWords(int rank, const QString& score, const QString& holder) {
  QString words = QStringLiteral("%1位 %2点").arg(rank).arg(score);
  if (holder == Q(EmptyHiScoreHolder())) return words + QStringLiteral(" 記録なし");
  const qsizetype blank = holder.indexOf(' ');
  const QString date = blank < 0 ? holder : holder.left(blank);
  const QString name = blank < 0 ? QString() : holder.mid(blank + 1).trimmed();
  for (const QString& part : {name, date}) {
    if (!part.isEmpty()) words += ' ' + part;
  }
  return words;
}

}  // namespace

frmMain::frmMain(clsSetup& setup, QWidget* parent)
    : QWidget(parent), m_Model(*this, m_Dialogs, m_Sound, *this, setup) {
  // Before anything tells the accessibility bus of the window: the covered key buttons and
  // the source pictures are never seen, and a screen reader does not find them either.
  ListShownChildrenOnly(this);
  setObjectName("frmMain");
  setWindowTitle("Orvanta");
  setWindowIcon(StoredAppIcon(devicePixelRatioF()));
  // A fixed single border: a title bar with a close box, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Px(11415), Px(kClientHeight));

  BuildControls();
  SetTabOrder();
  SwitchOffInputMethods();
  ConnectEvents();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  m_ReadingPalette = txtMondai->palette();
  m_MissCueEnd = new QTimer(this);
  m_MissCueEnd->setSingleShot(true);
  m_MissCueEnd->setInterval(kMissCueMs);
  connect(m_MissCueEnd, &QTimer::timeout, this,
          [this] { txtMondai->setPalette(m_ReadingPalette); });
  // A timer of no interval runs when the window is idle.
  m_StatusLine = new QTimer(this);
  m_StatusLine->setSingleShot(true);
  m_StatusLine->setInterval(0);
  connect(m_StatusLine, &QTimer::timeout, this, [this] { ShowStatusLine(); });

  cmdStart->setFocus();
  m_Model.Load();
}

// The children go after this, and the focus moves as they go: the ring stops following it.
frmMain::~frmMain() { disconnect(m_FollowFocus); }

void frmMain::SetRecordsStore(RecordsStore* records) {
  m_Model.SetRecordsStore(records, {}, &m_RecordsRetry);
  m_Dialogs.SetRecordsStore(records);
}

void frmMain::ConnectEvents() {
  new KeyPreview(this, [this](char32_t c, PressedKey key) {
    return m_Model.KeyPress(static_cast<int32_t>(c), key);
  });
  connect(cmdStart, &QPushButton::clicked, this, [this] { m_Model.StartClick(); });
  connect(cmdEnd, &QPushButton::clicked, this, [this] { m_Model.EndClick(); });
  connect(cmdSetup, &QPushButton::clicked, this, [this] { m_Model.SetupClick(); });
  connect(Timer1, &QTimer::timeout, this, [this] { m_Model.Tick(); });
  m_FollowFocus = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FollowFocus(now); });
  // Made after the key preview, so that it sees every key before the preview takes it.
  m_CapsLock = new CapsLockWatch(this, [this](bool) { UpdateCapsLockWarning(); });
}

void frmMain::FollowFocus(QWidget* focus) {
  QRect ring;
  if (focus == txtMondai || focus == txtMondai2 || focus == picKeybord) {
    ring = focus->geometry();
  } else if (focus == cmdKey[0]) {
    // The button lies under the picture where the space bar is drawn: the ring goes round
    // the drawn key, over the picture and never into it.
    if (const KeyCap* space = FindKey(0)) {
      const KeyArea& a = space->area;
      ring =
          QRect(a.Left, a.Top, a.Width, a.Height)
              .translated(picKeybord->geometry().topLeft() + picKeybord->ImageOrigin())
              .adjusted(-kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth);
    }
  }
  if (ring.isNull()) {
    m_FocusRing->hide();
    return;
  }
  m_FocusRing->setGeometry(ring);
  m_FocusRing->raise();
  m_FocusRing->show();
}

void frmMain::UpdateCapsLockWarning() {
  const bool warn = m_Model.Running() && m_CapsLock->On().value_or(false);
  if (warn == !lblCapsLock->isHidden()) return;
  lblCapsLock->setVisible(warn);
  if (m_Starting) return;  // told when the focus is parked, after the word
  if (warn) {
    m_Announcer->Announce(QString::fromUtf8(kCapsLockOn));
  } else if (m_Model.Running()) {
    m_Announcer->Announce(QStringLiteral("Caps Lock がオフになりました"));
  }
}

void frmMain::AnnounceWord() {
  QString words = txtMondai2->text() + QStringLiteral("、") + txtMondai->toPlainText();
  if (!lblRomajiNote->isHidden()) words += QStringLiteral("、") + QString::fromUtf8(kRomajiNote);
  m_Announcer->Announce(words);
}

// --- What the game shows ---

void frmMain::SetReading(const std::string& text) {
  // The caret goes back to the start with the text.
  txtMondai->setPlainText(Q(text));
  txtMondai->horizontalScrollBar()->setValue(0);
}

void frmMain::SetDisplayText(const std::string& text) {
  txtMondai2->setText(Q(text));
  txtMondai2->setCursorPosition(0);       // a text longer than the box shows its start
  if (m_Model.Running()) AnnounceWord();  // the next word; the first one is told at the start
}

void frmMain::KeepReadingInView(int32_t n) {
  const int position = Utf16Position(txtMondai->toPlainText(), n);
  // The caret stands before the next character, where a screen reader reads on; it is not
  // drawn, the box being read-only. A selection the player made with the mouse stays as it is.
  // Moving the caret scrolls only to bring it into view, which the rule below then overrides.
  QTextCursor caret = txtMondai->textCursor();
  if (!caret.hasSelection() && caret.position() != position) {
    caret.setPosition(position);
    txtMondai->setTextCursor(caret);
  }
  // The next character keeps a third of the box ahead of it in view; past that point the
  // reading scrolls on with every key.
  const int limit = txtMondai->viewport()->width() * 2 / 3;
  caret.setPosition(position);
  const int x = txtMondai->cursorRect(caret).left();
  if (x > limit) {
    QScrollBar* bar = txtMondai->horizontalScrollBar();
    bar->setValue(bar->value() + x - limit);
  }
}

void frmMain::PaintReading(int32_t n, int32_t color) {
  QTextCursor cursor(txtMondai->document());
  // Inside an edit block the cursor does not lay out the line to find its x at each move: the
  // reading is laid out once, when the colour is set.
  cursor.beginEditBlock();
  cursor.setPosition(0);
  cursor.setPosition(Utf16Position(txtMondai->toPlainText(), n), QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setForeground(ColorOfValue(color, txtMondai->palette()));
  cursor.mergeCharFormat(format);
  cursor.endEditBlock();
}

void frmMain::SetStartEnabled(bool enabled) {
  cmdStart->setEnabled(enabled);
  // A game has started: its first word is told once the focus is parked, since a screen
  // reader breaks off what it says when the focus moves.
  m_Starting = !enabled;
  UpdateCapsLockWarning();
}

void frmMain::Start(int32_t intervalMs) { Timer1->start(intervalMs); }

void frmMain::Stop() { Timer1->stop(); }

void frmMain::SetRemainingTime(const std::string& caption) {
  lblZanTime->setText(Q(caption));
  lblZanTime->setAccessibleName(QStringLiteral("残り時間 ") + lblZanTime->text());
}

void frmMain::SetScoreLabel(int index, const std::string& caption, const std::string& toolTip) {
  if (index < 0 || index >= static_cast<int>(lblScore.size())) return;
  lblScore[index]->setText(Q(caption));
  lblScore[index]->setToolTip(Q(toolTip));
  lblScore[index]->setAccessibleName(ScoreWords(index + 1, Q(caption), Q(toolTip)));
}

void frmMain::ParkFocus() {
  cmdKey[0]->setFocus();
  if (!m_Starting) return;
  m_Starting = false;
  AnnounceWord();
  if (!lblCapsLock->isHidden()) m_Announcer->Announce(QString::fromUtf8(kCapsLockOn));
}

void frmMain::Beep() { QApplication::beep(); }

void frmMain::ShowMissCue() {
  if (!m_MissCueEnd->isActive()) {
    QPalette cue = m_ReadingPalette;
    cue.setColor(QPalette::Base, QColor::fromRgb(kMissCueColor));
    txtMondai->setPalette(cue);
  }
  m_MissCueEnd->start();  // a further miss keeps the cue on for another moment
  // Heard as well as seen; while Caps Lock is on, its warning is what the player needs.
  if (lblCapsLock->isHidden()) m_Announcer->Announce(QStringLiteral("ミス"));
}

void frmMain::PressFocusedButton() {
  auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (!button || button->window() != this || !button->isEnabled()) return;
  // Pressed at once and released a moment later, as Space presses a button.
  button->animateClick();
}

void frmMain::ShowKeyGuide(const std::string& ch) {
  m_Guide.ShowKeyGuide(ch);
  m_LitInKana = false;
  TellNextKey();
}

void frmMain::ShowKeyStroke(const KeyStroke& stroke) {
  m_Guide.ShowKeyStroke(stroke);
  m_LitInKana = true;
  TellNextKey();
}

void frmMain::TellNextKey() {
  const KeyStroke& lit = m_Guide.Lit();
  picKeybord->setAccessibleDescription(
      Q(NextKeyWords(lit, {.kana = m_LitInKana, .finger = m_FingerGuide})));
  const Finger finger = m_FingerGuide && lit.key ? lit.key->finger : Finger::None;
  if (finger == m_NamedFinger) return;
  m_NamedFinger = finger;
  if (finger == Finger::None) {
    lblFinger->hide();
    return;
  }
  // The name on the finger's tint, as on the keys it presses.
  const std::string_view name = FingerName(finger);
  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  QPalette palette = lblFinger->palette();
  palette.setColor(QPalette::Window, FingerColor(finger));
  lblFinger->setPalette(palette);
  lblFinger->setText(text);
  lblFinger->setAccessibleName(QStringLiteral("使う指: ") + text);
  lblFinger->show();
}

void frmMain::ShowFingerGuide(bool on) {
  // The first call, as the window loads, reads the pictures at the window's ratio; later ones
  // read those of the other kind at the ratio the window read them at.
  const bool read = !picKey1->Image().isNull();
  if (read && on == m_FingerGuide) return;
  m_FingerGuide = on;
  // The lit picture is read when the guide next lights a key (CopyArea); a key lit now is lit
  // again from it.
  const QImage normal =
      StoredKeyboardPicture(KeyboardPicture::Normal,
                            read ? picKey1->Image().devicePixelRatio() : devicePixelRatioF(), on);
  picKey1->SetPicture(normal);
  picKeybord->SetPicture(normal);
  picKey2->SetPicture(QImage());
  if (const KeyStroke& lit = m_Guide.Lit(); lit.key) {
    CopyArea(KeyPicture::Lit, lit.key->area);
    if (lit.shift != kNoShift) CopyArea(KeyPicture::Lit, ShiftKeyRect(lit.shift));
  }
  TellNextKey();
}

void frmMain::ShowRomajiNote(bool on) { lblRomajiNote->setVisible(on); }

// A screen reader reads the status line on demand, by the labels' names; a change is not
// announced, as it comes with every key. The labels change once the window has nothing else
// to do: the key's own drawing (the reading, the guide) reaches the screen first.
void frmMain::ShowSpeed(const std::string& text) {
  m_Status.speed = Q(text);
  m_StatusLine->start();
}

void frmMain::ShowPace(const std::string& text, const std::string& detail) {
  m_Status.pace = Q(text);
  m_Status.paceDetail = Q(detail);
  m_StatusLine->start();
}

void frmMain::ShowStatusLine() {
  const auto show = [](QLabel* label, const QString& text, const QString& name) {
    if (text == label->text() && text.isEmpty() == label->isHidden()) return;
    label->setText(text);
    label->setAccessibleName(name);
    label->setVisible(!text.isEmpty());
  };
  show(lblSpeed, m_Status.speed, QStringLiteral("速さ ") + m_Status.speed);
  if (lblPace->toolTip() != m_Status.paceDetail) {
    lblPace->setToolTip(m_Status.paceDetail);
    lblPace->setAccessibleDescription(m_Status.paceDetail);
  }
  show(lblPace, m_Status.pace, m_Status.pace);
}

void frmMain::ShowPractice(const std::string& text) {
  const QString caption = Q(text);
  if (lblPractice->text() == caption) return;
  // A long caption is set smaller until it fits, down to 8 points; beyond that it is cut with
  // an ellipsis, whole in its tip and for a screen reader.
  QFont font = MakeFont(kFontPGothic, 11, true);
  while (font.pointSizeF() > 8.0 &&
         QFontMetrics(font).horizontalAdvance(caption) > lblPractice->width()) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  lblPractice->setFont(font);
  lblPractice->setText(
      QFontMetrics(font).elidedText(caption, Qt::ElideRight, lblPractice->width()));
  lblPractice->setToolTip(lblPractice->text() == caption ? QString() : caption);
  lblPractice->setAccessibleName(caption);
  lblPractice->setVisible(!caption.isEmpty());
}

void frmMain::Close() { close(); }

void frmMain::ShowSettingsWarning(const QString& text) {
  QTimer::singleShot(0, this, [this, text] { m_Model.ShowWarning(text.toStdString()); });
}

void frmMain::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  m_Model.Closing();
  QWidget::closeEvent(event);
}

// --- The keyboard guide's surface ---

void frmMain::CopyArea(KeyPicture from, const KeyArea& area) {
  // The lit picture is read when the guide first lights a key, at the shown picture's ratio:
  // a window that never starts a game does not hold it (0.55 MB at 1x).
  if (from == KeyPicture::Lit && picKey2->Image().isNull()) {
    picKey2->SetPicture(StoredKeyboardPicture(
        KeyboardPicture::Lit, picKeybord->Image().devicePixelRatio(), m_FingerGuide));
  }
  const PictureBox* source = from == KeyPicture::Lit ? picKey2 : picKey1;
  picKeybord->CopyRect(*source, QRect(area.Left, area.Top, area.Width, area.Height));
}

void frmMain::SetButtonBackColor(QPushButton* button, int32_t color) {
  QPalette p = button->palette();
  p.setColor(QPalette::Button, ColorOfValue(color, QApplication::palette()));
  button->setPalette(p);
}

// The guide colours the buttons of the keys it lights: keys of the table that type, and the two
// Shift keys, each of which has its button.
void frmMain::SetKeyBackColor(int16_t index, int32_t color) {
  SetButtonBackColor(cmdKey[static_cast<size_t>(index)], color);
}

void frmMain::SetShiftBackColor(int16_t side, int32_t color) {
  SetButtonBackColor(cmdShift[static_cast<size_t>(side)], color);
}

}  // namespace orvanta
