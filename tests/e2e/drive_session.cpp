// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window on the real port and clock through a scripted session, for the end-to-end checks.
//
// Usage: drive_session [--port DEVICE] STEP...
//   --port DEVICE   as the program's own --port (default /dev/parport0), chosen by the same code
//   status          prints the status line
//   test            clicks "Test de la liaison"
//   count N TEMPO   "Comptage": types N as the last number, picks the hold TEMPO (1, 0.5 or 0.1), "Envoi"
//   chaser TEMPO    "Chenillard": picks the hold TEMPO (1, 0.5 or 0.1), "Envoi"
//   await FILE      keeps the window live until FILE exists, so a script can change the machine meanwhile
// Prints "status: TEXT" at start and whenever the status line changes, and "step: STEP" as each step
// begins; every line is flushed at once. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise, so it needs no display. Exits 0 after the last step, 2 on a command line it does not read.
// Example: drive_session --port /dev/parport0 status test count 20 0.1 chaser 0.1 status
#include "look.h"
#include "form1.h"
#include "module_dll.h"
#include "port_factory.h"
#include "steady_clock.h"
#include "tempo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void printLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The index of the option button whose hold is tempo seconds.
std::optional<int> tempoOption(const QString& tempo)
{
    bool isNumber = false;
    const double seconds = tempo.toDouble(&isNumber);
    const auto* found = std::ranges::find(tempoOptions, seconds);
    if (!isNumber || found == tempoOptions.end())
        return std::nullopt;
    return int(found - tempoOptions.begin());
}

// One step's words, taken off the front of the session; empty when they do not make a step.
QStringList takeStep(QStringList& words)
{
    static const QList<std::pair<QString, int>> argumentCounts{
        {QStringLiteral("status"), 0}, {QStringLiteral("test"), 0},  {QStringLiteral("count"), 2},
        {QStringLiteral("chaser"), 1}, {QStringLiteral("await"), 1},
    };
    const auto known = std::ranges::find(argumentCounts, words.first(), &std::pair<QString, int>::first);
    if (known == argumentCounts.end() || words.size() <= known->second)
        return {};
    QStringList step = words.mid(0, known->second + 1);
    // The hold is always the last word of the steps that take one.
    if ((known->first == QStringLiteral("count") || known->first == QStringLiteral("chaser"))
        && !tempoOption(step.last()))
        return {};
    words.remove(0, step.size());
    return step;
}

class Session {
public:
    explicit Session(const Form1& window)
        : ui(window.controls())
        , leds(window.leds())
    {
    }

    // Runs one step read by takeStep.
    void run(const QStringList& step)
    {
        printLine(QStringLiteral("step: ") + step.join(QLatin1Char(' ')));
        const QString& name = step.first();
        if (name == QStringLiteral("status")) {
            printLine(QStringLiteral("status: ") + statusLine());
        } else if (name == QStringLiteral("test")) {
            click(ui.Test);
        } else if (name == QStringLiteral("count")) {
            click(ui.Command2);
            pickTempo(step[2]);
            ui.Text2->clear();
            QTest::keyClicks(ui.Text2, step[1]);
            click(ui.Command7);
        } else if (name == QStringLiteral("chaser")) {
            click(ui.Command3);
            pickTempo(step[1]);
            click(ui.Command9);
        } else if (name == QStringLiteral("await")) {
            awaitFile(step[1]);
        }
    }

    QString statusLine() const { return ui.etat->text(); }

private:
    // A click, and the sequence it starts played to its end, as a pupil who waits for it.
    void click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        while (leds.holder() == LedHolder::Sequence)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void pickTempo(const QString& tempo) { ui.Option1.at(*tempoOption(tempo))->click(); }

    void awaitFile(const QString& path)
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (QFileInfo::exists(path))
                loop.quit();
        });
        poll.start(50);
        if (!QFileInfo::exists(path))
            loop.exec();
    }

    const Form1Controls& ui;
    const LedOwner& leds;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpAppearance(app);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The module's device."),
                                        QStringLiteral("device"));
    parser.addOption(portOption);
    parser.addPositionalArgument(QStringLiteral("steps"),
                                 QStringLiteral("status, test, count N TEMPO, "
                                                "chaser TEMPO, await FILE"));
    parser.process(app);

    QList<QStringList> steps;
    for (QStringList words = parser.positionalArguments(); !words.isEmpty();) {
        const QStringList step = takeStep(words);
        if (step.isEmpty()) {
            std::fprintf(stderr, "drive_session: no step reads from \"%s\" on (see --help)\n",
                         qPrintable(words.first()));
            return 2;
        }
        steps.append(step);
    }

    SteadyClock clock;
    Module_DLL module(choosePort(portArgument(argc, argv)), clock);
    // A session never clicks "FIN": it ends after its last step.
    Form1 window(module, [] { QApplication::quit(); });
    window.show();
    Session session(window);
    printLine(QStringLiteral("status: ") + session.statusLine());
    // Connected after the window, so the status line already shows the new text.
    QObject::connect(&module, &Module_DLL::statusChanged, &window,
                     [&] { printLine(QStringLiteral("status: ") + session.statusLine()); });

    for (const QStringList& step : steps)
        session.run(step);
    return EXIT_SUCCESS;
}
