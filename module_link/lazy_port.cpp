// SPDX-License-Identifier: GPL-3.0-or-later
#include "lazy_port.h"

bool LazyPort::write(std::uint8_t value)
{
    if (state == State::untried) {
        problem = attach();
        state = problem.isEmpty() ? State::reached : State::unreachable;
    }
    if (state == State::unreachable)
        return false;
    const QString failure = send(value);
    if (failure.isEmpty())
        return true;
    // A device that failed once is left alone: a half-working link would mislead the pupil.
    problem = QStringLiteral("Écriture impossible sur %1 (%2) : relancer le programme.").arg(deviceName(), failure);
    state = State::unreachable;
    return false;
}

QString LazyPort::description() const
{
    switch (state) {
    case State::untried:
        return QStringLiteral("Voyants à l'écran. Module attendu sur le %1 : "
                              "« Test de la liaison » le vérifie.")
            .arg(deviceName());
    case State::reached:
        return QStringLiteral("Voyants à l'écran et sur le module VOYANTIX du %1.").arg(deviceName());
    case State::unreachable:
        break;
    }
    return problem + QStringLiteral(" Les voyants s'allument seulement à l'écran.");
}
