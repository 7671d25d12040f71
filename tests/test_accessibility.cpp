// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a pupil with a screen reader or without a mouse meets it: names, the LEDs' state, keys only.
#include "announcer.h"
#include "form_fixture.h"
#include "layout_table.h"
#include "led_strip.h"
#include "led_window.h"
#include "spoken_bits.h"

#include <QAccessible>
#include <QLabel>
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
    QTest::addColumn<FormControl>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("mode button") << FormControl(&Form1Controls::Command2) << "Comptage";
    QTest::newRow("link test") << FormControl(&Form1Controls::Test) << "Test de la liaison";
    QTest::newRow("option") << FormControl::option(0) << "1 s";
    QTest::newRow("instruction") << FormControl(&Form1Controls::Label2) << "Entrer un nombre entier compris entre 0 et 255 :";
    QTest::newRow("number") << FormControl(&Form1Controls::Text1) << "Nombre à afficher";
    QTest::newRow("count") << FormControl(&Form1Controls::Text2) << "N, dernier nombre du comptage";
    QTest::newRow("first name") << FormControl(&Form1Controls::Text3) << "Prénom";
    QTest::newRow("codes") << FormControl(&Form1Controls::Label6) << "Codes des caractères";
    QTest::newRow("rules") << FormControl(&Form1Controls::Text4) << "Règles du jeu";
    QTest::newRow("word") << FormControl(&Form1Controls::Text5) << "Votre mot";
    QTest::newRow("leds") << FormControl(&Form1Controls::voyants) << "Voyants : 0 0 0 0 0 0 0 0, 0";
}
// clang-format on

void AccessibilityTest::names()
{
    QFETCH(FormControl, control);
    QFETCH(QString, name);
    FormFixture f;
    QCOMPARE(accessibleName(control.in(f.ui())), name);
}

// A control added to the window that a screen reader can only call "button" or "text".
void AccessibilityTest::everyControlIsNamed()
{
    FormFixture f;
    for (QWidget* widget : f.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A hidden label with nothing to show, such as the value while it is not asked for, has nothing to name.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->isHidden() && label->text().isEmpty())
            continue;
        QVERIFY2(!accessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
    }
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
    f.click(f.ui().Test);
    QCOMPARE(readDuringHold, QStringList{"1 1 1 1 1 1 1 1, 255"});
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("0 0 0 0 0 0 0 0, 0"));
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("0 0 0 0 0 0 0 0, 0"));
}

// Codes shown on screen that a screen reader, hearing the box's purpose, never reaches.
void AccessibilityTest::codesAreRead()
{
    FormFixture f;
    f.click(f.ui().Command4);
    f.ui().Text3->setText(QStringLiteral("Léa"));
    f.click(f.ui().Command8);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(f.ui().Label6);
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral(" 76 233 97"));
    f.ui().Text3->setText(QStringLiteral("Léo"));
    QCOMPARE(reader->text(QAccessible::Description), QString());
}

// LEDs and codes that Orca, which reads a label by its text or its name, reads without their reading.
void AccessibilityTest::readingsWhereOrcaReadsThem()
{
    FormFixture f;
    QCOMPARE(shownText(f.leds()), QStringLiteral("Voyants : 0 0 0 0 0 0 0 0, 0"));
    f.module.writeByte(12);
    QCOMPARE(shownText(f.leds()), QStringLiteral("Voyants : 0 0 0 0 1 1 0 0, 12"));
    f.click(f.ui().Command4);
    f.ui().Text3->setText(QStringLiteral("Léa"));
    f.click(f.ui().Command8);
    QCOMPARE(accessibleName(f.ui().Label6), QStringLiteral("Codes des caractères : 76 233 97"));
    f.ui().Text3->setText(QStringLiteral("Léo"));
    QCOMPARE(accessibleName(f.ui().Label6), QStringLiteral("Codes des caractères"));
}

// LEDs or codes that change while the focus is on a button, of which a screen reader then says nothing.
void AccessibilityTest::changesAreAnnounced_data()
{
    QTest::addColumn<FormControls>("clicks");
    QTest::addColumn<QStringList>("saidDuringHolds");
    QTest::addColumn<QString>("saidLast");
    QTest::newRow("link test") << FormControls{&Form1Controls::Test} << QStringList{"Voyants: 1 1 1 1 1 1 1 1, 255"}
                               << "Voyants: 0 0 0 0 0 0 0 0, 0";
    QTest::newRow("count of 2") << FormControls{&Form1Controls::Command2, &Form1Controls::Command7}
                                << QStringList{"Voyants: 0 0 0 0 0 0 0 1, 1", "Voyants: 0 0 0 0 0 0 1 0, 2"}
                                << "Voyants: 0 0 0 0 0 0 1 0, 2";
    QTest::newRow("codes") << FormControls{&Form1Controls::Command4, &Form1Controls::Command8} << QStringList{}
                           << "Codes des caractères: 76 233 97";
}

void AccessibilityTest::changesAreAnnounced()
{
    QFETCH(FormControls, clicks);
    QFETCH(QStringList, saidDuringHolds);
    QFETCH(QString, saidLast);
    FormFixture f;
    f.ui().Text2->setText(QStringLiteral("2"));
    f.ui().Text3->setText(QStringLiteral("Léa"));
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
    f.click(f.ui().grandEcran); // the large window for the class is read the same way
    LedStrip* large = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* ledWindow = qobject_cast<LedWindow*>(window))
            large = ledWindow->leds();
    }
    QVERIFY(large);
    f.clickInTurn({f.ui().Command5, f.ui().Command11});
    const int code = f.form.game().solution().at(0).unicode();
    const QString bits = spokenBits(code);
    QStringList readDuringHold;
    f.clock.duringHold = [&] { readDuringHold << shownText(f.leds()) << lastAnnounced(f) << shownText(large); };
    f.click(f.ui().Command12);
    QCOMPARE(readDuringHold, (QStringList{"Voyants : " + bits, "Voyants: " + bits, "Voyants : " + bits}));
    QCOMPARE(lastAnnounced(f), QStringLiteral("Voyants: 0 0 0 0 0 0 0 0"));
    f.clickInTurn({f.ui().Command13, f.ui().Command14, f.ui().Command15});
    f.ui().Text5->setText(QStringLiteral("abcd"));
    QVERIFY(answerMessageBox([&] { f.click(f.ui().Command16); }, [](QMessageBox& box) { box.accept(); }));
    QCOMPARE(shownText(f.leds()), QStringLiteral("Voyants : 0 0 0 0 0 0 0 0, 0")); // the number again after the game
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
    QCOMPARE(focused(), f.ui().Command2);
    press(pressKey);
    pressTab(4);
    QCOMPARE(focused(), f.ui().Text2);
    QTest::keyClicks(QApplication::focusWidget(), "3"); // Tab selected "10", so typing replaces it
    pressTab(2);
    QCOMPARE(focused(), f.ui().Option1[0]);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QVERIFY(f.option(2)->isChecked());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), f.ui().Command7);
    press(pressKey);
    QCOMPARE(f.port->writes, (Writes{{0, 1}, {100, 2}, {200, 3}}));
}

// A letter button that throws the focus back to "FIN", where the next Space ends the program.
void AccessibilityTest::gameWithKeysOnly()
{
    FormFixture f;
    QVERIFY(f.activate());
    pressTab(6);
    QCOMPARE(focused(), f.ui().Command5);
    press(Qt::Key_Space);
    QCOMPARE(focused(), f.ui().Command10);
    pressTab(1);
    press(Qt::Key_Space);
    pressTab(1);
    QList<QWidget*> walked;
    for (int letter = 0; letter < 4; ++letter) {
        walked.append(focused());
        press(Qt::Key_Space);
    }
    COMPARE_CONTROLS(walked, (QList<QWidget*>{f.ui().Command12, f.ui().Command13, f.ui().Command14, f.ui().Command15}));
    QCOMPARE(focused(), f.ui().Text5);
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
    f.click(f.ui().Command5);
    f.click(f.ui().Command10);
    f.ui().Command11->setFocus();
    pressTab(1);
    QCOMPARE(focused(), f.ui().Text4);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(f.ui().Text4->textCursor().blockNumber(), 2);
    pressTab(1);
    QCOMPARE(focused(), f.ui().arreter); // Tab leaves the rules instead of typing into them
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
    f.click(f.ui().Command5);
    f.click(f.ui().Command10);
    f.ui().Text4->setFocus();
    for (int line = 0; line < 6; ++line)
        press(key, modifiers);
    const QTextCursor caret = f.ui().Text4->textCursor();
    QCOMPARE(caret.blockNumber(), 4);
    QCOMPARE(caret.positionInBlock(), caret.block().length() - 1); // at the end of the last line
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
