// The controls of the settings dialog: names, captions, fonts, colours, places and tab order.
// Places and sizes are given in twips (15 to a pixel) as the dialog was drawn.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "common/level_names.h"
#include "course_view/frmCourse.h"
#include "records_view/records_page.h"
#include "resources/app_fonts.h"
#include "settings/clsSetup.h"
#include "setup_dialog/click_label.h"
#include "setup_dialog/frmKeySetup.h"
#include "setup_dialog/game_time_text.h"
#include "ui/accessible_tree.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace orvanta {
namespace {

constexpr char kTabRect[] = "tabRect";  // place of a page's control inside the tab control

// Every tab the same size, as the three tabs share one row of the tab control.
class FixedTabBar : public QTabBar {
 public:
  FixedTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), m_TabSize(tabSize) {}

 protected:
  QSize tabSizeHint(int) const override { return m_TabSize; }
  QSize minimumTabSizeHint(int) const override { return m_TabSize; }

 private:
  QSize m_TabSize;
};

class TabControl : public QTabWidget {
 public:
  TabControl(QSize tabSize, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedTabBar(tabSize, this));
  }
};

// A control standing on a tab page; its place counts from the tab control's corner.
template <typename W>
W* OnPage(QWidget* page, const QString& name, const QRect& rect) {
  W* w = Make<W>(page, name, rect);
  w->setProperty(kTabRect, rect);
  return w;
}

QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void SetBackground(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void SetBorder(QLabel* label) {
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
}

// The cells of the key page: row and column, title label index, key label (entry) index.
struct KeyCell {
  int row, column, title, key;
};
constexpr KeyCell kKeyCells[kVariantCount] = {
    {0, 0, 1, 0}, {0, 1, 5, 5}, {0, 2, 10, 10}, {0, 3, 14, 14},                  //
    {1, 0, 2, 1}, {1, 1, 6, 6}, {1, 3, 17, 15}, {1, 4, 19, 19},                  //
    {2, 0, 0, 2}, {2, 1, 7, 7}, {2, 2, 11, 11}, {2, 3, 15, 16},                  //
    {3, 0, 3, 3}, {3, 1, 8, 8}, {3, 2, 12, 12}, {3, 3, 18, 17}, {3, 4, 20, 20},  //
    {4, 0, 4, 4}, {4, 1, 9, 9}, {4, 2, 13, 13}, {4, 3, 16, 18},                  //
};
constexpr int kColumnLeft[] = {120, 1560, 3000, 4440, 5880};
constexpr int kRowTop[] = {600, 1080, 1560, 2040, 2520};

// The dialog is taller than it was drawn by the practice frame at the foot of the page その他:
// the tab control grows by this much and the two buttons move down with its bottom.
constexpr int kPracticeBand = 1620;

}  // namespace

void frmKeySetup::BuildControls() {
  setObjectName(QStringLiteral("frmKeySetup"));
  setWindowTitle(QStringLiteral("設定"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(MakeFont(kFontMincho, 11.25));
  setFixedSize(Px(7650), Px(4140 + kPracticeBand));

  const QFont buttonFont = MakeFont(kFontPGothic, 9);
  cmdOK = Make<QPushButton>(this, QStringLiteral("cmdOK"),
                            TwipsRect(4680, 3480 + kPracticeBand, 1215, 495));
  cmdOK->setText(QStringLiteral("設定"));
  cmdCancel = Make<QPushButton>(this, QStringLiteral("cmdCancel"),
                                TwipsRect(6120, 3480 + kPracticeBand, 1215, 495));
  cmdCancel->setText(QStringLiteral("キャンセル"));
  for (QPushButton* b : {cmdOK, cmdCancel}) {
    b->setFont(buttonFont);
    b->setAutoDefault(false);  // Enter acts on the control with the focus, nothing else
    b->setDefault(false);
  }

  const QRect tabRect = TwipsRect(120, 120, 7395, 3135 + kPracticeBand);
  // The records page makes a fourth tab in the same row.
  const int tabs = m_Records != nullptr ? 4 : 3;
  SSTab1 = new TabControl(QSize(tabRect.width() / tabs, Px(520)), this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->setGeometry(tabRect);
  const char* captions[] = {"キー設定", "その他", "バージョン"};
  QWidget* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QStringLiteral("SSTab1Page%1").arg(i));
    SetBackground(pages[i], palette().color(QPalette::Button));
    SSTab1->addTab(pages[i], QString::fromUtf8(captions[i]));
    pages[i]->setAccessibleName(QString::fromUtf8(captions[i]));
  }
  BuildKeyPage(pages[0]);
  BuildOtherPage(pages[1]);
  BuildVersionPage(pages[2]);
  if (m_Records != nullptr) {
    // The keys it shows are those of the games of the input mode the game is played in: a key
    // practised from the records window is played in that mode, the dialog being cancelled.
    auto* records = new RecordsPage(m_Records, nullptr, m_Setup.KanaInput());
    records->SetDailyGoal(m_Setup.DailyGoal());
    records->setObjectName(QStringLiteral("SSTab1PageRecords"));
    records->SetCourseOpener([this](QWidget* over) {
      ShowCourseMap(m_Records, m_Setup.KanaInput(), m_Setup.CourseTarget(), over);
    });
    SetBackground(records, palette().color(QPalette::Button));
    SSTab1->insertTab(2, records, QStringLiteral("記録"));
    records->setAccessibleName(QStringLiteral("記録"));
  }
  SSTab1->setAccessibleName(QStringLiteral("設定の項目"));
  if (auto* stack = SSTab1->findChild<QStackedWidget*>()) {
    stack->setAccessibleName(QStringLiteral("項目のページ"));
  }
  SSTab1->setCurrentIndex(0);
  SetTabOrder();
}

void frmKeySetup::BuildKeyPage(QWidget* page) {
  const QFont keyFont = MakeFont(kFontGothic, 12, true);
  for (const KeyCell& cell : kKeyCells) {
    const VariantEntry& entry = VariantTable()[static_cast<size_t>(cell.key)];
    const int left = kColumnLeft[cell.column];
    const int top = kRowTop[cell.row];

    auto* title =
        OnPage<QLabel>(page, Indexed("lblTitle", cell.title), TwipsRect(left, top, 615, 375));
    title->setText(QString::fromUtf8(entry.kana.data(), static_cast<qsizetype>(entry.kana.size())));
    title->setAlignment(Qt::AlignCenter);
    SetBorder(title);
    lblTitle[static_cast<size_t>(cell.title)] = title;

    auto* key =
        OnPage<ClickLabel>(page, Indexed("lblKey", cell.key), TwipsRect(left + 600, top, 735, 375));
    key->setText(
        QString::fromLatin1(entry.initial.data(), static_cast<qsizetype>(entry.initial.size())));
    key->setAlignment(Qt::AlignCenter);
    key->setFont(keyFont);
    SetBorder(key);
    SetBackground(key, QColor(255, 255, 128));
    key->setAccessibleDescription(QStringLiteral("スペースキーで次の綴りに変わります"));
    const int index = cell.key;
    connect(key, &ClickLabel::clicked, this, [this, index] { lblKey_Click(index); });
    lblKey[static_cast<size_t>(index)] = key;
  }
}

void frmKeySetup::BuildOtherPage(QWidget* page) {
  Label1 = OnPage<QLabel>(page, QStringLiteral("Label1"), TwipsRect(240, 720, 1455, 255));
  Label1->setText(QStringLiteral("残り時間(秒)"));
  txtZanTime =
      OnPage<QLineEdit>(page, QStringLiteral("txtZanTime"), TwipsRect(1800, 600, 855, 375));
  txtZanTime->setText(QStringLiteral("30"));
  txtZanTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtZanTime->setMaxLength(16);
  txtZanTime->setAccessibleName(Label1->text());
  connect(txtZanTime, &QLineEdit::textEdited, this,
          [this] { MarkInvalid(txtZanTime, false, kGameTimeHint); });

  auto* sound =
      OnPage<QGroupBox>(page, QStringLiteral("fraSound"), TwipsRect(240, 1140, 2415, 795));
  sound->setTitle(QStringLiteral("サウンド"));
  optSound[0] = Make<QRadioButton>(sound, Indexed("optSound", 0), TwipsRect(360, 360, 615, 255));
  optSound[0]->setText(QStringLiteral("ON"));
  optSound[1] = Make<QRadioButton>(sound, Indexed("optSound", 1), TwipsRect(1320, 360, 855, 255));
  optSound[1]->setText(QStringLiteral("OFF"));
  optSound[0]->setAccessibleName(QStringLiteral("オン"));
  optSound[1]->setAccessibleName(QStringLiteral("オフ"));

  // The switches of the game, one a row under the sound frame; as wide as the longest caption,
  // so the frames on the right stand further right.
  chkAnySpelling =
      OnPage<QCheckBox>(page, QStringLiteral("chkAnySpelling"), TwipsRect(240, 1980, 3330, 360));
  chkAnySpelling->setText(QStringLiteral("どの綴りでも入力できる"));
  chkWeakKeys =
      OnPage<QCheckBox>(page, QStringLiteral("chkWeakKeys"), TwipsRect(240, 2340, 3330, 360));
  chkWeakKeys->setText(QStringLiteral("苦手なキーを多めに練習する"));
  chkKanaInput =
      OnPage<QCheckBox>(page, QStringLiteral("chkKanaInput"), TwipsRect(240, 2700, 3330, 360));
  chkKanaInput->setText(QStringLiteral("かな入力で練習する"));
  chkKanaInput->setAccessibleName(chkKanaInput->text());
  chkKanaInput->setAccessibleDescription(
      QStringLiteral("キーに書かれたかなを、一つのキーで一文字ずつ入力します"));

  // The frame holds the player's own text and the course below the shipped levels; their
  // captions are longer than "Level n", and the frame has room for them.
  auto* level =
      OnPage<QGroupBox>(page, QStringLiteral("fraLevel"), TwipsRect(3600, 480, 1935, 2955));
  level->setTitle(QStringLiteral("難易度"));
  for (int i = 0; i < kLastLevel; ++i) {
    const int width = i + 1 > kLevelCount ? 1530 : 1335;
    QRadioButton* opt = Make<QRadioButton>(level, Indexed("optLevel", i),
                                           TwipsRect(360, 360 + 360 * i, width, 375));
    const QString caption = QString::fromStdString(LevelName(static_cast<int16_t>(i + 1)));
    opt->setText(caption);
    opt->setAccessibleName(i + 1 > kLevelCount ? caption : QStringLiteral("レベル%1").arg(i + 1));
    optLevel[static_cast<size_t>(i)] = opt;
  }
  cmdImport =
      OnPage<QPushButton>(page, QStringLiteral("cmdImport"), TwipsRect(5580, 2610, 1695, 375));
  cmdImport->setText(QStringLiteral("文章を取り込む..."));
  cmdImport->setAccessibleName(QStringLiteral("文章を取り込んで「自分の文章」にする"));
  cmdImport->setFont(MakeFont(kFontPGothic, 9));
  cmdImport->setAutoDefault(false);
  connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
  // Under the import button, in its font: how the pieces of the player's own text come.
  chkTextOrder =
      OnPage<QCheckBox>(page, QStringLiteral("chkTextOrder"), TwipsRect(5580, 3060, 1695, 360));
  chkTextOrder->setText(QStringLiteral("文章の順に出す"));
  chkTextOrder->setFont(MakeFont(kFontPGothic, 9));
  chkTextOrder->setAccessibleName(chkTextOrder->text());
  chkTextOrder->setAccessibleDescription(QStringLiteral(
      "「自分の文章」の文を、順不同でなく文章の順に出します。最後の次は最初に戻ります"));

  BuildPracticeFrame(page);

  auto* colors =
      OnPage<QGroupBox>(page, QStringLiteral("fraColor"), TwipsRect(5580, 480, 1695, 1215));
  colors->setTitle(QStringLiteral("文字色"));
  Label2 = Make<QLabel>(colors, QStringLiteral("Label2"), TwipsRect(240, 360, 855, 255));
  Label2->setText(QStringLiteral("前景色"));
  lblForeColor =
      Make<ClickLabel>(colors, QStringLiteral("lblForeColor"), TwipsRect(1080, 360, 495, 255));
  Label4 = Make<QLabel>(colors, QStringLiteral("Label4"), TwipsRect(240, 840, 735, 255));
  Label4->setText(QStringLiteral("背景色"));
  lblBackColor =
      Make<ClickLabel>(colors, QStringLiteral("lblBackColor"), TwipsRect(1080, 840, 495, 255));
  SetBorder(lblForeColor);
  SetBorder(lblBackColor);
  lblForeColor->setAccessibleName(Label2->text());
  lblBackColor->setAccessibleName(Label4->text());
  Label2->setBuddy(lblForeColor);
  Label4->setBuddy(lblBackColor);
  SetSwatch(lblForeColor, 0x000000);  // black
  SetSwatch(lblBackColor, 0x00FFFF);  // yellow
  connect(lblForeColor, &ClickLabel::clicked, this, [this] { ChooseColor(lblForeColor); });
  connect(lblBackColor, &ClickLabel::clicked, this, [this] { ChooseColor(lblBackColor); });
}

// The frame at the foot of the page その他: how the game guides and measures the practice. Two
// columns, two rows: check boxes above, numbers with their labels below.
void frmKeySetup::BuildPracticeFrame(QWidget* page) {
  auto* practice =
      OnPage<QGroupBox>(page, QStringLiteral("fraPractice"), TwipsRect(240, 3480, 7035, 1140));
  practice->setTitle(QStringLiteral("練習"));
  chkFingerGuide =
      Make<QCheckBox>(practice, QStringLiteral("chkFingerGuide"), TwipsRect(240, 300, 3240, 360));
  chkFingerGuide->setText(QStringLiteral("指の色分けを表示する"));
  // Ticked or unticked by the player, by mouse or keyboard: the choice is stored on 設定.
  connect(chkFingerGuide, &QCheckBox::clicked, this, [this] {
    m_Draft.fingerGuideChosen = true;
    chkFingerGuide->setTristate(false);
    chkFingerGuide->setToolTip(QString());
    chkFingerGuide->setAccessibleDescription(QString());
  });
  chkPaceMarker =
      Make<QCheckBox>(practice, QStringLiteral("chkPaceMarker"), TwipsRect(3600, 300, 3240, 360));
  chkPaceMarker->setText(QStringLiteral("自己ベストと比べる"));

  lblCourseTarget =
      Make<QLabel>(practice, QStringLiteral("lblCourseTarget"), TwipsRect(240, 720, 2280, 255));
  lblCourseTarget->setText(QStringLiteral("コースの目標(打/分)"));
  txtCourseTarget =
      Make<QLineEdit>(practice, QStringLiteral("txtCourseTarget"), TwipsRect(2580, 660, 735, 375));
  lblDailyGoal =
      Make<QLabel>(practice, QStringLiteral("lblDailyGoal"), TwipsRect(3600, 720, 1815, 255));
  lblDailyGoal->setText(QStringLiteral("1日の目標(分)"));
  txtDailyGoal =
      Make<QLineEdit>(practice, QStringLiteral("txtDailyGoal"), TwipsRect(5460, 660, 735, 375));
  for (auto [label, box] :
       {std::pair{lblCourseTarget, txtCourseTarget}, {lblDailyGoal, txtDailyGoal}}) {
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaxLength(16);
    box->setAccessibleName(label->text());
    label->setBuddy(box);
  }
  connect(txtCourseTarget, &QLineEdit::textEdited, this,
          [this] { MarkInvalid(txtCourseTarget, false, kCourseTargetHint); });
  connect(txtDailyGoal, &QLineEdit::textEdited, this,
          [this] { MarkInvalid(txtDailyGoal, false, kDailyGoalHint); });
}

void frmKeySetup::BuildVersionPage(QWidget* page) {
  lblVer = OnPage<QLabel>(page, QStringLiteral("lblVer"), TwipsRect(1320, 840, 4575, 855));
  lblVer->setText(QStringLiteral("Orvanta Ver"));
  lblVer->setFont(MakeFont(kFontSerif, 24));
  lblVer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Its text, with the version, is its name once loading has appended the version.

  Label3 = OnPage<QLabel>(page, QStringLiteral("Label3"), TwipsRect(2520, 2520, 2895, 375));
  Label3->setText(QStringLiteral("Copyright (C)"));
  Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label3->setAccessibleName(QStringLiteral("著作権表示: ") + Label3->text());

  lblQuenby =
      OnPage<ClickLabel>(page, QStringLiteral("lblQuenby"), TwipsRect(5640, 2520, 1095, 255));
  lblQuenby->setText(QStringLiteral("Quenby"));
  QFont linkFont = font();
  linkFont.setUnderline(true);
  lblQuenby->setFont(linkFont);
  QPalette p = lblQuenby->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  lblQuenby->setPalette(p);
  lblQuenby->setCursor(Qt::PointingHandCursor);
  lblQuenby->setToolTip(QString::fromLatin1(kMakerUrl));
  SetAccessibleRole(lblQuenby, QAccessible::Link);
  lblQuenby->setAccessibleName(QStringLiteral("作者のウェブページ: Quenby"));
  connect(lblQuenby, &ClickLabel::clicked, this, [this] { lblQuenby_Click(); });

  Image1 = OnPage<QLabel>(page, QStringLiteral("Image1"), TwipsRect(600, 900, 480, 480));
  Image1->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
  Image1->setAccessibleName(QStringLiteral("Orvanta のアイコン"));
}

void frmKeySetup::SetTabOrder() {
  std::vector<QWidget*> order = {cmdOK, cmdCancel, SSTab1, txtZanTime};
  order.insert(order.end(), optLevel.begin(), optLevel.end());
  order.insert(order.end(),
               {cmdImport, chkTextOrder, optSound[0], optSound[1], chkAnySpelling, chkWeakKeys,
                chkKanaInput, chkFingerGuide, chkPaceMarker, txtCourseTarget, txtDailyGoal});
  // The controls that work by a click follow, page by page in reading order: the key labels
  // row by row, the two colour swatches, the maker's link.
  for (const KeyCell& cell : kKeyCells) order.push_back(lblKey[static_cast<size_t>(cell.key)]);
  order.insert(order.end(), {lblForeColor, lblBackColor, lblQuenby});
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmKeySetup::PlacePageControls() {
  // All pages share the page area of the tab control, whichever one is shown.
  for (int i = 0; i < SSTab1->count(); ++i) {
    QWidget* page = SSTab1->widget(i);
    const QPoint corner = page->parentWidget()->mapTo(SSTab1, QPoint(0, 0));
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QVariant rect = child->property(kTabRect);
      if (rect.isValid()) child->setGeometry(rect.toRect().translated(-corner));
    }
  }
}

}  // namespace orvanta
