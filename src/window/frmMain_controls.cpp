// The controls of the main window with their design-time settings. Geometry is in twips.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "keyboard/keyboard_layout.h"
#include "resources/app_fonts.h"
#include "resources/key_legend.h"
#include "resources/keycap_painter.h"
#include "resources/stored_pictures.h"
#include "ui/accessible_tree.h"
#include "ui/controls.h"
#include "ui/focus_frame.h"
#include "ui/twips.h"
#include "window/announcer.h"
#include "window/frmMain.h"
#include "window/picture_box.h"

namespace orvanta {
namespace {

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  return b;
}

// A label with a single sunken border and centred text.
QLabel* BorderLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// A note in a box of its colours over the right end of box, inside it and as wide as its text;
// hidden until it is shown.
QLabel* NoteLabel(QWidget* parent, const char* name, const char* text, QColor back, QColor fore,
                  const QWidget* box) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  l->setFont(MakeFont(kFontPGothic, 12, true));
  l->setAlignment(Qt::AlignCenter);
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, fore);
  l->setPalette(p);
  l->setAutoFillBackground(true);
  constexpr int kInset = 5;
  const QRect inside = box->geometry().adjusted(kInset, kInset, -kInset, -kInset);
  const int width = l->sizeHint().width() + 2 * kInset;
  l->setGeometry(inside.right() + 1 - width, inside.top(), width, inside.height());
  l->hide();
  return l;
}

// Where the key buttons under the keyboard picture go, by row of the keyboard: the Top of the
// row and the Left of its first button; the buttons of a row are 600 apart.
struct ButtonRow {
  int top;
  int firstLeft;
};
constexpr ButtonRow kButtonRows[] = {
    {1560, 840}, {2160, 1200}, {2760, 1320}, {3360, 1680}, {3960, 3720},
};
constexpr int kButtonStep = 600;
constexpr int kButtonSize = 495;
constexpr int kSpaceButtonWidth = 1335;

// Buttons for the keys that type nothing; there is no index 13.
struct DummyKey {
  int index;
  const char* caption;
  int left, top, width, height;
};
const DummyKey kDummyKeys[] = {
    {0, "半角", 240, 1560, 495, 495},      {1, "Tab", 240, 2160, 855, 495},
    {2, "Caps Lock", 240, 2760, 975, 495}, {3, "Ctrl", 240, 3960, 855, 495},
    {4, "Win", 1200, 3960, 615, 495},      {5, "Alt", 1920, 3960, 615, 495},
    {6, "無変換", 2640, 3960, 975, 495},   {7, "変換", 5160, 3960, 855, 495},
    {8, "ひらがな", 6120, 3960, 615, 495}, {9, "Alt", 6840, 3960, 495, 495},
    {10, "Win", 7440, 3960, 495, 495},     {11, "Menu", 8040, 3960, 495, 495},
    {12, "Ctrl", 8640, 3960, 495, 495},    {14, "Enter", 8520, 2160, 615, 1095},
    {15, "BS", 8640, 1560, 495, 495},
};

}  // namespace

void frmMain::BuildControls() {
  txtMondai2 = Make<QLineEdit>(this, "txtMondai2", TwipsRect(120, 120, 9495, 615));
  // The font first: the text is laid out once, in it.
  txtMondai2->setFont(MakeFont(kFontGothic, 18, true));
  txtMondai2->setText(QStringLiteral("スタートボタン、又はスペースキーを押して下さい"));
  txtMondai2->setReadOnly(true);
  txtMondai2->setAccessibleName(QStringLiteral("単語"));

  txtMondai = Make<QTextEdit>(this, "txtMondai", TwipsRect(105, 720, 9525, 615));
  {
    QFont font = MakeFont(kFontGothic, 18, true);
    // The reading needs no shaping: each key lays out the line without it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    txtMondai->setFont(font);
  }
  txtMondai->setAccessibleName(QStringLiteral("読み"));
  txtMondai->setAcceptRichText(false);
  txtMondai->setReadOnly(true);
  // The game colours the reading key by key; nothing is ever undone.
  txtMondai->setUndoRedoEnabled(false);
  txtMondai->setTabChangesFocus(true);
  txtMondai->setLineWrapMode(QTextEdit::NoWrap);
  txtMondai->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMondai->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Over the right end of the reading box, while a game runs with Caps Lock on.
  lblCapsLock = NoteLabel(this, "lblCapsLock", kCapsLockOn, QColor(255, 230, 90), QColor(140, 0, 0),
                          txtMondai);
  // Over the right end of the word box, while a game in kana input has a word typed in romaji.
  lblRomajiNote = NoteLabel(this, "lblRomajiNote", kRomajiNote, QColor(200, 230, 255),
                            QColor(0, 40, 120), txtMondai2);

  cmdStart = Button(this, "cmdStart", QStringLiteral("開始"), TwipsRect(9720, 120, 1575, 375));
  cmdSetup = Button(this, "cmdSetup", QStringLiteral("設定..."), TwipsRect(9720, 600, 1575, 375));
  cmdEnd = Button(this, "cmdEnd", QStringLiteral("終了"), TwipsRect(9720, 1080, 1575, 375));

  Frame2 = Make<QGroupBox>(this, "Frame2", TwipsRect(9720, 1800, 1575, 735));
  Frame2->setTitle(QStringLiteral("残り時間"));
  // The labels in the two frames sit 60 twips lower than the design's 240: the frames draw
  // their line below the caption, about 18 pixels down, and the labels stay inside it.
  constexpr int kInFrameTop = 300;
  lblZanTime = BorderLabel(Frame2, "lblZanTime", "00:00", TwipsRect(240, kInFrameTop, 1095, 375));
  lblZanTime->setFont(MakeFont(kFontPGothic, 12, true));
  lblZanTime->setAccessibleName(QStringLiteral("残り時間 ") + lblZanTime->text());

  Frame1 = Make<QGroupBox>(this, "Frame1", TwipsRect(9720, 2640, 1575, 2175));
  Frame1->setTitle(QStringLiteral("ハイスコア"));
  for (int i = 0; i < kRankCount; ++i) {
    QLabel* l = BorderLabel(Frame1, QStringLiteral("lblScore(%1)").arg(i), "Label1",
                            TwipsRect(120, kInFrameTop + 360 * i, 1335, 375));
    l->setFont(MakeFont(kFontPGothic, 12, false, true));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    l->setPalette(p);
    l->setAutoFillBackground(true);
    lblScore[i] = l;
  }

  // The sources of the key guide: never shown, they hold their pictures while hidden. The
  // pictures are read at the window's device pixel ratio, once the game has said whether they
  // are tinted by finger (ShowFingerGuide, as the window loads); the shown one shares the normal
  // picture's pixels until the guide first copies a key onto it, and the lit one is read when
  // the guide first lights a key (CopyArea).
  picKey1 = Make<PictureBox>(this, "picKey1", TwipsRect(120, 4800, 9510, 3330));
  picKey1->hide();
  picKey2 = Make<PictureBox>(this, "picKey2", TwipsRect(1440, 4800, 9510, 3330));
  picKey2->hide();

  BuildCoveredControls();
  BuildStatusLine();

  // In front of everything it overlaps.
  picKeybord = Make<PictureBox>(this, "picKeybord", TwipsRect(120, 1440, 9510, 3330));
  picKeybord->setFocusPolicy(Qt::StrongFocus);
  picKeybord->raise();
  SetAccessibleRole(picKeybord, QAccessible::Graphic);
  picKeybord->setAccessibleName(QStringLiteral("キーボード"));

  // Over everything: the frame of the control with the focus where the style draws none.
  m_FocusRing = new FocusRing(this);
  m_FocusRing->setObjectName("focusRing");
  LeaveOutOfAccessibleTree(m_FocusRing);
  m_FocusRing->hide();
  m_Announcer = new Announcer(this);
  m_Announcer->lower();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setTimerType(Qt::PreciseTimer);
}

// Under the keyboard picture, in the band the window gained below it: labels that speak while a
// game runs, none of them covering or moving a control above.
void frmMain::BuildStatusLine() {
  struct Place {
    QLabel** label;
    const char* name;
    int left, width;
  };
  const Place places[] = {{&lblFinger, "lblFinger", 120, 2520},
                          {&lblSpeed, "lblSpeed", 2760, 1680},
                          {&lblPace, "lblPace", 4560, 2640},
                          // Under the scores too, to the right margin: its texts name a stage
                          // and a unit (「練習: が・ざ・だ・ば行 (ぎ)」).
                          {&lblPractice, "lblPractice", 7320, 3975}};
  for (const Place& p : places) {
    auto* l = Make<QLabel>(this, p.name, TwipsRect(p.left, 4860, p.width, 375));
    l->setFont(MakeFont(kFontPGothic, 11, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->hide();
    *p.label = l;
  }
  // The finger's name on its tint, framed, as the keys it presses carry their legends.
  QPalette palette = lblFinger->palette();
  palette.setColor(QPalette::WindowText, kLegendColor);
  lblFinger->setPalette(palette);
  lblFinger->setAutoFillBackground(true);
  lblFinger->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblFinger->setIndent(kFingerIndent);
}

void frmMain::BuildCoveredControls() {
  auto* shape = Make<QFrame>(this, "Shape1", TwipsRect(120, 1440, 9135, 3135));
  shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1 = shape;

  // One button per key that types, named by its key index, row by row from the left. The
  // space bar's button has no picture and is the one covered button that takes the focus:
  // the game parks it there.
  int placed[std::size(kButtonRows)] = {};
  const QHash<int, QIcon> legends = StoredKeyLegendIcons(devicePixelRatioF());
  for (const KeyCap& key : TypingKeys()) {
    const ButtonRow& row = kButtonRows[key.row - 1];
    const int left = row.firstLeft + kButtonStep * placed[key.row - 1]++;
    const bool space = key.kind == KeyKind::Space;
    QPushButton* b =
        Button(this, QStringLiteral("cmdKey(%1)").arg(key.index), QString(),
               TwipsRect(left, row.top, space ? kSpaceButtonWidth : kButtonSize, kButtonSize));
    if (space) {
      b->setAccessibleName(QStringLiteral("スペースキー"));
      b->setAccessibleDescription(
          QStringLiteral("ゲームをしていないときは、スペースキーでゲームを始めます"));
    } else {
      b->setIcon(legends.value(key.index));
      b->setIconSize(QSize(kLegendWidth, kLegendHeight));
      b->setFocusPolicy(Qt::NoFocus);
    }
    cmdKey[key.index] = b;
  }

  cmdShift[1] = Button(this, "cmdShift(1)", "Shift", TwipsRect(240, 3360, 1335, 495));
  cmdShift[2] = Button(this, "cmdShift(2)", "Shift", TwipsRect(8280, 3360, 855, 495));
  for (const int side : {1, 2}) cmdShift[side]->setFocusPolicy(Qt::NoFocus);

  for (const DummyKey& d : kDummyKeys) {
    cmdDumy[d.index] =
        Button(this, QStringLiteral("cmdDumy(%1)").arg(d.index), QString::fromUtf8(d.caption),
               TwipsRect(d.left, d.top, d.width, d.height));
    cmdDumy[d.index]->setFocusPolicy(Qt::NoFocus);
  }
  for (QPushButton* b : cmdKey) {
    if (b) b->setAutoFillBackground(true);
  }
  for (const int side : {1, 2}) cmdShift[side]->setAutoFillBackground(true);

  // None of them is ever seen; hidden, they are not painted and a screen reader does not find
  // them. The space bar's button stays: it takes the focus that the game parks there.
  Shape1->hide();
  for (QPushButton* b : cmdKey) {
    if (b && b != cmdKey[0]) b->hide();
  }
  for (const int side : {1, 2}) cmdShift[side]->hide();
  for (QPushButton* b : cmdDumy) {
    if (b) b->hide();
  }
}

void frmMain::SetTabOrder() {
  // By tab index: cmdStart 0, txtMondai 27, cmdEnd 28, cmdKey(0) 50, txtMondai2 53,
  // cmdSetup 78, picKeybord 81.
  QWidget* const order[] = {cmdStart,   txtMondai, cmdEnd,    cmdKey[0],
                            txtMondai2, cmdSetup,  picKeybord};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmMain::SwitchOffInputMethods() {
  // Romaji keys must arrive as typed even when the player's Japanese input method is on.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  for (QWidget* w : findChildren<QWidget*>()) w->setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace orvanta
