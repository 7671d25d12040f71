// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of VOYANTIX against a minimal Qt window: the time from launch until the window's
// first frame is drawn on the X server, and the peak memory of the process.
#include "figures.h"

#include <QElapsedTimer>
#include <chrono>
#include <csignal>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Hears from the X server when a top-level window is first drawn into, with no polling:
// every window made on the root gets a damage report before it can be mapped and painted.
class FirstFrameWatch {
public:
    FirstFrameWatch()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        std::free(xcb_damage_query_version_reply(connection,
                                                 xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                                                          XCB_DAMAGE_MINOR_VERSION),
                                                 nullptr));
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~FirstFrameWatch()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    bool connected() const { return connection && !xcb_connection_has_error(connection); }

    // Forgets what earlier programs did, so the next frame is the next program's.
    void forgetEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
        mapped.reset();
    }

    bool waitForFirstFrame(std::chrono::milliseconds timeout)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const bool drawn = handle(event);
                std::free(event);
                if (drawn)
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
    // Whether the event is the first drawing into the mapped window.
    bool handle(const xcb_generic_event_t* event)
    {
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (!map->override_redirect)
                mapped = map->window;
        } else if (type == damageNotify) {
            return reinterpret_cast<const xcb_damage_notify_event_t*>(event)->drawable == mapped;
        }
        return false;
    }

    xcb_connection_t* connection;
    int damageNotify = -1;
    std::optional<xcb_window_t> mapped;
};

struct Start {
    double milliseconds; // until the window is first drawn; NaN when it never was
    double peakMegabytes;
};

Start launch(const QStringList& command, FirstFrameWatch& watch)
{
    watch.forgetEvents();
    QList<QByteArray> words;
    for (const QString& word : command)
        words.append(word.toLocal8Bit());
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    QElapsedTimer elapsed;
    elapsed.start();
    pid_t child = 0;
    if (::posix_spawn(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return {std::nan(""), 0};
    const bool drawn = watch.waitForFirstFrame(10s);
    const double milliseconds = double(elapsed.nsecsElapsed()) / 1e6;
    // Whatever the program does right after its first frame counts towards its memory too.
    std::this_thread::sleep_for(500ms);
    ::kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return {drawn ? milliseconds : std::nan(""), double(usage.ru_maxrss) / 1024};
}

// Medians over several starts of each program, the programs taking turns.
struct Starts {
    QList<double> milliseconds;
    QList<double> peakMegabytes;
};

QString ratio(const QList<double>& program, const QList<double>& yardstick, const QString& unit)
{
    return QStringLiteral("%1 / %2 %3 = %4 ×")
        .arg(fixed(median(program), 1), fixed(median(yardstick), 1), unit, fixed(median(program) / median(yardstick)));
}

} // namespace

int main()
{
    constexpr int runs = 7;
    const QString figure =
        QStringLiteral("start-up, launch to first frame drawn, median of %1: voyantix / empty window").arg(runs);
    FirstFrameWatch watch;
    if (!watch.connected()) {
        printFailure(figure, QStringLiteral("needs an X server with the DAMAGE extension (scripts/bench starts Xvfb)"));
        return 1;
    }
    // The same window with one caption: what drawing any text at all costs (fonts, shaping).
    const QList<QStringList> commands{
        {QStringLiteral(VOYANTIX_PROGRAM)},
        {QStringLiteral(MINIMAL_WINDOW_PROGRAM)},
        {QStringLiteral(MINIMAL_WINDOW_PROGRAM), QStringLiteral("Numération")},
    };
    // One start of each first, so all find the font cache and the libraries warm.
    for (const QStringList& command : commands)
        launch(command, watch);
    QList<Starts> starts(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (qsizetype program = 0; program < commands.size(); ++program) {
            const Start start = launch(commands.at(program), watch);
            if (std::isnan(start.milliseconds)) {
                printFailure(figure, QStringLiteral("%1 was never drawn").arg(commands.at(program).join(' ')));
                return 1;
            }
            starts[program].milliseconds.append(start.milliseconds);
            starts[program].peakMegabytes.append(start.peakMegabytes);
        }
    }
    const Starts& voyantix = starts.at(0);
    const Starts& empty = starts.at(1);
    const Starts& caption = starts.at(2);
    printFigure(figure, ratio(voyantix.milliseconds, empty.milliseconds, QStringLiteral("ms")),
                QStringLiteral("≤ 1.25 ×"), median(voyantix.milliseconds) <= 1.25 * median(empty.milliseconds));
    printReference(QStringLiteral("start-up, window with one caption / empty window"),
                   ratio(caption.milliseconds, empty.milliseconds, QStringLiteral("ms")),
                   QStringLiteral("what any text costs"));
    printReference(QStringLiteral("start-up, voyantix / window with one caption"),
                   ratio(voyantix.milliseconds, caption.milliseconds, QStringLiteral("ms")),
                   QStringLiteral("what the rest of the window costs"));
    printFigure(QStringLiteral("peak memory (max RSS), median of %1: voyantix / empty window").arg(runs),
                ratio(voyantix.peakMegabytes, empty.peakMegabytes, QStringLiteral("MiB")), QStringLiteral("≤ 1.25 ×"),
                median(voyantix.peakMegabytes) <= 1.25 * median(empty.peakMegabytes));
    printReference(QStringLiteral("peak memory, window with one caption / empty window"),
                   ratio(caption.peakMegabytes, empty.peakMegabytes, QStringLiteral("MiB")),
                   QStringLiteral("what any text costs"));
    return 0;
}
