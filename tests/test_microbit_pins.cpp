// SPDX-License-Identifier: GPL-3.0-or-later
// The micro:bit firmware's pin map, for both boards, against the pins the micro:bit's makers publish.
#include "matrix_pins.h"
#include "microbit_board.h"

#include <QtTest>
#include <algorithm>

namespace {

struct Pins {
    int row = -1;
    int column = -1;
};

const MatrixPins& firmwarePins(int board)
{
    return board == 1 ? microbitV1 : microbitV2;
}

// The pins the firmware drives for one bit: the scan step of its four, the column of its place.
Pins firmwarePinsOfBit(int board, int bit)
{
    const ScanRow& step = firmwarePins(board).scanRows[bit >= 4 ? 0 : 1];
    return {step.row, step.columns[3 - bit % 4]};
}

// The pins that light the bit's LED on the board as published.
Pins publishedPinsOfBit(int board, int bit)
{
    const microbit::Led led = microbit::ledOfBit(bit);
    if (board == 2)
        return {microbit::v2::rowPins[led.y], microbit::v2::columnPins[led.x]};
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (microbit::v1::ledAt[column][row] == led)
                return {microbit::v1::rowPins[row], microbit::v1::columnPins[column]};
        }
    }
    return {};
}

template <std::size_t size>
QList<int> sorted(const int (&pins)[size])
{
    QList<int> list(std::begin(pins), std::end(pins));
    std::ranges::sort(list);
    return list;
}

QList<int> sorted(const std::uint8_t* pins, int count)
{
    QList<int> list(pins, pins + count);
    std::ranges::sort(list);
    return list;
}

} // namespace

class MicrobitPinsTest : public QObject {
    Q_OBJECT
private slots:
    void eachBitLightsItsLed_data();
    void eachBitLightsItsLed();
    void matrixAndLine_data();
    void matrixAndLine();
};

// A bit lit at the wrong place, so that the pupil reads another number than the one sent.
void MicrobitPinsTest::eachBitLightsItsLed_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("bit");
    for (int board : {1, 2}) {
        for (int bit = 7; bit >= 0; --bit)
            QTest::addRow("v%d bit %d", board, bit) << board << bit;
    }
}

void MicrobitPinsTest::eachBitLightsItsLed()
{
    QFETCH(int, board);
    QFETCH(int, bit);
    const Pins firmware = firmwarePinsOfBit(board, bit);
    const Pins published = publishedPinsOfBit(board, bit);
    QCOMPARE(firmware.row, published.row);
    QCOMPARE(firmware.column, published.column);
}

// A matrix pin left floating, which lets the LEDs glow or ghost, or a serial line on pins that do
// not lead to the USB interface chip.
void MicrobitPinsTest::matrixAndLine_data()
{
    QTest::addColumn<QList<int>>("firmware");
    QTest::addColumn<QList<int>>("published");
    QTest::newRow("v1 rows") << sorted(microbitV1.rowPins, microbitV1.rowCount) << sorted(microbit::v1::rowPins);
    QTest::newRow("v1 columns") << sorted(microbitV1.columnPins, microbitV1.columnCount)
                                << sorted(microbit::v1::columnPins);
    QTest::newRow("v1 serial line") << QList<int>{microbitV1.uartTx, microbitV1.uartRx}
                                    << QList<int>{microbit::v1::uartTx, microbit::v1::uartRx};
    QTest::newRow("v2 rows") << sorted(microbitV2.rowPins, microbitV2.rowCount) << sorted(microbit::v2::rowPins);
    QTest::newRow("v2 columns") << sorted(microbitV2.columnPins, microbitV2.columnCount)
                                << sorted(microbit::v2::columnPins);
    QTest::newRow("v2 serial line") << QList<int>{microbitV2.uartTx, microbitV2.uartRx}
                                    << QList<int>{microbit::v2::uartTx, microbit::v2::uartRx};
}

void MicrobitPinsTest::matrixAndLine()
{
    QFETCH(QList<int>, firmware);
    QFETCH(QList<int>, published);
    QCOMPARE(firmware, published);
}

QTEST_GUILESS_MAIN(MicrobitPinsTest)
#include "test_microbit_pins.moc"
