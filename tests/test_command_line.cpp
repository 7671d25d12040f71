// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program's command line, run as a teacher would over SSH: no display at all.
#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void helpHasNoEnglish_data();
    void helpHasNoEnglish();
    void refusedWithoutADisplay_data();
    void refusedWithoutADisplay();
};

namespace {

struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// The built program with an empty environment but the language: no display, no Qt platform chosen.
Run runWithoutADisplay(const QStringList& arguments, const QString& language = QStringLiteral("fr_FR.UTF-8"))
{
    QProcessEnvironment noDisplay;
    noDisplay.insert(QStringLiteral("LANG"), language);
    QProcess voyantix;
    voyantix.setProcessEnvironment(noDisplay);
    voyantix.start(QStringLiteral(VOYANTIX_BINARY), arguments);
    if (!voyantix.waitForFinished())
        return {-1, {}, QStringLiteral("still running")};
    return {voyantix.exitStatus() == QProcess::NormalExit ? voyantix.exitCode() : -1,
            QString::fromUtf8(voyantix.readAllStandardOutput()), QString::fromUtf8(voyantix.readAllStandardError())};
}

const QString portTakes = QStringLiteral(
    "--port attend le périphérique du module, par exemple --port /dev/parport1, --port /dev/ttyACM0 ou --port ftdi.");

} // namespace

// --help, --help-all or --version aborting where no window system can be reached, no longer in French,
// or Qt's own options (and their values) refused or taken for a stray argument.
void CommandLineTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("help") << QStringList{"--help"}
                          << QStringList{"Utilisation : ",
                                         "Nombres binaires et codes des caractères",
                                         "Options :",
                                         "-v, --version",
                                         "Afficher la version.",
                                         "--port <périphérique>"};
    QTest::newRow("help-all") << QStringList{"--help-all"}
                              << QStringList{"Utilisation : ", "--port <périphérique>", "--platform <", "--style <",
                                             "--display <"};
    QTest::newRow("version") << QStringList{"--version"} << QStringList{"voyantix " VOYANTIX_VERSION "\n"};
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style", "fusion",
                                                 "--reverse", "-display",  ":9",     "--version"}
                                  << QStringList{"voyantix " VOYANTIX_VERSION "\n"};
    QTest::newRow("Qt's joined values") << QStringList{"-style=fusion", "--stylesheet=a.qss", "--version"}
                                        << QStringList{"voyantix " VOYANTIX_VERSION "\n"};
}

void CommandLineTest::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    const Run run = runWithoutADisplay(arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    for (const QString& text : printed)
        QVERIFY2(run.output.contains(text), qPrintable(run.output));
}

// A line of Qt's own help left in English (its version option's "Displays version information."), in a French
// session or on a machine set to another language: the program speaks only French.
void CommandLineTest::helpHasNoEnglish_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("help, French") << QStringList{"--help"} << "fr_FR.UTF-8";
    QTest::newRow("help-all, French") << QStringList{"--help-all"} << "fr_FR.UTF-8";
    QTest::newRow("help, no language set") << QStringList{"--help"} << "C.UTF-8";
}

void CommandLineTest::helpHasNoEnglish()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const Run run = runWithoutADisplay(arguments, language);
    QCOMPARE(run.exitCode, 0);
    // Words of Qt's English help texts.
    static const QRegularExpression english(
        QStringLiteral("\\b(Usage|Arguments|Displays|information)\\b|Options:"));
    for (const QString& line : run.output.split(u'\n'))
        QVERIFY2(!english.match(line).hasMatch(), qPrintable(line));
}

// A wrong command line that aborts on the missing display instead of saying what is wrong, or an
// empty or stray path that silently falls back to the first parallel port.
void CommandLineTest::refusedWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("unknown option")      << QStringList{"--bogus"}             << "Option inconnue \"bogus\".";
    QTest::newRow("port without value")  << QStringList{"--port"}              << "Valeur manquante après \"--port\".";
    QTest::newRow("Qt's option without value") << QStringList{"-platform"}     << "Valeur manquante après \"--platform\".";
    QTest::newRow("empty port")          << QStringList{"--port", ""}          << portTakes;
    QTest::newRow("empty joined port")   << QStringList{"--port="}             << portTakes;
    QTest::newRow("bare argument")       << QStringList{"/tmp/x"}              << "Argument inattendu « /tmp/x ». " + portTakes;
    QTest::newRow("after --")            << QStringList{"--", "--port"}        << "Argument inattendu « --port ». " + portTakes;
    QTest::newRow("before --help")       << QStringList{"/tmp/x", "--help"}    << "Argument inattendu « /tmp/x ». " + portTakes;
    // clang-format on
}

void CommandLineTest::refusedWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Run run = runWithoutADisplay(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errors, QStringLiteral("voyantix: ") + said + QLatin1Char('\n'));
    QCOMPARE(run.output, QString());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
