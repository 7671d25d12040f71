// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_test.h"

#include "tempo.h"

Sequence LinkTest::run()
{
    Sequence steps;
    // All eight bits are lit for linkTestTempo, then zero darkens them.
    steps.write(255);
    steps.attendre(linkTestTempo);
    steps.write(0);
    return steps;
}
