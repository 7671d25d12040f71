// SPDX-License-Identifier: GPL-3.0-or-later
// The large window as a projector shows it to the class: the LEDs across the screen, a caption in large type,
// no stray focus frame, full screen left with Escape, LEDs that show they can be clicked.
#include "form_fixture.h"
#include "led_strip.h"
#include "led_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>
#include <bit>

class LargeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void usesTheWindow_data();
    void usesTheWindow();
    void fullScreenEndsWithTheWindow();
    void focusFrameOnlyAfterKeys_data();
    void focusFrameOnlyAfterKeys();
    void ledsShowTheyCanBeClicked_data();
    void ledsShowTheyCanBeClicked();
    void valueInLargeType_data();
    void valueInLargeType();
    void twoRowsClickedLikeTheModule_data();
    void twoRowsClickedLikeTheModule();
    void twoRowsKeysInReadingOrder_data();
    void twoRowsKeysInReadingOrder();
    void ledsApartForAScreenReader_data();
    void ledsApartForAScreenReader();
};

namespace {

const QString score = QStringLiteral("Score : 3 sur 4 · De suite : 2 · Temps : 12 s");
const QString clickTip = QStringLiteral("Cliquer pour allumer ou éteindre");

// The large window of the program, opened with its button.
LedWindow* openLargeWindow(FormFixture& f)
{
    f.click(f.ui().grandEcran);
    LedWindow* large = f.form.largeWindow();
    if (!large || !large->isVisible())
        qFatal("the large window did not open");
    return large;
}

// The LEDs of the large window at the size of a projector's screen, where they stand in two rows of four.
LedStrip* twoRowsOfLeds(FormFixture& f)
{
    LedWindow* large = openLargeWindow(f);
    large->resize(1280, 1024);
    if (!QTest::qWaitForWindowExposed(large) || large->leds()->rows() != 2)
        qFatal("the large window's LEDs are not in two rows");
    return large->leds();
}

// The large window in front, where the keys go, as when the teacher brings it to the projector.
bool activate(LedWindow* large)
{
    QApplication::setActiveWindow(large);
    return QTest::qWaitForWindowActive(large);
}

// What the large window shows under its LEDs, as a screen reader reads it; empty when its caption is hidden.
QString shownCaption(const LedWindow* large)
{
    return large->caption()->isVisible() ? large->caption()->accessibleName() : QString();
}

// The caption's lines as the window wraps them.
QStringList shownLines(const QLabel* label)
{
    const QString text = QString(label->text()).replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption wrapped(Qt::AlignCenter);
    wrapped.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapped);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

} // namespace

// LEDs left small in a corner of the projected screen, a caption too small to read from the back of the class,
// or a caption or a weight cut off by the window's edge.
void LargeWindowTest::usesTheWindow_data()
{
    QTest::addColumn<QSize>("size"); // none: full screen
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("screenSized");
    const QString twoLines = score + QStringLiteral("\nAllumer : 37");
    QTest::newRow("960×240, no caption") << QSize(960, 240) << QString() << false;
    QTest::newRow("960×240, score") << QSize(960, 240) << score << false;
    QTest::newRow("960×240, two lines") << QSize(960, 240) << twoLines << false;
    QTest::newRow("1280×1024, two lines") << QSize(1280, 1024) << twoLines << true;
    QTest::newRow("1280×1024, series") << QSize(1280, 1024)
                                       << QStringLiteral(
                                              "Allumer : 173\nScore : 3 sur 4\nDe suite : 2\nTemps restant : 48 s")
                                       << true;
    QTest::newRow("1920×1080, value") << QSize(1920, 1080) << QStringLiteral("173 « trait d'union conditionnel »")
                                      << true;
    QTest::newRow("full screen, score") << QSize() << score << true;
    QTest::newRow("full screen, no caption") << QSize() << QString() << true;
}

void LargeWindowTest::usesTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(bool, screenSized);
    FormFixture f;
    LedWindow& window = *openLargeWindow(f);
    window.showValue(caption);
    if (size.isValid())
        window.resize(size);
    else
        window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size.isValid() ? size : window.screen()->size());
    LedStrip* strip = window.leds();
    const QRectF inside = window.rect();
    for (int bit = 0; bit < 8; ++bit) {
        QVERIFY(inside.contains(strip->ledArea(bit).translated(strip->pos())));
        QVERIFY(inside.contains(strip->weightArea(bit).translated(strip->pos())));
    }
    const QRectF row = strip->ledArea(7).united(strip->ledArea(0));
    QVERIFY2(row.width() >= 0.8 * window.width(), qPrintable(QString::number(row.width() / window.width())));
    // The weights grow with the LEDs.
    QVERIFY(strip->font().pixelSize() >= strip->ledArea(0).height() / 3);

    QLabel* shown = window.caption();
    QCOMPARE(shown->isVisible(), !caption.isEmpty());
    if (caption.isEmpty())
        return;
    QCOMPARE(shown->accessibleName(), caption);
    QCOMPARE(QString(shown->text()).replace(QChar(0xa0), QLatin1Char(' ')), caption);
    for (const QString& line : shownLines(shown)) // as French typography binds them
        QVERIFY2(!QStringLiteral("»:·").contains(line.trimmed().front()), qPrintable(line));
    QVERIFY(inside.contains(shown->geometry()));
    QVERIFY(shown->geometry().top() > strip->weightArea(0).translated(strip->pos()).bottom());
    const QRect text =
        QFontMetrics(shown->font()).boundingRect(shown->rect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
    QVERIFY2(shown->rect().contains(text), qPrintable(caption));
    const int pixels = shown->font().pixelSize();
    QVERIFY2(!screenSized || pixels >= window.height() / 10, qPrintable(QString::number(pixels)));
}

// A large window closed in full screen that covers the teacher's screen again when reopened, without the Escape
// that leaves it.
void LargeWindowTest::fullScreenEndsWithTheWindow()
{
    FormFixture f;
    LedWindow* large = openLargeWindow(f);
    QTest::keyClick(large->leds(), Qt::Key_F11);
    QVERIFY(large->isFullScreen());
    large->close();
    QCOMPARE(openLargeWindow(f), large);
    QVERIFY(!large->isFullScreen());
    QCOMPARE(large->size(), QSize(960, 240));
    QTest::keyClick(large->leds(), Qt::Key_F11);
    QVERIFY(large->isFullScreen());
    QTest::keyClick(large->leds(), Qt::Key_Escape);
    QVERIFY(!large->isFullScreen());
    QTest::keyClick(large, Qt::Key_F11);
    QTest::keyClick(large, Qt::Key_Escape);
    QVERIFY(!large->isFullScreen());
}

enum class FrameRoute { Tab, LargeOpened, LargeArrowKey, LargeF11, LargeReopenedAfterKeys };
Q_DECLARE_METATYPE(FrameRoute)

// A focus frame shown on the projector as soon as the large window opens, or one missing for a pupil who reached
// the LEDs with the keyboard.
void LargeWindowTest::focusFrameOnlyAfterKeys_data()
{
    QTest::addColumn<FrameRoute>("route");
    QTest::addColumn<bool>("framed");
    QTest::newRow("Tab to the LEDs") << FrameRoute::Tab << true;
    QTest::newRow("large window opened") << FrameRoute::LargeOpened << false;
    QTest::newRow("large window, arrow key") << FrameRoute::LargeArrowKey << true;
    QTest::newRow("large window, F11") << FrameRoute::LargeF11 << false;
    QTest::newRow("large window reopened after keys") << FrameRoute::LargeReopenedAfterKeys << false;
}

void LargeWindowTest::focusFrameOnlyAfterKeys()
{
    QFETCH(FrameRoute, route);
    QFETCH(bool, framed);
    FormFixture f;
    QVERIFY(f.activate());
    LedStrip* strip = f.leds();
    if (route == FrameRoute::Tab) {
        pressTab(7);
        QCOMPARE(focused(), f.ui().voyants);
    } else {
        LedWindow* large = openLargeWindow(f);
        QVERIFY(activate(large));
        strip = large->leds();
        QVERIFY(strip->hasFocus());
        if (route == FrameRoute::LargeArrowKey || route == FrameRoute::LargeReopenedAfterKeys)
            press(Qt::Key_Right);
        if (route == FrameRoute::LargeF11)
            press(Qt::Key_F11);
        if (route == FrameRoute::LargeReopenedAfterKeys) {
            large->close();
            QVERIFY(activate(openLargeWindow(f)));
        }
        QVERIFY(strip->hasFocus());
    }
    QCOMPARE(strip->showsFocusFrame(), framed);
}

// LEDs that give no sign a click switches them, or that invite a click while a sequence drops it.
void LargeWindowTest::ledsShowTheyCanBeClicked_data()
{
    QTest::addColumn<bool>("inLargeWindow");
    QTest::addColumn<bool>("openedDuringSequence");
    QTest::newRow("main window") << false << false;
    QTest::newRow("large window") << true << false;
    QTest::newRow("large window opened during a sequence") << true << true;
}

void LargeWindowTest::ledsShowTheyCanBeClicked()
{
    QFETCH(bool, inLargeWindow);
    QFETCH(bool, openedDuringSequence);
    FormFixture f;
    if (inLargeWindow && !openedDuringSequence)
        openLargeWindow(f);
    const auto strip = [&] { return inLargeWindow ? f.form.largeWindow()->leds() : f.leds(); };
    if (!openedDuringSequence) {
        QCOMPARE(strip()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(strip()->toolTip(), clickTip);
    }
    f.clock.holdsPassAtOnce = false;
    f.click(f.ui().Test);
    QVERIFY(f.clock.isHolding());
    if (openedDuringSequence)
        openLargeWindow(f);
    QCOMPARE(strip()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(strip()->toolTip(), QString());
    f.clock.passAllHolds();
    QCOMPARE(strip()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(strip()->toolTip(), clickTip);
}

// A value the class cannot read from the back, one shown in the large window though the teacher did not ask, or one
// that gives away the letter of a word game.
void LargeWindowTest::valueInLargeType_data()
{
    QTest::addColumn<bool>("openedFirst"); // the large window, before "Afficher la valeur"
    QTest::newRow("opened, then the value asked") << true;
    QTest::newRow("value asked, then opened") << false;
}

void LargeWindowTest::valueInLargeType()
{
    QFETCH(bool, openedFirst);
    FormFixture f;
    f.module.writeByte(65);
    auto* choice = f.ui().afficherValeur;
    LedWindow* large = openedFirst ? openLargeWindow(f) : nullptr;
    if (large)
        QCOMPARE(shownCaption(large), QString());
    choice->click();
    if (!large)
        large = openLargeWindow(f);
    QCOMPARE(shownCaption(large), QStringLiteral("65 « A »"));
    f.module.writeByte(233);
    QCOMPARE(shownCaption(large), QStringLiteral("233 « é »"));
    f.click(f.ui().Command5);
    f.nextWord("INCA");
    f.click(f.ui().Command11);
    QString duringLetter = QStringLiteral("not seen");
    f.clock.duringHold = [&] { duringLetter = shownCaption(large); };
    f.click(f.ui().Command12);
    QCOMPARE(duringLetter, QString());
    f.clock.duringHold = nullptr;
    f.click(f.ui().arreter);
    QCOMPARE(shownCaption(large), QStringLiteral("0"));
    choice->click();
    QCOMPARE(shownCaption(large), QString());
}

// A click on an LED in two rows that switches another bit than the one drawn there, or another than the module's
// matrix shows at that place: the high four bits over the low four, bit 7 at the top left.
void LargeWindowTest::twoRowsClickedLikeTheModule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("written");
    QTest::newRow("top row, first: 128") << 0 << 0 << 128;
    QTest::newRow("top row, second: 64") << 0 << 1 << 64;
    QTest::newRow("top row, third: 32") << 0 << 2 << 32;
    QTest::newRow("top row, last: 16") << 0 << 3 << 16;
    QTest::newRow("bottom row, first: 8") << 1 << 0 << 8;
    QTest::newRow("bottom row, second: 4") << 1 << 1 << 4;
    QTest::newRow("bottom row, third: 2") << 1 << 2 << 2;
    QTest::newRow("bottom row, last: 1") << 1 << 3 << 1;
}

void LargeWindowTest::twoRowsClickedLikeTheModule()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, written);
    FormFixture f;
    LedStrip* leds = twoRowsOfLeds(f);
    const QPoint place(leds->width() * (2 * column + 1) / 8, leds->height() * (2 * row + 1) / 4);
    QTest::mouseClick(leds, Qt::LeftButton, {}, place);
    QCOMPARE(f.port->bytes().last(), written);
    const int bit = std::countr_zero(unsigned(written));
    QVERIFY(leds->ledArea(bit).contains(place));
    QVERIFY(leds->weightArea(bit).top() > leds->ledArea(bit).bottom());
    QVERIFY(leds->weightArea(bit).bottom() < leds->height() * (row + 1) / 2.0);
}

// Arrow keys that skip an LED, leave the LEDs, or do not reach the LED over or under, in two rows.
void LargeWindowTest::twoRowsKeysInReadingOrder_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("bit"); // the LED Space then switches
    QTest::newRow("none: 128 first") << QList<int>{} << 7;
    QTest::newRow("right along the top row") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 4;
    QTest::newRow("right from 16 to 8, under 128") << QList<int>{Qt::Key_End, Qt::Key_Up, Qt::Key_Right} << 3;
    QTest::newRow("left from 8 to 16") << QList<int>{Qt::Key_Down, Qt::Key_Left} << 4;
    QTest::newRow("left at 128 stays") << QList<int>{Qt::Key_Left} << 7;
    QTest::newRow("right at 1 stays") << QList<int>{Qt::Key_End, Qt::Key_Right} << 0;
    QTest::newRow("down from 64 to 4") << QList<int>{Qt::Key_Right, Qt::Key_Down} << 2;
    QTest::newRow("down then up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 7;
    QTest::newRow("down at the bottom row stays") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 3;
    QTest::newRow("up at the top row stays") << QList<int>{Qt::Key_Right, Qt::Key_Up} << 6;
}

void LargeWindowTest::twoRowsKeysInReadingOrder()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, bit);
    FormFixture f;
    LedStrip* leds = twoRowsOfLeds(f);
    for (const int key : keys)
        QTest::keyClick(leds, Qt::Key(key));
    QTest::keyClick(leds, Qt::Key_Space);
    QCOMPARE(f.port->bytes().last(), 1 << bit);
}

// A screen reader's LED that is not where the LED is drawn, lies outside the LEDs, or overlaps another, so that
// pointing at one reads another.
void LargeWindowTest::ledsApartForAScreenReader_data()
{
    QTest::addColumn<QSize>("size"); // none: the band's LEDs in the main window
    QTest::addColumn<int>("rows");
    QTest::newRow("main window") << QSize() << 1;
    QTest::newRow("large window, 960×240") << QSize(960, 240) << 1;
    QTest::newRow("large window, 1280×1024") << QSize(1280, 1024) << 2;
    QTest::newRow("large window, 1920×1080") << QSize(1920, 1080) << 2;
}

void LargeWindowTest::ledsApartForAScreenReader()
{
    QFETCH(QSize, size);
    QFETCH(int, rows);
    FormFixture f;
    LedStrip* leds = f.leds();
    if (size.isValid()) {
        LedWindow* large = openLargeWindow(f);
        large->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(large));
        leds = large->leds();
    }
    QCOMPARE(leds->rows(), rows);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(leds);
    const QRect inside(leds->mapToGlobal(QPoint()), leds->size());
    QCOMPARE(strip->childCount(), 8);
    QList<QRect> seen;
    for (int index = 0; index < 8; ++index) {
        QAccessibleInterface* led = strip->child(index);
        const int bit = 7 - index; // in reading order
        QVERIFY(led->text(QAccessible::Name).startsWith(QString::number(1 << bit) + u','));
        const QRect place = led->rect();
        QVERIFY(inside.contains(place));
        QVERIFY(place.contains(leds->ledArea(bit).translated(inside.topLeft()).toAlignedRect()));
        for (const QRect& other : seen)
            QVERIFY(!place.intersects(other));
        seen.append(place);
        QCOMPARE(strip->childAt(place.center().x(), place.center().y()), led);
    }
}

QTEST_MAIN(LargeWindowTest)
#include "test_large_window.moc"
