// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program's command line, run as a teacher would over SSH: no display at all.
#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

// --help or --version aborting where no window system can be reached, or no longer in French.
void CommandLineTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("help") << "--help"
                          << QStringList{"Utilisation : ", "Nombres binaires et codes des caractères",
                                         "Options :", "Afficher les informations de version.", "--port <périphérique>"};
    QTest::newRow("version") << "--version" << QStringList{"voyantix " VOYANTIX_VERSION "\n"};
}

void CommandLineTest::answersWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QStringList, printed);
    QProcessEnvironment noDisplay;
    noDisplay.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    QProcess voyantix;
    voyantix.setProcessEnvironment(noDisplay);
    voyantix.start(QStringLiteral(VOYANTIX_BINARY), {option});
    QVERIFY(voyantix.waitForFinished());
    const QString output = QString::fromUtf8(voyantix.readAllStandardOutput());
    QVERIFY2(voyantix.exitStatus() == QProcess::NormalExit && voyantix.exitCode() == 0,
             voyantix.readAllStandardError().constData());
    for (const QString& text : printed)
        QVERIFY2(output.contains(text), qPrintable(output));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
