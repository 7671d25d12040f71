// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window on the real port and clock through a scripted session, for the end-to-end checks.
//
// Usage: drive_session [--port DEVICE | --boards FOLDER] [--byte-times] STEP...
//   --port DEVICE   as the program's own --port, chosen by the same code; without it, as the program
//                   looks for the module: a known board under /dev/serial/by-id, or /dev/parport0
//   --boards FOLDER looks for the module as without --port, but for boards in FOLDER, a folder of
//                   links as /dev/serial/by-id, and for no parallel port
//   status          prints the status line
//   line            prints the settings of the serial line the program holds: "line: 9600 8N1 raw"
//   test            clicks "Test de la liaison"
//   count N TEMPO   "Comptage": types N as the last number, picks the hold TEMPO (1, 0.5 or 0.1), "Envoi"
//   chaser TEMPO    "Chenillard": picks the hold TEMPO (1, 0.5 or 0.1), "Envoi"
//   await FILE      keeps the window live until FILE exists, so a script can change the machine meanwhile
//   --byte-times    also prints "byte: SECONDS VALUE" as each byte is written, on the system's clock
//                   (seconds since 1970, as QEMU's trace)
// Prints "status: TEXT" at start and whenever the status line changes, and "step: STEP" as each step
// begins; every line is flushed at once. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise, so it needs no display. Exits 0 after the last step, 2 on a command line it does not read.
// Example: drive_session --port /dev/parport0 status test count 20 0.1 chaser 0.1 status
#include "first_module_port.h"
#include "look.h"
#include "form1.h"
#include "module_dll.h"
#include "port_factory.h"
#include "steady_clock.h"
#include "tempo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <termios.h>
#include <unistd.h>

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
        {QStringLiteral("status"), 0}, {QStringLiteral("line"), 0},   {QStringLiteral("test"), 0},
        {QStringLiteral("count"), 2},  {QStringLiteral("chaser"), 1}, {QStringLiteral("await"), 1},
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

// The settings of the first terminal the process holds past its standard streams: the module's
// serial line, read on the program's own descriptor, since the program takes the line for itself alone.
QString heldLineSettings()
{
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files);
    for (const QString& name : descriptors) {
        const int fd = name.toInt();
        termios settings{};
        if (fd <= STDERR_FILENO || ::tcgetattr(fd, &settings) != 0)
            continue;
        const tcflag_t c = settings.c_cflag;
        constexpr int sizes[] = {5, 6, 7, 8};
        constexpr struct {
            speed_t code;
            int baud;
        } speeds[] = {{B4800, 4800},   {B9600, 9600},   {B19200, 19200},
                      {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
        int baud = 0;
        for (const auto& speed : speeds)
            baud = ::cfgetospeed(&settings) == speed.code ? speed.baud : baud;
        const bool raw = !(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) && !(settings.c_oflag & OPOST)
            && !(settings.c_iflag & (IXON | ICRNL | INLCR | IGNCR | ISTRIP));
        return QStringLiteral("%1 %2%3%4 %5")
            .arg(baud)
            .arg(sizes[(c & CSIZE) / CS6])
            .arg(c & PARENB ? (c & PARODD ? QLatin1Char('O') : QLatin1Char('E')) : QLatin1Char('N'))
            .arg(c & CSTOPB ? 2 : 1)
            .arg(raw ? QStringLiteral("raw") : QStringLiteral("cooked"));
    }
    return QStringLiteral("none");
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
        } else if (name == QStringLiteral("line")) {
            printLine(QStringLiteral("line: ") + heldLineSettings());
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
    const QCommandLineOption boardsOption(QStringLiteral("boards"),
                                          QStringLiteral("Looks for boards in this folder, and for no parallel port."),
                                          QStringLiteral("folder"));
    parser.addOption(boardsOption);
    const QCommandLineOption byteTimesOption(QStringLiteral("byte-times"),
                                             QStringLiteral("Prints each byte written, with its time."));
    parser.addOption(byteTimesOption);
    parser.addPositionalArgument(QStringLiteral("steps"),
                                 QStringLiteral("status, line, test, count N TEMPO, "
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
    const QString boards = parser.value(boardsOption);
    Module_DLL module(boards.isEmpty() ? choosePort(portArgument(argc, argv))
                                       : std::make_unique<FirstModulePort>(QFile::encodeName(QDir(boards).filePath(
                                                                               QStringLiteral("parport0"))),
                                                                           boards),
                      clock);
    // A session never clicks "FIN": it ends after its last step.
    Form1 window(module, [] { QApplication::quit(); });
    window.show();
    Session session(window);
    printLine(QStringLiteral("status: ") + session.statusLine());
    // Connected after the window, so the status line already shows the new text.
    QObject::connect(&module, &Module_DLL::statusChanged, &window,
                     [&] { printLine(QStringLiteral("status: ") + session.statusLine()); });

    if (parser.isSet(byteTimesOption))
        QObject::connect(&module, &Module_DLL::byteWritten, &window, [](std::uint8_t value) {
            const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
            printLine(QStringLiteral("byte: %1 %2").arg(now.count(), 0, 'f', 6).arg(value));
        });

    for (const QStringList& step : steps)
        session.run(step);
    return EXIT_SUCCESS;
}
