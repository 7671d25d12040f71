// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated Uno running the serial board's firmware: its UART on a pty, its LED pins recorded as bytes.
//
// Usage: board_simulator FIRMWARE.elf
// Prints "pty PATH" once the line is ready, then "pins N" each time the eight LED pins settle on a
// new value. On SIGTERM or SIGINT it prints the sketch's UART set-up beside the line settings the
// program chose, and exits with 1 if they disagree or no byte ever came.
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>
#include <termios.h>
#include <unistd.h>

#include <avr_ioport.h>
#include <avr_uart.h>
#include <sim_avr.h>
#include <sim_elf.h>
#include <sim_io.h>
extern "C" {
#include <uart_pty.h>
}

namespace {

constexpr std::uint32_t cpuHz = 16000000;
// The sketch writes its eight pins one after the other, some 100 to 250 cycles apart; they count
// as one byte once no port has been written for 25 µs, less than a byte takes at 115200 baud (87 µs).
constexpr avr_cycle_count_t settleCycles = cpuHz / 40000;

// ATmega328P data-space addresses of the UART0 registers.
constexpr int UCSR0A = 0xC0, UCSR0B = 0xC1, UCSR0C = 0xC2, UBRR0L = 0xC4, UBRR0H = 0xC5;
constexpr avr_io_addr_t PORTB = 0x25, PORTD = 0x2B;

volatile std::sig_atomic_t stopRequested = 0;

struct Framing {
    double baud = 0;
    int dataBits = 0;
    char parity = '?'; // N, E or O
    int stopBits = 0;

    std::string text() const
    {
        return std::to_string(std::lround(baud)) + " baud, " + std::to_string(dataBits) + parity
            + std::to_string(stopBits);
    }
};

// What the firmware set in its UART registers, as Serial.begin() leaves them.
Framing sketchFraming(const avr_t* avr)
{
    const std::uint8_t* data = avr->data;
    const int ubrr = data[UBRR0L] | ((data[UBRR0H] & 0x0f) << 8);
    const bool doubleSpeed = data[UCSR0A] & 0x02;
    const int sizeCode = ((data[UCSR0C] >> 1) & 0x03) | (data[UCSR0B] & 0x04);
    constexpr int dataBits[] = {5, 6, 7, 8, 8, 8, 8, 9};
    constexpr char parities[] = {'N', '?', 'E', 'O'};
    return {double(cpuHz) / ((doubleSpeed ? 8 : 16) * (ubrr + 1)), dataBits[sizeCode],
            parities[(data[UCSR0C] >> 4) & 0x03], data[UCSR0C] & 0x08 ? 2 : 1};
}

double lineBaud(speed_t speed)
{
    constexpr struct {
        speed_t code;
        double baud;
    } speeds[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},     {B9600, 9600},    {B19200, 19200},
                  {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400}};
    for (const auto& s : speeds)
        if (s.code == speed)
            return s.baud;
    return 0;
}

// What the program set on its end of the line; a pty carries every byte whatever these say.
Framing lineFraming(int ptyMaster)
{
    termios settings{};
    if (::tcgetattr(ptyMaster, &settings) != 0)
        return {};
    constexpr int sizes[] = {5, 6, 7, 8};
    const tcflag_t c = settings.c_cflag;
    return {lineBaud(::cfgetospeed(&settings)), sizes[(c & CSIZE) / CS6], c & PARENB ? (c & PARODD ? 'O' : 'E') : 'N',
            c & CSTOPB ? 2 : 1};
}

// A UART receives well within about 2 % of its own rate.
bool agree(const Framing& sketch, const Framing& line)
{
    return line.baud > 0 && std::fabs(sketch.baud - line.baud) <= 0.025 * line.baud && sketch.dataBits == line.dataBits
        && sketch.parity == line.parity && sketch.stopBits == line.stopBits;
}

// The settings a USB CDC-ACM line (ttyACM) has when the board is plugged in: the kernel's
// cooked defaults at 9600 baud. simavr makes its pty raw; a program must do that itself.
void resetToFreshTtyAcm(int ptyMaster)
{
    termios settings{};
    settings.c_iflag = ICRNL | IXON;
    settings.c_oflag = OPOST | ONLCR;
    settings.c_cflag = CS8 | CREAD | HUPCL | CLOCAL;
    settings.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN;
    const cc_t controls[] = {3, 034, 0177, 025, 4, 0, 1, 0, 021, 023, 032, 0, 022, 017, 027, 026, 0};
    std::memcpy(settings.c_cc, controls, sizeof controls);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    ::tcsetattr(ptyMaster, TCSANOW, &settings);
}

struct Board {
    avr_t* avr = nullptr;
    uart_pty_t uart{};
    std::uint8_t portD = 0, portB = 0;
    std::uint8_t recorded = 0; // the pins at reset: all low
    long bytesIn = 0;
    Framing sketch, line;
    bool disagreed = false;

    // Pins 2 to 7 are PD2..PD7, pins 8 and 9 are PB0 and PB1.
    std::uint8_t leds() const { return std::uint8_t((portD >> 2) | ((portB & 0x03) << 6)); }
};

avr_cycle_count_t recordSettledPins(avr_t*, avr_cycle_count_t, void* param)
{
    Board& board = *static_cast<Board*>(param);
    if (board.leds() != board.recorded) {
        board.recorded = board.leds();
        std::printf("pins %d\n", board.recorded);
        std::fflush(stdout);
    }
    return 0;
}

void portDChanged(avr_irq_t*, std::uint32_t value, void* param)
{
    static_cast<Board*>(param)->portD = std::uint8_t(value);
}

void portBChanged(avr_irq_t*, std::uint32_t value, void* param)
{
    static_cast<Board*>(param)->portB = std::uint8_t(value);
}

// Any write to PORTB or PORTD, even one that changes no pin, means the sketch is still at work.
void portWritten(avr_irq_t*, std::uint32_t, void* param)
{
    Board& board = *static_cast<Board*>(param);
    avr_cycle_timer_cancel(board.avr, recordSettledPins, &board);
    avr_cycle_timer_register(board.avr, settleCycles, recordSettledPins, &board);
}

// Each byte from the program is checked against the set-up of both ends as it enters the UART.
void byteEntersUart(avr_irq_t*, std::uint32_t, void* param)
{
    Board& board = *static_cast<Board*>(param);
    ++board.bytesIn;
    if (board.disagreed)
        return; // keep the first disagreement for the report
    board.sketch = sketchFraming(board.avr);
    board.line = lineFraming(board.uart.pty.s);
    board.disagreed = !agree(board.sketch, board.line);
}

void requestStop(int)
{
    stopRequested = 1;
}

// uart_pty also names its line /tmp/simavr-uart0, a name every simulator on the machine takes over;
// the board's line is only ever given by its own path.
void forgetSharedLink(const char* line)
{
    constexpr const char* sharedLink = "/tmp/simavr-uart0";
    char target[sizeof(uart_pty_port_t::slavename)]{};
    if (::readlink(sharedLink, target, sizeof target - 1) > 0 && std::strcmp(target, line) == 0)
        ::unlink(sharedLink);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FIRMWARE.elf\n", argv[0]);
        return 2;
    }
    elf_firmware_t firmware{};
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        std::fprintf(stderr, "%s: cannot read the firmware\n", argv[1]);
        return 2;
    }
    std::strcpy(firmware.mmcu, "atmega328p");
    firmware.frequency = cpuHz;

    static Board board;
    board.avr = avr_make_mcu_by_name(firmware.mmcu);
    if (!board.avr || avr_init(board.avr) != 0)
        return 2;
    avr_load_firmware(board.avr, &firmware);

    // Only the simulation thread takes the stop signals; the pty thread keeps bridging.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    uart_pty_init(board.avr, &board.uart);
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);

    uart_pty_connect(&board.uart, '0');
    forgetSharedLink(board.uart.pty.slavename);
    avr_irq_register_notify(board.uart.irq + IRQ_UART_PTY_BYTE_OUT, byteEntersUart, &board);
    avr_irq_register_notify(avr_io_getirq(board.avr, AVR_IOCTL_IOPORT_GETIRQ('D'), IOPORT_IRQ_PIN_ALL), portDChanged,
                            &board);
    avr_irq_register_notify(avr_io_getirq(board.avr, AVR_IOCTL_IOPORT_GETIRQ('B'), IOPORT_IRQ_PIN_ALL), portBChanged,
                            &board);
    for (const avr_io_addr_t port : {PORTB, PORTD})
        avr_irq_register_notify(avr_iomem_getirq(board.avr, port, nullptr, AVR_IOMEM_IRQ_ALL), portWritten, &board);
    resetToFreshTtyAcm(board.uart.pty.s);
    std::printf("pty %s\n", board.uart.pty.slavename);
    std::fflush(stdout);

    int state = cpu_Running;
    while (!stopRequested && state != cpu_Done && state != cpu_Crashed)
        state = avr_run(board.avr);

    std::printf("bytes into the UART: %ld\n", board.bytesIn);
    std::printf("sketch UART: %s\n", board.sketch.text().c_str());
    std::printf("program's line: %s\n", board.line.text().c_str());
    const bool sound = board.bytesIn > 0 && !board.disagreed && state != cpu_Crashed;
    std::printf("line set-up: %s\n", sound ? "matches" : "MISMATCH");
    std::fflush(stdout);
    // uart_pty_stop() would end the process with SIGINT; leaving closes the pty all the same.
    std::_Exit(sound ? 0 : 1);
}
