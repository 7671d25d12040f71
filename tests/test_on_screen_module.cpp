// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen module both ways: LEDs switched by a click, the keys or assistive technology, the
// value read out, the large window.
#include "form_fixture.h"
#include "led_strip.h"
#include "led_window.h"
#include "value_readout.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class OnScreenModuleTest : public QObject {
    Q_OBJECT
private slots:
    void clickSwitchesOneBit_data();
    void clickSwitchesOneBit();
    void clicksDroppedDuringSequences_data();
    void clicksDroppedDuringSequences();
    void largeWindowFollowsEveryWrite();
    void largeWindowFullScreenAndClosing();
    void keyboardRoute();
    void accessibilityRoute_data();
    void accessibilityRoute();
    void readoutText_data();
    void readoutText();
    void readoutShownOnRequestHiddenInGame();
    void choiceKeptForTheNextStart_data();
    void choiceKeptForTheNextStart();
    void ledsShowEveryByte();
    void ledsOnScreenFollowTheByte();
};

namespace {

// The large window, when one is open.
LedWindow* shownLargeWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* large = qobject_cast<LedWindow*>(window); large && large->isVisible())
            return large;
    }
    return nullptr;
}

// The large window of the fixture's program, opened with its button.
LedWindow* openLargeWindow(FormFixture& f)
{
    f.click(f.ui().grandEcran);
    LedWindow* large = shownLargeWindow();
    if (!large)
        qFatal("the large window did not open");
    return large;
}

void clickLed(LedStrip* strip, int bit)
{
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->slotArea(bit).center());
}

QAccessibleInterface* accessibleLed(LedStrip* strip, int bit)
{
    return QAccessible::queryAccessibleInterface(strip)->child(7 - bit);
}

// Sets the LEDs as an activity would, and forgets that write.
void showByte(FormFixture& f, int value)
{
    f.module.writeByte(std::uint8_t(value));
    f.port->writes.clear();
}

} // namespace

// A click that switches another bit, writes a byte built from something else than the LEDs shown, or
// behaves otherwise in the large window.
void OnScreenModuleTest::clickSwitchesOneBit_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("inLargeWindow");
    for (const bool large : {false, true}) {
        const char* where = large ? "large window" : "strip";
        QTest::addRow("%s, all off", where) << 0 << large;
        QTest::addRow("%s, all on", where) << 255 << large;
        QTest::addRow("%s, 165", where) << 0b10100101 << large;
        QTest::addRow("%s, 'A'", where) << 65 << large;
    }
}

void OnScreenModuleTest::clickSwitchesOneBit()
{
    QFETCH(int, shown);
    QFETCH(bool, inLargeWindow);
    FormFixture f;
    LedStrip* strip = inLargeWindow ? openLargeWindow(f)->leds() : f.leds();
    for (int bit = 0; bit < 8; ++bit) {
        showByte(f, shown);
        clickLed(strip, bit);
        QCOMPARE(f.port->bytes(), QList<int>{shown ^ (1 << bit)});
        QCOMPARE(f.leds()->value(), shown ^ (1 << bit));
    }
}

// An LED switched in the middle of a sequence, by any of its routes, or the large window opened then.
void OnScreenModuleTest::clicksDroppedDuringSequences_data()
{
    QTest::addColumn<FormControls>("setUp");
    QTest::addColumn<FormControl>("start");
    QTest::newRow("link test") << FormControls{} << FormControl(&Form1Controls::Test);
    QTest::newRow("count") << FormControls{&Form1Controls::Command2} << FormControl(&Form1Controls::Command7);
    QTest::newRow("chaser") << FormControls{&Form1Controls::Command3} << FormControl(&Form1Controls::Command9);
    QTest::newRow("letter hold") << FormControls{&Form1Controls::Command5, &Form1Controls::Command11}
                                 << FormControl(&Form1Controls::Command12);
}

void OnScreenModuleTest::clicksDroppedDuringSequences()
{
    QFETCH(FormControls, setUp);
    QFETCH(FormControl, start);
    const auto run = [&](FormFixture& f) {
        f.ui().Text2->setText("3");
        f.nextWord("INCA");
        f.clickInTurn(setUp);
        f.click(start);
    };
    FormFixture alone;
    run(alone);

    FormFixture f;
    LedStrip* large = openLargeWindow(f)->leds();
    large->window()->close();
    QApplication::setActiveWindow(&f.form); // where F11 would open the large window
    QVERIFY(f.form.isActiveWindow());
    LedStrip* strip = f.leds();
    int holds = 0;
    f.clock.duringHold = [&] {
        ++holds;
        clickLed(strip, 3);
        clickLed(large, 4);
        QTest::keyClick(strip, Qt::Key_Space);
        accessibleLed(strip, 5)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        accessibleLed(large, 6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::keyClick(&f.form, Qt::Key_F11);
        f.click(f.ui().grandEcran);
    };
    run(f);
    QVERIFY(holds > 0);
    QCOMPARE(f.port->writes, alone.port->writes);
    QVERIFY(shownLargeWindow()); // the large window is at hand at any time
    f.clock.duringHold = nullptr;
    clickLed(strip, 3); // and the LEDs answer again afterwards
    QCOMPARE(f.port->bytes().last(), alone.port->bytes().last() ^ 8);
}

// A large window that lags behind the port, even in the middle of a hold, or that starts dark.
void OnScreenModuleTest::largeWindowFollowsEveryWrite()
{
    FormFixture f;
    f.module.writeByte(42);
    LedWindow* window = openLargeWindow(f);
    QCOMPARE(window->windowTitle(), QStringLiteral("Voyants — VOYANTIX"));
    QCOMPARE(window->leds()->value(), 42);
    QList<int> duringHold;
    f.clock.duringHold = [&] { duringHold.append(window->leds()->value()); };
    f.click(f.ui().Command3);
    f.click(f.ui().Command9);
    QList<int> chaser;
    for (int pass = 0; pass < 5; ++pass) {
        for (int bit = 0; bit < 8; ++bit)
            chaser.append(1 << bit);
    }
    QCOMPARE(duringHold, chaser);
    QCOMPARE(window->leds()->value(), 0);
    window->close();
    f.module.writeByte(7);
    QCOMPARE(openLargeWindow(f)->leds()->value(), 7); // in step again when it opens once more
}

// A large window that cannot leave full screen, changes the main window on closing, or outlives "FIN".
void OnScreenModuleTest::largeWindowFullScreenAndClosing()
{
    FormFixture f;
    f.click(f.ui().Command1);
    const QList<QWidget*> before = f.panelControls();
    LedWindow* window = openLargeWindow(f);
    QTest::keyClick(window->leds(), Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    QTest::keyClick(window->leds(), Qt::Key_Escape);
    QVERIFY(!window->isFullScreen());
    window->close();
    COMPARE_CONTROLS(f.panelControls(), before);
    QVERIFY(f.form.isVisible());
    QVERIFY(f.port->writes.isEmpty());
    openLargeWindow(f);
    f.click(f.ui().Fin);
    QCOMPARE(f.endRequests, 1);
}

// LEDs that a pupil without a mouse cannot reach, move between or switch, or that take the focus at a click.
void OnScreenModuleTest::keyboardRoute()
{
    FormFixture f;
    QVERIFY(f.activate());
    clickLed(f.leds(), 7);
    QCOMPARE(focused(), f.ui().Fin); // a click leaves the focus where the pupil had it
    showByte(f, 0);
    pressTab(7);
    QCOMPARE(focused(), f.ui().voyants);
    press(Qt::Key_Space); // the keys start at the left, on 128
    for (int step = 0; step < 9; ++step)
        press(Qt::Key_Right); // and stop at the right, on 1
    press(Qt::Key_Space);
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    QCOMPARE(f.port->bytes(), (QList<int>{128, 129, 131, 129}));
    press(Qt::Key_F11);
    LedWindow* large = shownLargeWindow();
    QVERIFY(large);
    QApplication::setActiveWindow(large);
    QVERIFY(QTest::qWaitForWindowActive(large));
    QCOMPARE(focused(), large->leds());
    press(Qt::Key_Home);
    press(Qt::Key_Space);
    QCOMPARE(f.port->bytes().last(), 1);
}

// An LED that a screen reader cannot tell apart, reads in a stale state, or cannot switch.
void OnScreenModuleTest::accessibilityRoute_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("64 lit by toggle") << 0 << 6 << QAccessibleActionInterface::toggleAction() << "64, éteint"
                                      << "64, allumé";
    QTest::newRow("64 put out by press") << 255 << 6 << QAccessibleActionInterface::pressAction() << "64, allumé"
                                         << "64, éteint";
    QTest::newRow("1 lit by press") << 64 << 0 << QAccessibleActionInterface::pressAction() << "1, éteint"
                                    << "1, allumé";
    QTest::newRow("128 put out by toggle") << 128 << 7 << QAccessibleActionInterface::toggleAction() << "128, allumé"
                                           << "128, éteint";
}

void OnScreenModuleTest::accessibilityRoute()
{
    QFETCH(int, shown);
    QFETCH(int, bit);
    QFETCH(QString, action);
    QFETCH(QString, before);
    QFETCH(QString, after);
    FormFixture f;
    showByte(f, shown);
    LedStrip* strip = f.leds();
    QCOMPARE(QAccessible::queryAccessibleInterface(strip)->childCount(), 8);
    QAccessibleInterface* led = accessibleLed(strip, bit);
    QCOMPARE(led->role(), QAccessible::CheckBox);
    QVERIFY(led->state().checkable);
    QCOMPARE(led->text(QAccessible::Name), before);
    QVERIFY(led->actionInterface()->actionNames().contains(action));
    led->actionInterface()->doAction(action);
    QCOMPARE(f.port->bytes(), QList<int>{shown ^ (1 << bit)});
    QCOMPARE(led->text(QAccessible::Name), after);
    QCOMPARE(bool(led->state().checked), bool((shown ^ (1 << bit)) & (1 << bit)));
    QCOMPARE(QAccessible::queryAccessibleInterface(strip)->indexOfChild(led), 7 - bit);
}

// A readout that shows a wrong character, a character for a control code, none where Windows-1252 has one, or a
// blank « » where the character shows nothing.
void OnScreenModuleTest::readoutText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("escape") << 27 << "27";
    QTest::newRow("delete") << 127 << "127";
    QTest::newRow("unused 129") << 129 << "129";
    QTest::newRow("A") << 65 << "65 « A »";
    QTest::newRow("é") << 233 << "233 « é »";
    QTest::newRow("euro") << 128 << "128 « € »";
    QTest::newRow("Ÿ") << 159 << "159 « Ÿ »";
    QTest::newRow("space") << 32 << "32 « espace »";
    QTest::newRow("no-break space") << 160 << "160 « espace insécable »";
    QTest::newRow("soft hyphen") << 173 << "173 « trait d'union conditionnel »";
}

void OnScreenModuleTest::readoutText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(valueReadout(std::uint8_t(value)), text);
}

// A readout shown before it is asked for, that lags behind the LEDs, or that gives the game's letter away.
void OnScreenModuleTest::readoutShownOnRequestHiddenInGame()
{
    FormFixture f;
    auto* readout = f.ui().valeur;
    auto* choice = f.ui().afficherValeur;
    QCOMPARE(choice->text(), QStringLiteral("Afficher la valeur"));
    QVERIFY(!choice->isChecked());
    QVERIFY(!readout->isVisible());
    choice->click();
    QVERIFY(readout->isVisible());
    clickLed(f.leds(), 0);
    QCOMPARE(readout->text(), QStringLiteral("1"));
    f.click(f.ui().Command5);
    QVERIFY(readout->isVisible()); // nothing to give away before the draw
    f.nextWord("INCA");
    f.click(f.ui().Command11);
    bool shownDuringLetter = true;
    f.clock.duringHold = [&] { shownDuringLetter = readout->isVisible(); };
    f.clickInTurn({f.ui().Command12, f.ui().Command13, f.ui().Command14, f.ui().Command15});
    QVERIFY(!shownDuringLetter);
    QVERIFY(!readout->isVisible());
    f.ui().Text5->setText("INCA");
    bool shownWithResult = false;
    QVERIFY(answerMessageBox([&] { f.click(f.ui().Command16); },
                             [&](QMessageBox& box) {
                                 shownWithResult = readout->isVisible();
                                 box.accept();
                             }));
    QVERIFY(shownWithResult);
    QCOMPARE(readout->text(), QStringLiteral("0"));
}

// The teacher's choice lost between starts, or a damaged settings file that breaks the start.
void OnScreenModuleTest::choiceKeptForTheNextStart_data()
{
    QTest::addColumn<QByteArray>("fileBefore"); // empty: no file
    QTest::addColumn<int>("clicks");            // on the box, in the first window
    QTest::addColumn<bool>("checkedAtNextStart");
    QTest::newRow("first start") << QByteArray() << 0 << false;
    QTest::newRow("shown") << QByteArray() << 1 << true;
    QTest::newRow("shown, then not") << QByteArray() << 2 << false;
    QTest::newRow("damaged") << QByteArray("\x00\xff[voy\n=\x01", 10) << 0 << false;
    QTest::newRow("strange value") << QByteArray("[voyants]\nafficherValeur=banane\n") << 0 << false;
    QTest::newRow("damaged, then shown") << QByteArray("\xfe\xfe[[[") << 1 << true;
}

void OnScreenModuleTest::choiceKeptForTheNextStart()
{
    QFETCH(QByteArray, fileBefore);
    QFETCH(int, clicks);
    QFETCH(bool, checkedAtNextStart);
    QTemporaryDir folder;
    const QString file = folder.filePath("voyantix.conf");
    if (!fileBefore.isEmpty()) {
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(fileBefore);
    }
    {
        FormFixture first(file);
        QVERIFY(!first.ui().afficherValeur->isChecked());
        for (int click = 0; click < clicks; ++click)
            first.ui().afficherValeur->click();
    }
    FormFixture next(file);
    QCOMPARE(next.ui().afficherValeur->isChecked(), checkedAtNextStart);
    QCOMPARE(next.ui().valeur->isVisible(), checkedAtNextStart);
}

// The on-screen LEDs lagging behind the port, even in the middle of a hold.
void OnScreenModuleTest::ledsShowEveryByte()
{
    FormFixture f;
    auto* leds = f.leds();
    QCOMPARE(leds->value(), 0);
    QList<int> duringHold;
    f.clock.duringHold = [&] { duringHold.append(leds->value()); };
    f.click(f.ui().Test);
    QCOMPARE(duringHold, QList<int>{255});
    QCOMPARE(leds->value(), 0);
    QCOMPARE(leds->accessibleDescription(), QStringLiteral("0 0 0 0 0 0 0 0, 0"));
}

// An LED left as it was on screen after its bit changed: the strip repaints only what changes.
void OnScreenModuleTest::ledsOnScreenFollowTheByte()
{
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    auto* leds = f.leds();
    const auto litOnScreen = [&](int bit) {
        // What the screen shows: the window's painted image, not a fresh rendering of it.
        const QImage screen = f.form.screen()->grabWindow(f.form.winId()).toImage();
        const qreal slot = leds->width() / 8.0;
        const QPoint centre = leds->mapTo(&f.form, QPoint(int(slot * (7 - bit) + slot / 2), leds->height() / 4));
        return screen.pixelColor(centre * screen.devicePixelRatio()).red() > 200;
    };
    for (const int value : {0b10100101, 0b01011010, 0b01011011, 0}) {
        f.module.writeByte(std::uint8_t(value));
        for (int bit = 0; bit < 8; ++bit)
            QTRY_COMPARE(litOnScreen(bit), bool(value & (1 << bit)));
    }
}

QTEST_MAIN(OnScreenModuleTest)
#include "test_on_screen_module.moc"
