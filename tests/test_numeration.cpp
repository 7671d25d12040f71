// SPDX-License-Identifier: GPL-3.0-or-later
// Numeration: the typed number on the LEDs, read as the pupil's regional settings say.
#include "form_fixture.h"
#include "led_strip.h"
#include "numeration.h"
#include "pupil_locale.h"

#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

class NumerationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void send_data();
    void send();
    void decimalPoint_data();
    void decimalPoint();
    void hugeTextIsReadWhole();
    void editingDarkens();
};

void NumerationTest::initTestCase()
{
    // Every row below reads the comma as the decimal separator, so this default must be in place
    // before any fixture is built.
    QLocale::setDefault(frenchLocale);
}

void NumerationTest::cleanup()
{
    // decimalPoint switches the default to US English, so putting it back after each row keeps
    // that change out of later rows and tests.
    QLocale::setDefault(frenchLocale);
}

// A number sent wrongly rounded, out of range, or read from a text that is not a number.
void NumerationTest::send_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("written"); // bytes after "Envoi"
    const QList<int> nothing;
    QTest::newRow("all LEDs") << "255" << QList<int>{255};
    QTest::newRow("bits 0 and 2") << "5" << QList<int>{5};
    QTest::newRow("dark") << "0" << QList<int>{0};
    // Halves round to even. 12,5 gives 12, 13,5 gives 14 and 0,5 gives 0, while 0,500001 is past
    // the half and gives 1.
    QTest::newRow("half to even, down") << "12,5" << QList<int>{12};
    QTest::newRow("half to even, up") << "13,5" << QList<int>{14};
    QTest::newRow("half at the top") << "254,5" << QList<int>{254};
    QTest::newRow("just above a half") << "0,500001" << QList<int>{1};
    QTest::newRow("half at the bottom") << "0,5" << QList<int>{0};
    QTest::newRow("comma first") << ",75" << QList<int>{1};
    QTest::newRow("comma last") << "7," << QList<int>{7};
    QTest::newRow("blanks around") << "  7 " << QList<int>{7};
    QTest::newRow("tab around") << "\t7\t" << QList<int>{7};
    QTest::newRow("plus sign") << "+7" << QList<int>{7};
    QTest::newRow("minus zero") << "-0" << QList<int>{0};
    QTest::newRow("exponent") << "2,55e2" << QList<int>{255};
    QTest::newRow("leading zeros") << QString(1000, '0') + "1" << QList<int>{1};
    // A value too small to hold is read as zero and sends a dark byte. Overflow, as in 1e999 or
    // 400 nines, is refused.
    QTest::newRow("tiny exponent") << "1e-999" << QList<int>{0};
    QTest::newRow("tiny decimal") << "0," + QString(400, '0') + "1" << QList<int>{0};
    QTest::newRow("256") << "256" << nothing;
    QTest::newRow("-1") << "-1" << nothing;
    QTest::newRow("just below 0") << "-0,4" << nothing;
    // The range is checked on the typed value, not the rounded one. 255,4 would round to 255 but
    // writes nothing, and -0,4 is refused while -0 passes.
    QTest::newRow("255,4") << "255,4" << nothing;
    QTest::newRow("abc") << "abc" << nothing;
    QTest::newRow("digits then letters") << "12abc" << nothing;
    QTest::newRow("empty") << "" << nothing;
    QTest::newRow("blanks only") << "   " << nothing;
    QTest::newRow("lone comma") << "," << nothing;
    QTest::newRow("lone sign") << "-" << nothing;
    QTest::newRow("two commas") << "1,2,5" << nothing;
    QTest::newRow("blank inside") << "1 2" << nothing;
    QTest::newRow("exponent alone") << "e2" << nothing;
    // With the comma as separator, a point makes the text no number at all.
    QTest::newRow("decimal point") << "12.5" << nothing;
    QTest::newRow("hexadecimal") << "0x10" << nothing;
    QTest::newRow("1e999") << "1e999" << nothing;
    QTest::newRow("nan") << "nan" << nothing;
    QTest::newRow("inf") << "inf" << nothing;
    QTest::newRow("-infinity") << "-infinity" << nothing;
    QTest::newRow("NUL inside") << QString("1") + QChar(0) + "2" << nothing;
    QTest::newRow("bell") << "\a5" << nothing;
    QTest::newRow("escape") << "5\x1b" << nothing;
    QTest::newRow("delete") << "5\x7f" << nothing;
    QTest::newRow("other digits") << QStringLiteral("٣") << nothing;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << nothing;
    QTest::newRow("300 nines") << QString(300, '9') << nothing;
    QTest::newRow("400 nines") << QString(400, '9') << nothing;
}

void NumerationTest::send()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, written);
    FormFixture f;
    f.click(f.ui().Command1);
    auto* text1 = f.ui().Text1;
    text1->setText(typed);
    // Clearing the writes made while opening the mode leaves only what "Envoi" sends for the
    // comparison below.
    f.port->writes.clear();
    const QList<QWidget*> shown = f.panelControls();
    f.click(f.ui().Command6);
    QCOMPARE(f.port->bytes(), written);
    // QList::value returns the default 0 for an empty list, so a refused text must leave the LEDs
    // dark.
    QCOMPARE(f.leds()->value(), written.value(0, 0));
    QCOMPARE(text1->text(), typed);
    COMPARE_CONTROLS(f.panelControls(), shown);
    QCOMPARE(f.elapsedMs(), 0); // no hold
}

// A number read with the comma on a PC whose regional settings use a decimal point.
void NumerationTest::decimalPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("half to even, down") << "12.5" << QList<int>{12};
    QTest::newRow("half to even, up") << "13.5" << QList<int>{14};
    QTest::newRow("comma") << "12,5" << QList<int>{};
}

void NumerationTest::decimalPoint()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, written);
    // This is set before the fixture is built, and cleanup restores the default after the row.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FormFixture f;
    f.click(f.ui().Command1);
    f.ui().Text1->setText(typed);
    f.port->writes.clear();
    f.click(f.ui().Command6);
    QCOMPARE(f.port->bytes(), written);
}

// A long pasted text misread or cut short: the reader takes the whole text, beyond what the box holds.
void NumerationTest::hugeTextIsReadWhole()
{
    ModuleFixture m;
    Numeration numeration(m.module);
    // This goes through Numeration directly, past the line edit. Were the text cut short, this one
    // would lose its final "1" and write 0. The nines are over 255 and the blanks are empty, so
    // exactly one byte, 1, is expected.
    numeration.send(QString(100000, '0') + "1");
    numeration.send(QString(100000, '9'));
    numeration.send(QString(100000, ' '));
    QCOMPARE(m.port->bytes(), QList<int>{1});
}

// LEDs that keep showing the last number sent while the pupil edits it.
void NumerationTest::editingDarkens()
{
    FormFixture f;
    f.click(f.ui().Command1);
    auto* text1 = f.ui().Text1;
    auto* leds = f.leds();
    text1->setFocus();
    text1->setText("255");
    f.click(f.ui().Command6);
    QCOMPARE(leds->value(), 255);
    // Clearing here drops the 255, so each byte compared below comes from one edit.
    f.port->writes.clear();

    QTest::keyClick(text1, Qt::Key_1); // "2551"
    QCOMPARE(leds->value(), 0);
    QTest::keyClick(text1, Qt::Key_Backspace); // "255"
    QApplication::clipboard()->setText("12");
    text1->selectAll();
    QTest::keySequence(text1, QKeySequence::Paste); // "12"
    text1->selectAll();
    QTest::keyClick(text1, Qt::Key_Delete); // ""
    // Each of the four edits (typing, Backspace, paste, Delete) writes one dark byte, not the
    // edited number. No number is sent again until "Envoi" is clicked.
    QCOMPARE(f.port->bytes(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(text1->text(), QString());
}

QTEST_MAIN(NumerationTest)
#include "test_numeration.moc"
