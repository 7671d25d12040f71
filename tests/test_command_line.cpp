// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program's command line, run as a teacher would over SSH: no display at all.
#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void refusedWithoutADisplay_data();
    void refusedWithoutADisplay();
    void languageChosen_data();
    void languageChosen();
};

namespace {

struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// The built program with an empty environment but the pupil's language: no display, no Qt platform chosen.
Run runWithoutADisplay(const QStringList& arguments, const QStringList& language = {"LANG=fr_FR.UTF-8"})
{
    QProcessEnvironment noDisplay;
    for (const QString& variable : language)
        noDisplay.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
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
                          << QStringList{"Utilisation : ", "Nombres binaires et codes des caractères",
                                         "Options :", "Afficher les informations de version.", "--port <périphérique>"};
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

// The program's and Qt's texts in another language than the desktop's and --lang ask, a language code that
// is no language taken for one, or a desktop in neither language that gets English rather than French.
void CommandLineTest::languageChosen_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said"); // on the output, or on the errors after a mistake
    const QString french = QStringLiteral("--lang attend fr (français) ou en (anglais).");
    const QString english = QStringLiteral("--lang takes fr (French) or en (English).");
    // clang-format off
    QTest::newRow("English desktop")       << QStringList{"LANG=en_GB.UTF-8"} << QStringList{"--lang", "de"} << english;
    QTest::newRow("French desktop")        << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--lang", "de"} << french;
    QTest::newRow("German desktop")        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--lang", "de"} << french;
    QTest::newRow("C")                     << QStringList{"LANG=C"}           << QStringList{"--lang", "de"} << french;
    QTest::newRow("broken locale")         << QStringList{"LANG=xx"}          << QStringList{"--lang", "de"} << french;
    QTest::newRow("LC_ALL over LANG")      << QStringList{"LANG=fr_FR.UTF-8", "LC_ALL=en_US.UTF-8"} << QStringList{"--lang=EN"} << english;
    QTest::newRow("empty --lang")          << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang="}      << english;
    QTest::newRow("--lang en over French") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--lang", "en", "--help"} << "Usage: ";
    QTest::newRow("--lang fr over English") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang=fr", "--help"} << "Utilisation : ";
    // clang-format on
}

void CommandLineTest::languageChosen()
{
    QFETCH(QStringList, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Run run = runWithoutADisplay(arguments, language);
    if (arguments.contains(QStringLiteral("--help"))) {
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(said), qPrintable(run.output));
    } else {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QStringLiteral("voyantix: ") + said + QLatin1Char('\n'));
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
