// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of VOYANTIX against a minimal Qt window: the time from launch until the X server
// maps the window, and the peak memory of the process.
#include "figures.h"

#include <QElapsedTimer>
#include <chrono>
#include <poll.h>
#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Hears from the X server whenever a top-level window is mapped, with no polling delay.
class MapWatch {
public:
    MapWatch()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~MapWatch() { xcb_disconnect(connection); }

    bool connected() const { return !xcb_connection_has_error(connection); }

    // Forgets what earlier programs did, so the next map is the next program's.
    void forgetEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    bool waitForMap(std::chrono::milliseconds timeout)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            const qint64 left = timeout.count() - waited.elapsed();
            if (left <= 0 || xcb_connection_has_error(connection))
                return false;
            pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&readable, 1, int(left));
        }
    }

private:
    xcb_connection_t* connection;
};

struct Start {
    double milliseconds; // until the window is mapped; NaN when it never was
    double peakMegabytes;
};

Start launch(const char* program, MapWatch& watch)
{
    watch.forgetEvents();
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    QElapsedTimer elapsed;
    elapsed.start();
    pid_t child = 0;
    if (::posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
        return {std::nan(""), 0};
    const bool mapped = watch.waitForMap(10s);
    const double milliseconds = double(elapsed.nsecsElapsed()) / 1e6;
    // The first paint and whatever the program does right after showing count towards its memory.
    std::this_thread::sleep_for(500ms);
    ::kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return {mapped ? milliseconds : std::nan(""), double(usage.ru_maxrss) / 1024};
}

void compare(const QString& figure, const QString& unit, const QList<double>& program, const QList<double>& minimal)
{
    const double ratio = median(program) / median(minimal);
    printFigure(figure,
                QStringLiteral("%1 / %2 %3 = %4 ×").arg(fixed(median(program), 1), fixed(median(minimal), 1), unit, fixed(ratio)),
                QStringLiteral("≤ 1.25 ×"), ratio <= 1.25);
}

} // namespace

int main()
{
    constexpr int runs = 7;
    const QString figure = QStringLiteral("start-up, launch to window mapped, median of %1: voyantix / minimal window").arg(runs);
    MapWatch watch;
    if (!watch.connected()) {
        printFailure(figure, QStringLiteral("needs an X server (scripts/bench starts Xvfb)"));
        return 1;
    }
    // One start of each first, so both find the font cache and the libraries warm.
    launch(VOYANTIX_PROGRAM, watch);
    launch(MINIMAL_WINDOW_PROGRAM, watch);
    QList<double> programTimes, minimalTimes, programMemory, minimalMemory;
    for (int run = 0; run < runs; ++run) {
        const Start program = launch(VOYANTIX_PROGRAM, watch);
        const Start minimal = launch(MINIMAL_WINDOW_PROGRAM, watch);
        if (std::isnan(program.milliseconds) || std::isnan(minimal.milliseconds)) {
            printFailure(figure, QStringLiteral("a window never showed"));
            return 1;
        }
        programTimes.append(program.milliseconds);
        minimalTimes.append(minimal.milliseconds);
        programMemory.append(program.peakMegabytes);
        minimalMemory.append(minimal.peakMegabytes);
    }
    compare(figure, QStringLiteral("ms"), programTimes, minimalTimes);
    compare(QStringLiteral("peak memory (max RSS), median of %1: voyantix / minimal window").arg(runs), QStringLiteral("MiB"),
            programMemory, minimalMemory);
    return 0;
}
