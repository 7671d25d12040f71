// SPDX-License-Identifier: GPL-3.0-or-later
// Module_DLL: the one address wired to the module, and the real hold.
#include "module_fixture.h"
#include "steady_clock.h"

#include <QtTest>

class ModuleLinkTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheDataRegisterIsWired();
    void realHoldIsNeverEarly();
};

// A stray address or a value above a byte reaching the LEDs.
void ModuleLinkTest::onlyTheDataRegisterIsWired()
{
    ModuleFixture m;
    m.module.Out32(889, 1);
    m.module.Out32(888, 0x1FF);
    QCOMPARE(m.port->bytes(), QList<int>{255});
}

// A hold that ends before its time on the real clock.
void ModuleLinkTest::realHoldIsNeverEarly()
{
    SteadyClock clock;
    for (const double seconds : {0.1, 0.0015, 0.02}) {
        const auto start = clock.now();
        auto* port = new RecordingPort(clock);
        Module_DLL module{std::unique_ptr<Port>(port), clock};
        module.attendre(seconds);
        QVERIFY(clock.now() - start >= std::chrono::duration<double>(seconds));
    }
}

QTEST_MAIN(ModuleLinkTest)
#include "test_module_link.moc"
