// SPDX-License-Identifier: GPL-3.0-or-later
// "Test de la liaison": all eight LEDs lit for two seconds, then dark, so the pupil sees the link works.
#pragma once

#include "sequence.h"

namespace LinkTest {

Sequence run();

} // namespace LinkTest
