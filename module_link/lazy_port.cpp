// SPDX-License-Identifier: GPL-3.0-or-later
#include "lazy_port.h"

#include <QCoreApplication>

bool LazyPort::write(std::uint8_t value)
{
    if (state != State::reached && !reachAgain())
        return false;
    const std::optional<Missed> missed = send(value);
    if (!missed)
        return true;
    // The rest of a sequence goes on on screen only: a half-working link would mislead the pupil.
    problem = QCoreApplication::translate("LazyPort", "Écriture impossible sur %1 (%2) : %3")
                  .arg(deviceName(), missed->reason, lookedForAgain());
    if (missed->transient) {
        state = State::stalled;
    } else {
        detach();
        state = State::detached;
    }
    return false;
}

// At most once per action, so a module out of reach costs a sequence no more than one attempt.
bool LazyPort::reachAgain()
{
    if (!retryDue)
        return false;
    retryDue = false;
    if (state == State::detached) {
        const QString failure = attach();
        if (!failure.isEmpty()) {
            detach();
            problem = failure;
            return false;
        }
    }
    state = State::reached;
    return true;
}

void LazyPort::tryAgainAtNextWrite()
{
    // Let go as a device that fails a write is, so that the action's first write opens it again.
    if (state != State::detached && !stillThere()) {
        detach();
        state = State::detached;
    }
    if (state != State::reached)
        retryDue = true;
}

QString LazyPort::description() const
{
    if (state == State::reached)
        return reachedSentence();
    if (problem.isEmpty())
        return QCoreApplication::translate("LazyPort",
                                           "Voyants à l'écran. Module attendu sur le %1 : "
                                           "« Test de la liaison » le vérifie.")
            .arg(deviceName());
    return problem + QLatin1Char(' ')
        + QCoreApplication::translate("LazyPort", "Les voyants s'allument seulement à l'écran.");
}

QString LazyPort::reachedSentence() const
{
    return QCoreApplication::translate("LazyPort", "Voyants à l'écran et sur le module VOYANTIX du %1.")
        .arg(deviceName());
}

QString lookedForAgain()
{
    return QCoreApplication::translate("LazyPort", "le module sera recherché de nouveau à la prochaine action.");
}
