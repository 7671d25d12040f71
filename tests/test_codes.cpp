// SPDX-License-Identifier: GPL-3.0-or-later
// Character codes: a first name's codes on screen, in the Windows code page.
#include "code_page.h"
#include "form_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

class CodesTest : public QObject {
    Q_OBJECT
private slots:
    void caption_data();
    void caption();
    void captionFollowsEdits();
    void codesReadBackToTheirCharacters();
};

// A code from the wrong code page, a character split in two or lost, or a caption without its blanks.
// clang-format off
void CodesTest::caption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ABC") << "ABC" << " 65 66 67";
    QTest::newRow("Léa") << QStringLiteral("Léa") << " 76 233 97";
    QTest::newRow("Zoé") << QStringLiteral("Zoé") << " 90 111 233";
    QTest::newRow("blank inside") << "Jo Li" << " 74 111 32 76 105";
    QTest::newRow("hyphen and diaeresis") << QStringLiteral("Jean-Noël") << " 74 101 97 110 45 78 111 235 108";
    QTest::newRow("Latin-1 letters") << QStringLiteral("éàçÉ") << " 233 224 231 201";
    QTest::newRow("Windows range") << QStringLiteral("€‚…Œ‘’“”œŸ") << " 128 130 133 140 145 146 147 148 156 159";
    QTest::newRow("Windows range, more") << QStringLiteral("ƒŠ™šž") << " 131 138 153 154 158";
    QTest::newRow("missing from the code page") << QStringLiteral("āΩ😀中") << " 63 63 63 63";
    QTest::newRow("emoji is one character") << QStringLiteral("A😀B") << " 65 63 66";
    QTest::newRow("e and a combining acute") << QStringLiteral("Le\u0301a") << " 76 233 97";
    QTest::newRow("accent with no composed form") << QStringLiteral("q\u0303a") << " 63 97";
    QTest::newRow("C1 control") << QStringLiteral("a\u0080") << " 97 63";
    // Qt 6.4 finds a character end inside the flag letter's surrogate pair here.
    QTest::newRow("Myanmar letter, flag letter") << QStringLiteral("\u1080\U0001F1EB") << " 63 63";
}
// clang-format on

void CodesTest::caption()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    FormFixture f;
    f.click(f.ui().Command4);
    f.ui().Text3->setText(name);
    f.click(f.ui().Command8);
    QCOMPARE(f.ui().Label6->text(), caption);
    QVERIFY(f.port->writes.isEmpty());
}

// Codes left on screen for a name that was since changed, or shown for an empty name.
void CodesTest::captionFollowsEdits()
{
    FormFixture f;
    f.click(f.ui().Command4);
    auto* text3 = f.ui().Text3;
    auto* label6 = f.ui().Label6;
    f.click(f.ui().Command8); // an empty name
    QCOMPARE(label6->text(), QString());
    text3->setText(QStringLiteral("Léa"));
    f.click(f.ui().Command8);
    QCOMPARE(label6->text(), QStringLiteral(" 76 233 97"));
    text3->setFocus();
    QTest::keyClick(text3, Qt::Key_Backspace);
    QCOMPARE(label6->text(), QString());
    f.click(f.ui().Command8);
    QCOMPARE(label6->text(), QStringLiteral(" 76 233"));
    text3->selectAll();
    QTest::keyClick(text3, Qt::Key_Delete);
    f.click(f.ui().Command8);
    QCOMPARE(label6->text(), QString());
}

// The two directions of the code page disagreeing, or a character given to a control or unused code.
void CodesTest::codesReadBackToTheirCharacters()
{
    const QSet<int> noCharacter{127, 129, 141, 143, 144, 157};
    for (int code = 0; code < 256; ++code) {
        const QString character = fromCodePage1252(code);
        if (code < 32 || noCharacter.contains(code))
            QVERIFY2(character.isEmpty(), qPrintable(QString::number(code)));
        else
            QCOMPARE(toCodePage1252(character), QList<int>{code});
    }
}

QTEST_MAIN(CodesTest)
#include "test_codes.moc"
