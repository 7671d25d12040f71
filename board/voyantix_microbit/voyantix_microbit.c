// SPDX-License-Identifier: GPL-3.0-or-later
// The VOYANTIX module on a BBC micro:bit v1 or v2: each byte received on the USB serial line lights its
// eight bits on the LED matrix, with no SDK. Built with -DMICROBIT_V1 or -DMICROBIT_V2.
#include "matrix_pins.h"

#include <stdbool.h>
#include <stdint.h>

#define REG(address) (*(volatile uint32_t*)(address))

// The nRF51822 and the nRF52833 keep these peripherals at the same addresses.
#define CLOCK_TASKS_HFCLKSTART REG(0x40000000u)
#define CLOCK_EVENTS_HFCLKSTARTED REG(0x40000100u)
#define UART_TASKS_STARTRX REG(0x40002000u)
#define UART_EVENTS_RXDRDY REG(0x40002108u)
#define UART_INTENSET REG(0x40002304u)
#define UART_ENABLE REG(0x40002500u)
#define UART_PSELTXD REG(0x4000250Cu)
#define UART_PSELRXD REG(0x40002514u)
#define UART_RXD REG(0x40002518u)
#define UART_BAUDRATE REG(0x40002524u)
#define UART_CONFIG REG(0x4000256Cu)
#define TIMER0_TASKS_START REG(0x40008000u)
#define TIMER0_TASKS_CLEAR REG(0x4000800Cu)
#define TIMER0_EVENTS_COMPARE0 REG(0x40008140u)
#define TIMER0_SHORTS REG(0x40008200u)
#define TIMER0_INTENSET REG(0x40008304u)
#define TIMER0_MODE REG(0x40008504u)
#define TIMER0_BITMODE REG(0x40008508u)
#define TIMER0_PRESCALER REG(0x40008510u)
#define TIMER0_CC0 REG(0x40008540u)
#define NVIC_ISER REG(0xE000E100u)
// The check's faulty copy that shows nothing writes its pins elsewhere.
#ifndef GPIO_BASE
#define GPIO_BASE 0x50000000u
#endif
#define GPIO_OUT(port) REG(GPIO_BASE + 0x504u + 0x300u * (port))
#define GPIO_DIRSET(port) REG(GPIO_BASE + 0x518u + 0x300u * (port))

#if defined(MICROBIT_V1)
static const struct MatrixPins* const pins = &microbitV1;
#elif defined(MICROBIT_V2)
static const struct MatrixPins* const pins = &microbitV2;
#else
#error "Define MICROBIT_V1 or MICROBIT_V2"
#endif

enum { uartIrq = 2, timer0Irq = 8 };

// The line the program sets: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control. The
// check's faulty copies set another rate here.
#ifndef UART_BAUDRATE_VALUE
#define UART_BAUDRATE_VALUE 0x00275000u // 9600 baud
#endif

// Each row of the scan stays lit 2 ms: the eight LEDs are lit again every 4 ms, 250 times a second,
// far above what an eye sees flicker.
enum { rowMicroseconds = 2000 };

// A byte is shown for at least one whole scan, so none is skipped when several come at once; a
// sender faster than 250 bytes a second for longer than the queue holds loses its oldest bytes.
enum { queueSize = 64 };
static uint8_t queue[queueSize];
static uint8_t queueHead, queueCount;

static uint8_t shown;    // the byte on the matrix
static uint8_t scanStep; // which of the two rows of LEDs is lit
static bool shownWhole;  // the byte shown has been lit by a whole scan

static void light(uint8_t step)
{
    uint32_t out[2] = {0, 0};
    for (unsigned index = 0; index < pins->columnCount; ++index)
        out[pins->columnPins[index] / 32] |= 1u << (pins->columnPins[index] % 32); // every column dark
    const struct ScanRow* row = &pins->scanRows[step];
    out[row->row / 32] |= 1u << (row->row % 32);
    const uint8_t bits = step == 0 ? shown >> 4 : shown & 0x0f;
    for (unsigned index = 0; index < 4; ++index) {
        if (bits & (0x08u >> index))
            out[row->columns[index] / 32] &= ~(1u << (row->columns[index] % 32));
    }
#if defined(MICROBIT_V2)
    GPIO_OUT(1) = out[1];
#endif
    GPIO_OUT(0) = out[0];
}

static void show(uint8_t value)
{
    shown = value;
    shownWhole = false;
    scanStep = 0;
    TIMER0_TASKS_CLEAR = 1;
    light(0);
}

void timer0Interrupt(void)
{
    TIMER0_EVENTS_COMPARE0 = 0;
    (void)TIMER0_EVENTS_COMPARE0; // the write lands before the interrupt returns, or it fires again
    if (scanStep == 0) {
        scanStep = 1;
        light(1);
        return;
    }
    shownWhole = true;
    if (queueCount > 0) {
        const uint8_t next = queue[queueHead];
        queueHead = (uint8_t)((queueHead + 1) % queueSize);
        --queueCount;
        show(next);
        return;
    }
    scanStep = 0;
    light(0);
}

static void received(uint8_t value)
{
    if (shownWhole && queueCount == 0) {
        show(value);
        return;
    }
    if (queueCount == queueSize) {
        queueHead = (uint8_t)((queueHead + 1) % queueSize);
        --queueCount;
    }
    queue[(queueHead + queueCount) % queueSize] = value;
    ++queueCount;
}

void uartInterrupt(void)
{
    // The event is cleared before the byte is taken: taking the byte raises the event again at once
    // when more wait in the UART, and clearing it afterwards would lose them all.
    while (UART_EVENTS_RXDRDY) {
#if defined(CLEAR_RXDRDY_AFTER_READ)
        const uint8_t value = (uint8_t)UART_RXD;
        UART_EVENTS_RXDRDY = 0;
#else
        UART_EVENTS_RXDRDY = 0;
        (void)UART_EVENTS_RXDRDY;
        const uint8_t value = (uint8_t)UART_RXD;
#endif
        received(value);
    }
}

static void startUart(void)
{
    UART_PSELTXD = pins->uartTx;
    UART_PSELRXD = pins->uartRx;
    UART_ENABLE = 4;
    // The UART takes its settings only once it is enabled.
    UART_BAUDRATE = UART_BAUDRATE_VALUE;
    UART_CONFIG = 0;         // no parity, no flow control; 8 data bits and 1 stop bit are the only framing
    UART_INTENSET = 1u << 2; // RXDRDY
    UART_TASKS_STARTRX = 1;
}

static void startScan(void)
{
    TIMER0_MODE = 0;      // timer
    TIMER0_BITMODE = 0;   // 16 bits
    TIMER0_PRESCALER = 4; // 16 MHz / 2^4: 1 µs a tick
    TIMER0_CC0 = rowMicroseconds;
    TIMER0_SHORTS = 1; // COMPARE0 clears the timer
    TIMER0_INTENSET = 1u << 16;
    TIMER0_TASKS_START = 1;
}

extern uint32_t __bss_start[], __bss_end[];

void reset(void)
{
    for (volatile uint32_t* word = __bss_start; word < __bss_end; ++word)
        *word = 0;
    // The crystal keeps the UART's rate within its tolerance; an emulator may never say it started.
    CLOCK_TASKS_HFCLKSTART = 1;
    for (unsigned wait = 0; wait < 100000 && !CLOCK_EVENTS_HFCLKSTARTED; ++wait) {}
    for (unsigned index = 0; index < pins->rowCount; ++index)
        GPIO_DIRSET(pins->rowPins[index] / 32) = 1u << (pins->rowPins[index] % 32);
    for (unsigned index = 0; index < pins->columnCount; ++index)
        GPIO_DIRSET(pins->columnPins[index] / 32) = 1u << (pins->columnPins[index] % 32);
    show(0);
    startScan();
    startUart();
    NVIC_ISER = (1u << uartIrq) | (1u << timer0Irq);
    // Between bytes and scan steps the processor sleeps; each interrupt does the work.
    for (;;)
        __asm__ volatile("wfi");
}

static void halt(void)
{
    for (;;) {}
}

extern uint32_t __stack_top[];

__attribute__((section(".vectors"), used)) static const void* const vectors[16 + 32] = {
    [0] = __stack_top,
    [1] = reset,
    [2] = halt,
    [3] = halt,
    [16 + uartIrq] = uartInterrupt,
    [16 + timer0Irq] = timer0Interrupt,
};
