// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program's command line, run as a teacher would over SSH: no display at all.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void helpInOneLanguage_data();
    void helpInOneLanguage();
    void refusedWithoutADisplay_data();
    void refusedWithoutADisplay();
    void noWindowEndsCleanly_data();
    void noWindowEndsCleanly();
    void languageChosen_data();
    void languageChosen();
};

namespace {

struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// The built program with an empty environment but the pupil's language: no display, no Qt platform chosen
// unless the test names one.
Run runWithoutADisplay(const QStringList& arguments, const QStringList& environment = {})
{
    QProcessEnvironment noDisplay;
    noDisplay.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    for (const QString& variable : environment)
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
// session or on a machine set to another language; or a line left in French in the English help: the program
// speaks one language at a time.
void CommandLineTest::helpInOneLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("otherLanguage"); // words or letters of the other language's help
    const QString english = QStringLiteral("\\b(Usage|Arguments|Displays|information)\\b|Options:");
    // No English line of the help has an accented letter, French quotes or a space before a colon.
    const QString french =
        QStringLiteral("[À-ÿ«»]| :\\s|\\b(Afficher|Périphérique|[Ll]angue|fichier|par exemple|sous)\\b");
    // clang-format off
    QTest::newRow("help, French")          << QStringList{"--help"}                   << "fr_FR.UTF-8" << english;
    QTest::newRow("help-all, French")      << QStringList{"--help-all"}               << "fr_FR.UTF-8" << english;
    QTest::newRow("help, no language set") << QStringList{"--help"}                   << "C.UTF-8"     << english;
    QTest::newRow("help, English")         << QStringList{"--help"}                   << "en_GB.UTF-8" << french;
    QTest::newRow("help-all, English")     << QStringList{"--help-all"}               << "en_US.UTF-8" << french;
    QTest::newRow("help, --lang en")       << QStringList{"--lang", "en", "--help"}   << "C.UTF-8"     << french;
    // clang-format on
}

void CommandLineTest::helpInOneLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, otherLanguage);
    const Run run = runWithoutADisplay(arguments, {QStringLiteral("LANG=") + language});
    QCOMPARE(run.exitCode, 0);
    const QRegularExpression other(otherLanguage, QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& line : run.output.split(u'\n'))
        QVERIFY2(!other.match(line).hasMatch(), qPrintable(line));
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

// A start with no display to reach, or a Qt platform that does not exist, ending in SIGABRT (exit 134)
// with Qt's English advice to reinstall the program; a style sheet read without end until memory ran out.
void CommandLineTest::noWindowEndsCleanly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said"); // the message; its start where it lists the machine's plugins
    const QString noDisplay = QStringLiteral(
        "Aucun écran où ouvrir la fenêtre : DISPLAY n'est pas défini. Démarrer VOYANTIX dans une session "
        "graphique, ou nommer l'écran avec -display, par exemple -display :0.");
    const QString noPlatformName = QStringLiteral(
        "-platform et QT_QPA_PLATFORM attendent le nom d'un affichage de Qt, par exemple -platform xcb.");
    const auto noSuchPlatform = [](const QString& name) {
        return QStringLiteral("L'affichage de Qt « %1 » n'existe pas (présents : ").arg(name);
    };
    const auto noX11At = [](const QString& display) {
        return QStringLiteral("L'écran X11 « %1 » ne répond pas : vérifier -display ou DISPLAY, ou démarrer VOYANTIX "
                              "dans une session graphique.")
            .arg(display);
    };
    const auto styleSheet = [](const QString& file, const QString& what) {
        return QStringLiteral("La feuille de style « %1 » %2 : vérifier -stylesheet.").arg(file, what);
    };
    // clang-format off
    QTest::newRow("no DISPLAY")             << QStringList{}                              << QStringList{}                            << noDisplay;
    QTest::newRow("empty DISPLAY")          << QStringList{}                              << QStringList{"DISPLAY="}                  << noDisplay;
    QTest::newRow("DISPLAY of no server")   << QStringList{}                              << QStringList{"DISPLAY=:987"}              << noX11At(":987");
    QTest::newRow("wrong -display")         << QStringList{"-display", ":987"}            << QStringList{}                            << noX11At(":987");
    QTest::newRow("wrong --display")        << QStringList{"--display", "nowhere:987"}    << QStringList{"DISPLAY=:986"}              << noX11At("nowhere:987");
    QTest::newRow("-platform bogus")        << QStringList{"-platform", "bogus"}          << QStringList{}                            << noSuchPlatform("bogus");
    QTest::newRow("--platform with options")<< QStringList{"--platform", "Bogus:x=1"}     << QStringList{}                            << noSuchPlatform("bogus");
    QTest::newRow("QT_QPA_PLATFORM bogus")  << QStringList{}                              << QStringList{"QT_QPA_PLATFORM=bogus"}     << noSuchPlatform("bogus");
    QTest::newRow("-platform ''")           << QStringList{"-platform", ""}               << QStringList{}                            << noPlatformName;
    QTest::newRow("empty name first")       << QStringList{"-platform", ";offscreen"}     << QStringList{}                            << noPlatformName;
    QTest::newRow("plugins elsewhere")      << QStringList{"-platformpluginpath", "/nonexistent", "-platform", "bogus"} << QStringList{} << noSuchPlatform("bogus");
    // Wayland first, then X11: what is missing for each, the Wayland plugin itself where it is not installed.
    QTest::newRow("Wayland of no server")   << QStringList{}                              << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=/nonexistent"} << "… " + noDisplay;
    QTest::newRow("style sheet /dev/zero")  << QStringList{"-stylesheet", "/dev/zero"}    << QStringList{}                            << styleSheet("/dev/zero", "n'est pas un fichier ordinaire");
    QTest::newRow("style sheet joined")     << QStringList{"--stylesheet=/dev/zero"}      << QStringList{}                            << styleSheet("/dev/zero", "n'est pas un fichier ordinaire");
    QTest::newRow("style sheet folder")     << QStringList{"-stylesheet", "/"}            << QStringList{}                            << styleSheet("/", "n'est pas un fichier ordinaire");
    QTest::newRow("style sheet missing")    << QStringList{"-stylesheet", "/nonexistent.qss"} << QStringList{}                        << styleSheet("/nonexistent.qss", "est introuvable");
    QTest::newRow("style sheet 2 MiB")      << QStringList{"-stylesheet", "LARGE"}        << QStringList{}                            << styleSheet("LARGE", "dépasse 1 Mio");
    // clang-format on
}

void CommandLineTest::noWindowEndsCleanly()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X987")) || QFile::exists(QStringLiteral("/tmp/.X11-unix/X986")))
        QSKIP("an X server runs on display :986 or :987 here");
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.qss"));
    if (arguments.contains(QStringLiteral("LARGE"))) {
        QFile sheet(large);
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        QVERIFY(sheet.resize(2 * 1024 * 1024));
        arguments.replace(arguments.indexOf(QStringLiteral("LARGE")), large);
        said.replace(QStringLiteral("LARGE"), large);
    }
    const Run run = runWithoutADisplay(arguments, environment);
    QVERIFY2(run.exitCode == 1, qPrintable(run.errors));
    QCOMPARE(run.output, QString());
    const QString expected = QStringLiteral("voyantix: ") + said;
    if (said.startsWith(QStringLiteral("… "))) {
        QVERIFY2(run.errors.startsWith(QStringLiteral("voyantix: ")), qPrintable(run.errors));
        QVERIFY2(run.errors.endsWith(said.sliced(2) + QLatin1Char('\n')), qPrintable(run.errors));
    } else if (said.endsWith(QStringLiteral("(présents : "))) {
        QVERIFY2(run.errors.startsWith(expected), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(QLatin1String("offscreen")), qPrintable(run.errors));
        QVERIFY2(run.errors.endsWith(QStringLiteral(") : vérifier -platform ou QT_QPA_PLATFORM.\n")),
                 qPrintable(run.errors));
    } else {
        QCOMPARE(run.errors, expected + QLatin1Char('\n'));
    }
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
