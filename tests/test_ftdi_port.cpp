// SPDX-License-Identifier: GPL-3.0-or-later
// FTDI adapters in bit-bang mode: what the teacher is told when none can be used.
#include "ftdi_port.h"
#include "link_test.h"
#include "module_fixture.h"
#include "port_factory.h"

#include <QtTest>

class FtdiPortTest : public QObject {
    Q_OBJECT
private slots:
    void missingFtdiAdapter();
    void ftdiProblems_data();
    void ftdiProblems();
};

// No FTDI adapter plugged in: the status says so and the LEDs go on lighting on screen.
void FtdiPortTest::missingFtdiAdapter()
{
    VirtualClock clock;
    Module_DLL module(choosePort("ftdi"), clock);
    const ShownBytes shown(module);
    module.player().play(LinkTest::run());
    QCOMPARE(shown.values, (QList<int>{255, 0}));
    const QString status = module.status();
    if (status.startsWith(QStringLiteral("Voyants à l'écran et sur le module")))
        QSKIP("an FTDI adapter is plugged in: it got the link test");
    QVERIFY2(status.startsWith(QStringLiteral("Aucun adaptateur FTDI trouvé")), qPrintable(status));
    QVERIFY(status.endsWith(QStringLiteral("Les voyants s'allument seulement à l'écran.")));
    QVERIFY(module.missedTheModule());
}

// An adapter that cannot be opened reported without telling the teacher what to do.
void FtdiPortTest::ftdiProblems_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("says");
    QTest::newRow("not plugged in") << -3 << "Aucun adaptateur FTDI trouvé (FT232R ou FT245R) : le brancher";
    QTest::newRow("no permission") << -4 << "Accès refusé à l'adaptateur FTDI (reason) : autoriser l'utilisateur";
    QTest::newRow("held by another program") << -5 << "occupé par un autre programme";
    QTest::newRow("bit-bang refused") << -1 << "Adaptateur FTDI inutilisable (reason).";
}

void FtdiPortTest::ftdiProblems()
{
    QFETCH(int, result);
    QFETCH(QString, says);
    const QString problem = FtdiPort::openProblem(result, QStringLiteral("reason"));
    QVERIFY2(problem.contains(says), qPrintable(problem));
}

QTEST_MAIN(FtdiPortTest)
#include "test_ftdi_port.moc"
