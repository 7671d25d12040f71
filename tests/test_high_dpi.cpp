// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the screen's density (run with QT_SCALE_FACTOR set: 1, 1.5, 2): in proportion, with every
// caption and text inside its control, in French and in English.
#include "form_fixture.h"
#include "language.h"
#include "layout_table.h"
#include "look.h"
#include "word_game.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>

Q_DECLARE_METATYPE(Language)

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void inProportion();
    void captionsFit_data();
    void captionsFit();
    void rulesShowWithoutScrollBar();
    void everyWordFitsTheAnswerBox_data();
    void everyWordFitsTheAnswerBox();
    void bandControlsApart_data();
    void bandControlsApart();

private:
    double scale = 1;
};

namespace {

// The rows of the table in its order, each with the control it built.
QList<QPair<const ControlRow*, QWidget*>> rowsAndControls(const Form1& form)
{
    QList<QPair<const ControlRow*, QWidget*>> controls;
    for (const ControlRow& row : layoutTable())
        controls.append({&row, builtFor(form.controls(), row)});
    return controls;
}

// Where the style draws the caption of a button, in the button's coordinates.
QRect captionArea(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(contents, &option, button);
}

// The game in its answer step: the word drawn and its four letters shown.
void playToTheAnswer(FormFixture& f)
{
    f.clickInTurn(
        {f.ui().Command5, f.ui().Command11, f.ui().Command12, f.ui().Command13, f.ui().Command14, f.ui().Command15});
}

// Where the answer box draws the first letter of a word once it has painted it with the caret after it,
// as after typing: a word too wide for the box is scrolled, so its first letter moves left out of sight.
int firstLetterAt(QLineEdit* box, const QString& word)
{
    box->setText(word);
    box->grab();
    box->setCursorPosition(0);
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

} // namespace

void HighDpiTest::initTestCase()
{
    setUpAppearance(*qApp);
    scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(scale >= 1, "run with QT_SCALE_FACTOR set");
}

// Controls that keep their pixel size on a denser screen, so the window shrinks or its parts drift apart.
void HighDpiTest::inProportion()
{
    FormFixture f;
    QCOMPARE(f.form.devicePixelRatio(), scale);
    QCOMPARE(f.form.width(), 667); // 10008 twips, in device-independent pixels as at scale 1
    for (const auto& [row, widget] : rowsAndControls(f.form)) {
        const QRect expected = toPixels(row->twips);
        QCOMPARE(widget->pos(), expected.topLeft());
        QCOMPARE(widget->width(), expected.width());
        if (!row->settings.testFlag(Setting::AutoSize))
            QCOMPARE(widget->height(), expected.height());
    }
    const QPixmap shot = f.form.grab();
    QCOMPARE(shot.devicePixelRatio(), scale);
    QCOMPARE(shot.size(), (QSizeF(f.form.size()) * scale).toSize()); // drawn at the screen's density, so sharp
}

// A caption cut off or running out of its control, once the window is drawn at a fractional scale.
void HighDpiTest::captionsFit_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<FormControls>("mode");
    for (const auto& [language, name] :
         {std::pair{Language::French, "French"}, std::pair{Language::English, "English"}}) {
        const auto row = [&](const char* mode) -> QTestData& {
            return QTest::addRow("%s, %s", name, mode) << language;
        };
        row("main") << FormControls{};
        row("numeration") << FormControls{&Form1Controls::Command1};
        row("counting") << FormControls{&Form1Controls::Command2};
        row("chaser") << FormControls{&Form1Controls::Command3};
        row("codes") << FormControls{&Form1Controls::Command4};
        row("game") << FormControls{&Form1Controls::Command5};
        // The readout beside the LEDs with its widest texts.
        row("value 198") << FormControls{&Form1Controls::afficherValeur};
        row("value 128") << FormControls{&Form1Controls::afficherValeur};
        row("value 173") << FormControls{&Form1Controls::afficherValeur};
        row("value 160") << FormControls{&Form1Controls::afficherValeur};
    }
}

void HighDpiTest::captionsFit()
{
    QFETCH(Language, language);
    QFETCH(FormControls, mode);
    const Texts texts(language);
    FormFixture f;
    f.clickInTurn(mode);
    if (const QByteArray tag = QTest::currentDataTag(); tag.contains("value "))
        f.module.writeByte(std::uint8_t(tag.mid(tag.indexOf("value ") + 6).toInt()));
    if (f.widgets(mode).contains(f.ui().Command4)) {
        f.ui().Text3->setText(QStringLiteral("Léa"));
        f.click(f.ui().Command8);
    }
    for (const auto& [row, widget] : rowsAndControls(f.form)) {
        if (!widget->isVisible())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        const QString name = widget->objectName();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QRect area = captionArea(button);
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= area.width(), qPrintable(name));
            QVERIFY2(metrics.height() <= area.height(), qPrintable(name));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QRect area = label->contentsRect();
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(area.width()) <= area.height(), qPrintable(name));
            else
                QVERIFY2(metrics.boundingRect(label->text()).width() <= area.width(), qPrintable(name));
            QVERIFY2(metrics.height() <= area.height(), qPrintable(name));
        }
    }
}

// The line break that ends the rules taken for a sixth line, so a scroll bar scrolls the box to an empty line;
// or no scroll bar any more where the rules truly do not fit.
void HighDpiTest::rulesShowWithoutScrollBar()
{
    FormFixture f;
    f.click(f.ui().Command5);
    f.click(f.ui().Command10);
    auto* rules = f.ui().Text4;
    QCoreApplication::processEvents(); // the box shows or hides its scroll bar once it has laid out its text
    QVERIFY(!rules->verticalScrollBar()->isVisible());
    rules->resize(rules->width(), rules->height() / 2);
    QCoreApplication::processEvents();
    QVERIFY(rules->verticalScrollBar()->isVisible());
}

// A word of the game, upper-cased by "Résultat", wider than the answer box, so its first letter is cut off.
void HighDpiTest::everyWordFitsTheAnswerBox_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("French") << Language::French;
    QTest::newRow("English") << Language::English;
}

void HighDpiTest::everyWordFitsTheAnswerBox()
{
    QFETCH(Language, language);
    const Texts texts(language);
    FormFixture f;
    playToTheAnswer(f);
    auto* answer = f.ui().Text5;
    QVERIFY(answer->isVisible());
    WordGame game;
    game.startUp(0);
    const int unscrolled = firstLetterAt(answer, QStringLiteral("I"));
    for (const QString& word : game.mots())
        QVERIFY2(firstLetterAt(answer, word.toUpper()) == unscrolled, qPrintable(word));
}

// Controls added under the design's layout that run into each other or out of the window.
void HighDpiTest::bandControlsApart_data()
{
    QTest::addColumn<bool>("valueShown");
    QTest::newRow("value hidden") << false;
    QTest::newRow("value shown") << true;
}

void HighDpiTest::bandControlsApart()
{
    QFETCH(bool, valueShown);
    FormFixture f;
    f.ui().afficherValeur->setChecked(valueShown);
    f.module.writeByte(198);
    QList<QWidget*> band;
    for (QWidget* widget : f.shownControls()) {
        if (inBand(widget->geometry()))
            band.append(widget);
    }
    QCOMPARE(band.size(), valueShown ? 6 : 5);
    for (qsizetype one = 0; one < band.size(); ++one) {
        QVERIFY2(f.form.rect().contains(band[one]->geometry()), qPrintable(band[one]->objectName()));
        for (qsizetype other = one + 1; other < band.size(); ++other)
            QVERIFY2(!band[one]->geometry().intersects(band[other]->geometry()),
                     qPrintable(band[one]->objectName() + " " + band[other]->objectName()));
    }
    // Each weight under its LED, inside its own column.
    auto* leds = f.ui().voyants;
    QVERIFY(leds->fontMetrics().horizontalAdvance(QStringLiteral("128")) < leds->width() / 8);
}

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
