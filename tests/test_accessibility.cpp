// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a pupil with a screen reader or without a mouse meets it: names, the LEDs' state, keys only.
#include "announcer.h"
#include "form_fixture.h"
#include "layout_table.h"
#include "led_strip.h"
#include "led_window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QtTest>

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void everyControlIsNamed();
    void ledsTellTheirState();
    void codesAreRead();
    void readingsWhereOrcaReadsThem();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void gameSaysOnlyTheBits();
    void countingWithKeysOnly_data();
    void countingWithKeysOnly();
    void gameWithKeysOnly();
    void rulesReadLineByLine();
    void caretStaysOnTheRulesLines_data();
    void caretStaysOnTheRulesLines();
};

namespace {

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString shownText(QWidget* widget)
{
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// What Orca last said of the LEDs or the codes: the notification it speaks as it shows.
QString lastAnnounced(const FormFixture& f)
{
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(f.form.findChild<Announcer*>());
    if (notification->role() != QAccessible::Notification)
        return QStringLiteral("no notification");
    return notification->text(QAccessible::Name) + QStringLiteral(": ") + notification->text(QAccessible::Description);
}

} // namespace

// A screen reader reading a text box's contents, or nothing, where the pupil needs to hear what it is for.
// clang-format off
void AccessibilityTest::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("mode button") << "Command2" << "Comptage";
    QTest::newRow("link test") << "Test" << "Test de la liaison";
    QTest::newRow("option") << "Option1" << "1 s";
    QTest::newRow("instruction") << "Label2" << "Entrer un nombre entier compris entre 0 et 255 :";
    QTest::newRow("number") << "Text1" << "Nombre à afficher";
    QTest::newRow("count") << "Text2" << "N, dernier nombre du comptage";
    QTest::newRow("first name") << "Text3" << "Prénom";
    QTest::newRow("codes") << "Label6" << "Codes des caractères";
    QTest::newRow("rules") << "Text4" << "Règles du jeu";
    QTest::newRow("word") << "Text5" << "Votre mot";
    QTest::newRow("leds") << "voyants" << "Voyants";
}
// clang-format on

void AccessibilityTest::names()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    FormFixture f;
    QCOMPARE(accessibleName(f.control(control)), name);
}

// A control added to the window that a screen reader can only call "button" or "text".
void AccessibilityTest::everyControlIsNamed()
{
    FormFixture f;
    for (QWidget* widget : f.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!accessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
}

// LEDs that assistive technology cannot read, or reads stale after a write.
void AccessibilityTest::ledsTellTheirState()
{
    FormFixture f;
    auto* leds = f.leds();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(leds);
    QCOMPARE(reader->role(), QAccessible::StaticText);
    QStringList readDuringHold;
    f.clock.duringHold = [&] { readDuringHold.append(reader->text(QAccessible::Value)); };
    f.click("Test");
    QCOMPARE(readDuringHold, QStringList{"11111111, 255"});
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("00000000, 0"));
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("00000000, 0"));
}

// Codes shown on screen that a screen reader, hearing the box's purpose, never reaches.
void AccessibilityTest::codesAreRead()
{
    FormFixture f;
    f.click("Command4");
    f.control<QLineEdit>("Text3")->setText(QStringLiteral("Léa"));
    f.click("Command8");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(f.control("Label6"));
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral(" 76 233 97"));
    f.control<QLineEdit>("Text3")->setText(QStringLiteral("Léo"));
    QCOMPARE(reader->text(QAccessible::Description), QString());
}

// LEDs and codes that Orca, which reads a label by its text or its name, reads without their reading.
void AccessibilityTest::readingsWhereOrcaReadsThem()
{
    FormFixture f;
    QCOMPARE(shownText(f.leds()), QStringLiteral("Voyants : 00000000, 0"));
    f.module.writeByte(12);
    QCOMPARE(shownText(f.leds()), QStringLiteral("Voyants : 00001100, 12"));
    f.click("Command4");
    f.control<QLineEdit>("Text3")->setText(QStringLiteral("Léa"));
    f.click("Command8");
    QCOMPARE(accessibleName(f.control("Label6")), QStringLiteral("Codes des caractères : 76 233 97"));
    f.control<QLineEdit>("Text3")->setText(QStringLiteral("Léo"));
    QCOMPARE(accessibleName(f.control("Label6")), QStringLiteral("Codes des caractères"));
}

// LEDs or codes that change while the focus is on a button, of which a screen reader then says nothing.
void AccessibilityTest::changesAreAnnounced_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("saidDuringHolds");
    QTest::addColumn<QString>("saidLast");
    QTest::newRow("link test") << QStringList{"Test"} << QStringList{"Voyants: 11111111, 255"}
                               << "Voyants: 00000000, 0";
    QTest::newRow("count of 2") << QStringList{"Command2", "Command7"}
                                << QStringList{"Voyants: 00000001, 1", "Voyants: 00000010, 2"}
                                << "Voyants: 00000010, 2";
    QTest::newRow("codes") << QStringList{"Command4", "Command8"} << QStringList{} << "Codes des caractères: 76 233 97";
}

void AccessibilityTest::changesAreAnnounced()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, saidDuringHolds);
    QFETCH(QString, saidLast);
    FormFixture f;
    f.control<QLineEdit>("Text2")->setText(QStringLiteral("2"));
    f.control<QLineEdit>("Text3")->setText(QStringLiteral("Léa"));
    QStringList said;
    f.clock.duringHold = [&] { said.append(lastAnnounced(f)); };
    f.clickInTurn(clicks);
    QCOMPARE(said, saidDuringHolds);
    QCOMPARE(lastAnnounced(f), saidLast);
}

// A word game whose answer a screen reader gives away by saying the code of each letter as a number.
void AccessibilityTest::gameSaysOnlyTheBits()
{
    FormFixture f;
    f.click("grandEcran"); // the large window for the class is read the same way
    LedStrip* large = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* ledWindow = qobject_cast<LedWindow*>(window))
            large = ledWindow->leds();
    }
    QVERIFY(large);
    f.clickInTurn({"Command5", "Command11"});
    const int code = f.form.game().solution().at(0).unicode();
    const QString bits = QStringLiteral("%1").arg(code, 8, 2, QLatin1Char('0'));
    QStringList readDuringHold;
    f.clock.duringHold = [&] { readDuringHold << shownText(f.leds()) << lastAnnounced(f) << shownText(large); };
    f.click("Command12");
    QCOMPARE(readDuringHold, (QStringList{"Voyants : " + bits, "Voyants: " + bits, "Voyants : " + bits}));
    QCOMPARE(lastAnnounced(f), QStringLiteral("Voyants: 00000000"));
    f.clickInTurn({"Command13", "Command14", "Command15"});
    f.control<QLineEdit>("Text5")->setText(QStringLiteral("abcd"));
    QVERIFY(answerMessageBox([&] { f.click("Command16"); }, [](QMessageBox& box) { box.accept(); }));
    QCOMPARE(shownText(f.leds()), QStringLiteral("Voyants : 00000000, 0")); // the number again after the game
}

// A count that cannot be set up or started without the mouse.
void AccessibilityTest::countingWithKeysOnly_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void AccessibilityTest::countingWithKeysOnly()
{
    QFETCH(int, pressKey);
    FormFixture f;
    QVERIFY(f.activate());
    pressTab(3);
    QCOMPARE(focusedName(), QStringLiteral("Command2"));
    press(pressKey);
    pressTab(4);
    QCOMPARE(focusedName(), QStringLiteral("Text2"));
    QTest::keyClicks(QApplication::focusWidget(), "3"); // Tab selected "10", so typing replaces it
    pressTab(2);
    QCOMPARE(focusedName(), QStringLiteral("Option1"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QVERIFY(f.option(2)->isChecked());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("Command7"));
    press(pressKey);
    QCOMPARE(f.port->writes, (Writes{{0, 1}, {100, 2}, {200, 3}}));
}

// A letter button that throws the focus back to "FIN", where the next Space ends the program.
void AccessibilityTest::gameWithKeysOnly()
{
    FormFixture f;
    QVERIFY(f.activate());
    pressTab(6);
    QCOMPARE(focusedName(), QStringLiteral("Command5"));
    press(Qt::Key_Space);
    QCOMPARE(focusedName(), QStringLiteral("Command10"));
    pressTab(1);
    press(Qt::Key_Space);
    pressTab(1);
    QStringList walked;
    for (int letter = 0; letter < 4; ++letter) {
        walked.append(focusedName());
        press(Qt::Key_Space);
    }
    QCOMPARE(walked, (QStringList{"Command12", "Command13", "Command14", "Command15"}));
    QCOMPARE(focusedName(), QStringLiteral("Text5"));
    QTest::keyClicks(QApplication::focusWidget(), f.form.game().solution().toLower());
    pressTab(1);
    QString verdict;
    answerMessageBox([] { press(Qt::Key_Space); },
                     [&](QMessageBox& box) {
                         verdict = box.text();
                         QTest::keyClick(&box, Qt::Key_Return);
                     });
    QCOMPARE(verdict, QStringLiteral("Bravo !"));
    QList<int> shown;
    for (QChar letter : f.form.game().solution())
        shown << letter.unicode() << 0;
    QCOMPARE(f.port->bytes(), shown);
    QCOMPARE(f.endRequests, 0);
}

// Rules that a keyboard user reaches with Tab but cannot move through, so a screen reader reads them in one block.
void AccessibilityTest::rulesReadLineByLine()
{
    FormFixture f;
    QVERIFY(f.activate());
    f.click("Command5");
    f.click("Command10");
    f.control("Command11")->setFocus();
    pressTab(1);
    QCOMPARE(focusedName(), QStringLiteral("Text4"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(f.control<QPlainTextEdit>("Text4")->textCursor().blockNumber(), 2);
    pressTab(1);
    QCOMPARE(focusedName(), QStringLiteral("arreter")); // Tab leaves the rules instead of typing into them
}

// The caret stepping past the last line of the rules onto their closing line break, which shows no line,
// so a keyboard user loses sight of it.
void AccessibilityTest::caretStaysOnTheRulesLines_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("down past the last line") << int(Qt::Key_Down) << Qt::KeyboardModifiers();
    QTest::newRow("end of the text") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("selecting to the end") << int(Qt::Key_End) << (Qt::ControlModifier | Qt::ShiftModifier);
}

void AccessibilityTest::caretStaysOnTheRulesLines()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FormFixture f;
    QVERIFY(f.activate());
    f.click("Command5");
    f.click("Command10");
    f.control("Text4")->setFocus();
    for (int line = 0; line < 6; ++line)
        press(key, modifiers);
    const QTextCursor caret = f.control<QPlainTextEdit>("Text4")->textCursor();
    QCOMPARE(caret.blockNumber(), 4);
    QCOMPARE(caret.positionInBlock(), caret.block().length() - 1); // at the end of the last line
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
