// What a key event tells of Caps Lock, from the native modifier state where the platform
// carries it and from the letters typed elsewhere.
#include "window/caps_lock.h"

#include <QtTest>

using namespace orvanta;

// Lets a column of the test table hold the optional: addColumn and QFETCH need a type known to the
// meta-type system.
Q_DECLARE_METATYPE(std::optional<bool>)

class CapsLockTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds this by its _data name, runs it first, and then runs whatAKeyTells once for each
  // row.
  void whatAKeyTells_data() {
    QTest::addColumn<bool>("native");
    QTest::addColumn<uint>("modifiers");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<uint>("typed");
    QTest::addColumn<int>("capsLockKey");
    QTest::addColumn<std::optional<bool>>("on");
    // The key's part goes through the table as an int and is cast back in whatAKeyTells.
    const int none = static_cast<int>(CapsLockKey::None);
    const int pressed = static_cast<int>(CapsLockKey::Pressed);
    const int released = static_cast<int>(CapsLockKey::Released);
    const std::optional<bool> unknown;
    // X11 and Wayland: the Lock bit of the state before the event.
    QTest::newRow("letter, locked")
        << true << 0x2u << false << uint('N') << none << std::optional(true);
    QTest::newRow("letter, unlocked")
        << true << 0x0u << false << uint('n') << none << std::optional(false);
    // 0x1 | 0x10 is 0x11, which has no bit in common with kNativeLockMask, 0x2: other modifiers do
    // not count as the lock.
    QTest::newRow("Shift and Num Lock, no Lock")
        << true << (0x1u | 0x10u) << true << uint('N') << none << std::optional(false);
    QTest::newRow("a key that types nothing")
        << true << 0x2u << false << 0u << none << std::optional(true);
    // 0x0 is the state before the press, so the answer is turned round to on.
    QTest::newRow("Caps Lock pressed, switching on")
        << true << 0x0u << false << 0u << pressed << std::optional(true);
    QTest::newRow("Caps Lock pressed, switching off")
        << true << 0x2u << false << 0u << pressed << std::optional(false);
    // The Lock bit is still set here, yet the release must give no answer.
    QTest::newRow("Caps Lock released") << true << 0x2u << false << 0u << released << unknown;
    // Elsewhere: only letters tell.
    QTest::newRow("capital without Shift")
        << false << 0u << false << uint('N') << none << std::optional(true);
    QTest::newRow("small letter with Shift")
        << false << 0u << true << uint('n') << none << std::optional(true);
    QTest::newRow("capital with Shift")
        << false << 0u << true << uint('N') << none << std::optional(false);
    QTest::newRow("small letter") << false << 0u << false << uint('n') << none
                                  << std::optional(false);
    QTest::newRow("a digit") << false << 0u << false << uint('1') << none << unknown;
    // A capital letter, but outside A to Z, so it is not compared with Shift.
    QTest::newRow("a letter beyond ASCII") << false << 0u << false << uint(U'Ä') << none << unknown;
    // The Lock bit and the press count only with the native state; with no letter typed, nothing
    // is left to tell.
    QTest::newRow("the native state ignored") << false << 0x2u << false << 0u << pressed << unknown;
  }

  void whatAKeyTells() {
    QFETCH(bool, native);
    QFETCH(uint, modifiers);
    QFETCH(bool, shift);
    QFETCH(uint, typed);
    QFETCH(int, capsLockKey);
    QFETCH(std::optional<bool>, on);
    QCOMPARE(CapsLockOf({native, modifiers, shift, char32_t(typed),
                         static_cast<CapsLockKey>(capsLockKey)}),
             on);
  }

  void theNativeStateIsReadOnX11AndWayland() {
    QVERIFY(PlatformCarriesLockState(u"xcb"));
    QVERIFY(PlatformCarriesLockState(u"wayland"));
    // Matched by its start, where xcb must match in full.
    QVERIFY(PlatformCarriesLockState(u"wayland-egl"));
    QVERIFY(!PlatformCarriesLockState(u"offscreen"));
    QVERIFY(!PlatformCarriesLockState(u"windows"));
  }
};

// No GUI application is needed: the tests call the two free functions and make no CapsLockWatch.
QTEST_GUILESS_MAIN(CapsLockTest)
#include "caps_lock_test.moc"
