// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the mouse and keyboard: thousands of random clicks, keys and texts on the window,
// checking after each one that the window is still whole and in one of its states.
#include "exercise_session.h"
#include "exercise_window.h"
#include "form_fixture.h"
#include "led_strip.h"
#include "sequence_guard.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <optional>

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void seedFromTheEnvironment_data();
    void seedFromTheEnvironment();
    void seedsBeyond32BitsMakeTheirOwnSeries();
    void randomInputKeepsTheWindowWhole();
};

namespace {

constexpr quint64 defaultSeed = 1789;
constexpr int events = 3000;

// The seed VOYANTIX_MONKEY_SEED gives, any whole number of 64 bits, or none when it is no such number.
std::optional<quint64> seedFrom(const QByteArray& given)
{
    if (given.isEmpty())
        return defaultSeed;
    const bool digitsOnly = std::all_of(given.begin(), given.end(), [](char c) { return c >= '0' && c <= '9'; });
    bool fits = false;
    const quint64 seed = given.toULongLong(&fits);
    if (!digitsOnly || !fits)
        return std::nullopt;
    return seed;
}

// A seed that fits in 32 bits gives the series it always gave, so a seed noted earlier still replays.
QRandomGenerator generatorFor(quint64 seed)
{
    const quint32 words[] = {quint32(seed), quint32(seed >> 32)};
    return QRandomGenerator(words, seed >> 32 ? 2 : 1);
}

// The states of the window a pupil can meet, as the sorted controls they show (the band of the
// on-screen LEDs aside): main, the four panels, and in the game waiting, letter n (with the answer
// controls too after "Départ" in the answer state) and answer, each with or without the rules.
QList<QList<QWidget*>> windowStates(const FormFixture& f)
{
    const FormControls& always = alwaysShown;
    const FormControls& modes = modeButtons;
    const FormControls& options = pauseOptions;
    const FormControls answer{&Form1Controls::Label8, &Form1Controls::Text5, &Form1Controls::Command16};
    QList<FormControls> states{
        always + modes,
        always + modes + FormControls{&Form1Controls::Label2, &Form1Controls::Text1, &Form1Controls::Command6},
        always + modes
            + FormControls{&Form1Controls::Label3, &Form1Controls::Label5, &Form1Controls::Text2,
                           &Form1Controls::Command7}
            + options,
        always + modes + FormControls{&Form1Controls::Label5, &Form1Controls::Command9} + options,
        always + modes
            + FormControls{&Form1Controls::Label4, &Form1Controls::Label6, &Form1Controls::Text3,
                           &Form1Controls::Command8},
    };
    QList<FormControls> gameSteps{{}, answer};
    for (const FormControl letter :
         {&Form1Controls::Command12, &Form1Controls::Command13, &Form1Controls::Command14, &Form1Controls::Command15})
        gameSteps << FormControls{letter} << FormControls{letter} + answer;
    for (const FormControls& step : gameSteps) {
        states << always + FormControls{&Form1Controls::Command10, &Form1Controls::Command11} + step;
        states << always + FormControls{&Form1Controls::Command10, &Form1Controls::Command11, &Form1Controls::Text4}
                + step;
    }
    QList<QList<QWidget*>> shown;
    for (const FormControls& state : states)
        shown.append(sorted(f.widgets(state)));
    return shown;
}

const QList<Qt::Key> keys{
    Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Left, Qt::Key_Right,   Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home,  Qt::Key_End,       Qt::Key_Escape,
    Qt::Key_A,    Qt::Key_C,       Qt::Key_V,     Qt::Key_X,      Qt::Key_Z,     Qt::Key_5,
};

// What pupils type, and what they might paste: digits, signs, separators, accents,
// characters outside the code page, a combining accent and a character beyond 16 bits.
const QStringList typed{"0", "1", "2", "5", "9", ",", ".", "-", "+", "e",      " ", "a",
                        "I", "n", "C", "é", "É", "ç", "€", "œ", "Ω", "\u0301", "😀", "\t"};

class Monkey {
public:
    Monkey(FormFixture& f, quint64 seed)
        : f(f)
        , random(generatorFor(seed))
        , states(windowStates(f))
        , guard(f.form.findChild<SequenceGuard*>())
        , command7(f.ui().Command7)
        , leds(f.leds())
    {
        f.clock.duringHold = [this] { actDuringHold(); };
    }

    // One random event on the shown controls, then the checks of the whole window. The result box
    // waits for its OK, which the monkey presses half of the times, as a pupil would: the other events
    // reach the windows under the box as a screen reader's presses do, and must change nothing there.
    void act()
    {
        QWidget* box = QApplication::activeModalWidget();
        const QString before = seen();
        sendRandomEvent();
        QCoreApplication::processEvents();
        if (box && QApplication::activeModalWidget() == box && seen() != before)
            fail(QStringLiteral("the window changed under the result box"));
        if (random.bounded(2) == 0)
            pressOk();
        QCoreApplication::processEvents();
        check();
    }

    QString problem; // the first broken rule, with the event that broke it
    int resultBoxes = 0;

private:
    void sendRandomEvent()
    {
        const int kind = random.bounded(10);
        if (kind < 5)
            clickSomewhere();
        else if (kind < 8)
            pressAKey();
        else
            typeAText();
    }

    // The main window's shown controls, and those of the exercises once they are open.
    QList<QWidget*> targets() const
    {
        QList<QWidget*> shown = f.shownControls();
        if (const ExerciseWindow* exercises = f.form.exercisesWindow(); exercises && exercises->isVisible()) {
            for (QWidget* widget : exercises->findChildren<QWidget*>()) {
                if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
                    shown.append(widget);
            }
        }
        return shown;
    }

    void clickSomewhere()
    {
        const QList<QWidget*> shown = targets();
        QWidget* target = shown.at(random.bounded(shown.size()));
        const QPoint at(random.bounded(target->width()), random.bounded(target->height()));
        note(target, QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }

    // A key to whatever has the focus, so Tab, Space and Enter act as on a real keyboard.
    void pressAKey()
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f.form;
        const Qt::Key key = keys.at(random.bounded(keys.size()));
        const Qt::KeyboardModifiers modifiers = random.bounded(5) == 0 ? Qt::ControlModifier : Qt::NoModifier;
        note(target, QStringLiteral("key %1%2").arg(modifiers ? "Ctrl+" : "").arg(QKeySequence(key).toString()));
        QTest::keyClick(target, key, modifiers);
    }

    void typeAText()
    {
        QList<QWidget*> boxes;
        for (QWidget* widget : targets()) {
            if (qobject_cast<QLineEdit*>(widget))
                boxes.append(widget);
        }
        QWidget* target = boxes.isEmpty() ? &f.form : boxes.at(random.bounded(boxes.size()));
        QStringList characters;
        for (int length = 1 + random.bounded(5); length > 0; --length)
            characters << typed.at(random.bounded(typed.size()));
        // Half of the texts replace what the box held, as a pupil who selects it all first.
        const bool replacing = random.bounded(2) == 0;
        note(target,
             QStringLiteral("%1 \"%2\"").arg(replacing ? "text replacing all" : "text", characters.join(QString())));
        if (replacing)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        for (const QString& character : characters)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, character, Qt::NoModifier);
    }

    void note(QWidget* target, const QString& what)
    {
        if (holdDepth == 0)
            sequenceStarter = target;
        lastEvent = QStringLiteral("%1 on %2").arg(what, target->objectName());
    }

    // A random event in the middle of a hold, which the window must drop: no handler may
    // start inside the running one, and nothing the pupil sees may change.
    void actDuringHold()
    {
        if (holdDepth > 0)
            fail(QStringLiteral("a hold started inside another"));
        const bool countRuns = sequenceStarter == command7;
        if (command7->isEnabled() == countRuns)
            fail(QStringLiteral("\"Envoi\" of the count is %1 during a hold").arg(countRuns ? "enabled" : "disabled"));
        ++holdDepth;
        const QString before = seen();
        sendRandomEvent();
        // "Arrêter" and Escape end the sequence, and with it the game; nothing else changes a thing.
        if (seen() != before && f.module.player().isPlaying())
            fail(QStringLiteral("the window changed during a hold"));
        --holdDepth;
    }

    // What the pupil sees of the activities: shown controls, texts, the option, the count's button.
    QString seen() const
    {
        QStringList parts = f.contents();
        parts.prepend(namesOf(f.panelControls()));
        parts << QString::number(command7->isEnabled());
        return parts.join(QLatin1Char('|'));
    }

    void pressOk()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || box->windowTitle() != QStringLiteral("Résultat")
            || (box->text() != QStringLiteral("Bravo !") && box->text() != QStringLiteral("Désolé !")))
            fail(QStringLiteral("an unexpected box: %1").arg(modal->windowTitle()));
        ++resultBoxes;
        if (box)
            box->button(QMessageBox::Ok)->click();
        else
            modal->close();
    }

    void check()
    {
        if (!f.form.isVisible())
            fail(QStringLiteral("the window is gone"));
        if (guard->isClosed())
            fail(QStringLiteral("the window still drops input after the sequence"));
        for (; checkedWrites < f.port->writes.size(); ++checkedWrites) {
            const int byte = f.port->writes.at(checkedWrites).second;
            if (byte < 0 || byte > 255)
                fail(QStringLiteral("byte %1 written").arg(byte));
        }
        const int last = f.port->writes.isEmpty() ? 0 : f.port->writes.last().second;
        if (leds->value() != last)
            fail(QStringLiteral("the LEDs show %1, the port got %2").arg(leds->value()).arg(last));
        // A question to read stays on the LEDs until it is answered, whatever else is clicked.
        if (const ExerciseSession* series = f.form.exerciseSession(); series && series->isUnderWay()
            && !series->asksToLight() && leds->value() != series->current()->byteToShow())
            fail(QStringLiteral("the LEDs show %1 over the question %2")
                     .arg(leds->value())
                     .arg(series->current()->byteToShow()));
        const QList<QWidget*> shown = sorted(f.panelControls());
        if (!states.contains(shown))
            fail(QStringLiteral("shown controls %1 are no state of the window").arg(namesOf(shown)));
        if (!command7->isEnabled())
            fail(QStringLiteral("\"Envoi\" of the count disabled with no count running"));
    }

    void fail(const QString& what)
    {
        if (problem.isEmpty())
            problem = QStringLiteral("%1, after %2").arg(what, lastEvent);
    }

    FormFixture& f;
    QRandomGenerator random;
    const QList<QList<QWidget*>> states;
    SequenceGuard* guard;
    QWidget* command7;
    LedStrip* leds;
    QWidget* sequenceStarter = nullptr;
    QString lastEvent;
    int holdDepth = 0;
    qsizetype checkedWrites = 0;
};

} // namespace

// A seed mistyped or beyond 32 bits that silently runs another series than the one asked for.
void MonkeyTest::seedFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<std::optional<quint64>>("seed");
    QTest::newRow("unset") << QByteArray() << std::optional(defaultSeed);
    QTest::newRow("zero") << QByteArray("0") << std::optional(quint64(0));
    QTest::newRow("largest of 32 bits") << QByteArray("4294967295") << std::optional(quint64(4294967295));
    QTest::newRow("largest of 64 bits") << QByteArray("18446744073709551615")
                                        << std::optional(std::numeric_limits<quint64>::max());
    QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551616") << std::optional<quint64>();
    QTest::newRow("negative") << QByteArray("-1") << std::optional<quint64>();
    QTest::newRow("letters after digits") << QByteArray("12x") << std::optional<quint64>();
    QTest::newRow("hexadecimal") << QByteArray("0x10") << std::optional<quint64>();
    QTest::newRow("blank before") << QByteArray(" 5") << std::optional<quint64>();
}

void MonkeyTest::seedFromTheEnvironment()
{
    QFETCH(QByteArray, given);
    QFETCH(std::optional<quint64>, seed);
    QCOMPARE(seedFrom(given), seed);
}

// Seeds that differ only above bit 31 replaying the same series, or old seeds no longer replaying theirs.
void MonkeyTest::seedsBeyond32BitsMakeTheirOwnSeries()
{
    QCOMPARE(generatorFor(defaultSeed).generate(), QRandomGenerator(quint32(defaultSeed)).generate());
    QVERIFY(generatorFor(7).generate() != generatorFor(7 + (quint64(1) << 32)).generate());
}

// A click, key or text that breaks the window, writes a wrong byte, leaves the window in none
// of its states, loses the count's button, or starts one sequence inside another.
void MonkeyTest::randomInputKeepsTheWindowWhole()
{
    const QByteArray given = qgetenv("VOYANTIX_MONKEY_SEED");
    const std::optional<quint64> asked = seedFrom(given);
    if (!asked)
        QFAIL(qPrintable(QStringLiteral("VOYANTIX_MONKEY_SEED=%1 is not a seed: give a whole number from 0 to %2")
                             .arg(QString::fromLocal8Bit(given))
                             .arg(std::numeric_limits<quint64>::max())));
    const quint64 seed = *asked;
    FormFixture f;
    QVERIFY(f.activate());
    Monkey monkey(f, seed);
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        QVERIFY2(monkey.problem.isEmpty(),
                 qPrintable(QStringLiteral("event %1 of seed %2 (VOYANTIX_MONKEY_SEED=%2 replays it): %3")
                                .arg(event)
                                .arg(seed)
                                .arg(monkey.problem)));
    }
    const ExerciseSession* series = f.form.exerciseSession();
    qInfo("seed %llu: %d events, %lld bytes written, %d results, %d end requests, %d exercise answers",
          qulonglong(seed), events, qlonglong(f.port->writes.size()), monkey.resultBoxes, f.endRequests,
          series && series->current() ? series->current()->score().asked : 0);
}

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
