// The warnings about the player's files and the fonts: each names what is wrong and says what
// the player can do about it.
#include "window/start_warnings.h"

#include <QtTest>

#include "window/settings_warning.h"

using namespace orvanta;

class StartWarningsTest : public QObject {
  Q_OBJECT

 private slots:
  // What is named, and the first words of the advice.
  void eachWarningNamesItsCauseAndWhatToDo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("advice");
    const std::string ini = "/home/p/.config/orvanta/Mirelda.ini";
    QTest::newRow("settings not read")
        << SettingsReadWarningText(ini, ini + ": ファイルを読めません (Is a directory)")
        << QStringList{QString::fromStdString(ini) + "\n(ファイルを読めません (Is a directory))"}
        << "ファイルを直すか、名前を変えてから起動し直してください";
    QTest::newRow("settings not written")
        << SettingsWriteWarningText(ini, "No space left on device")
        << QStringList{QString::fromStdString(ini), "(No space left on device)"}
        << "書き込めるか、ディスクに空きがあるか確かめてください";
    PreparedPlaces places;
    places.problems = {"/home/p/.local/share/orvanta (Permission denied)"};
    places.shippedWords = true;
    places.settingsNotKept = true;
    QTest::newRow("no folders of the player's")
        << FilePlacesWarningText(places, "/usr/share/orvanta")
        << QStringList{"/home/p/.local/share/orvanta (Permission denied)",
                       "配布されたものを読み取り専用で使います。\n/usr/share/orvanta",
                       "設定とハイスコアは保存されません"}
        << "ホームフォルダーに書き込めるか";
    QTest::newRow("no Japanese fonts")
        << FontWarningText({"fonts-ipafont-gothic", "fonts-ipafont-mincho"})
        << QStringList{"日本語のフォントが見つかりません"}
        << "次のパッケージを入れてから起動し直してください。\n"
           "sudo apt install fonts-ipafont-gothic fonts-ipafont-mincho";
  }
  void eachWarningNamesItsCauseAndWhatToDo() {
    QFETCH(QString, text);
    QFETCH(QStringList, named);
    QFETCH(QString, advice);
    for (const QString& n : named) QVERIFY2(text.contains(n), qPrintable(text));
    QVERIFY2(text.contains(advice), qPrintable(text));
    // The path stands on a line of its own once; the reason does not repeat it.
    QVERIFY2(text.count("Mirelda.ini") <= 1, qPrintable(text));
  }
};

QTEST_MAIN(StartWarningsTest)
#include "start_warnings_test.moc"
