// SPDX-License-Identifier: GPL-3.0-or-later
// Which back-end --port picks for the device it names.
#include "port_factory.h"

#include <QtTest>

class PortChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void backEndChoice_data();
    void backEndChoice();
};

// A device handed to the wrong back-end, such as a serial board treated as a parallel port,
// or a device written to although --port did not name it.
void PortChoiceTest::backEndChoice_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("device");
    QTest::newRow("no --port") << "" << "port parallèle /dev/parport0";
    QTest::newRow("second parallel port") << "/dev/parport1" << "port parallèle /dev/parport1";
    QTest::newRow("USB serial board") << "/dev/ttyACM0" << "port série /dev/ttyACM0";
    QTest::newRow("USB serial adapter") << "/dev/ttyUSB0" << "port série /dev/ttyUSB0";
    QTest::newRow("FTDI adapter") << "ftdi" << "port USB (adaptateur FTDI)";
    QTest::newRow("byte stream") << "leds.bin" << "flux d'octets leds.bin";
}

void PortChoiceTest::backEndChoice()
{
    QFETCH(QString, argument);
    QFETCH(QString, device);
    const auto port = choosePort(argument);
    QCOMPARE(port->description(), QStringLiteral("Voyants à l'écran. Module attendu sur le %1 : "
                                                 "« Test de la liaison » le vérifie.").arg(device));
}

QTEST_MAIN(PortChoiceTest)
#include "test_port_choice.moc"
