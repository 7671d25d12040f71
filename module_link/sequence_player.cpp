// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence_player.h"

SequencePlayer::SequencePlayer(Write write, Clock& clock, QObject* parent)
    : QObject(parent)
    , write(std::move(write))
    , clock(clock)
{
}

void SequencePlayer::play(const Sequence& sequence, std::function<void()> over)
{
    if (playing)
        return;
    if (sequence.isEmpty()) {
        if (over)
            over();
        return;
    }
    steps = sequence.list();
    whenOver = std::move(over);
    playing = true;
    ++played;
    emit playingChanged(true);
    playFrom(0);
}

void SequencePlayer::stop()
{
    if (!playing)
        return;
    clock.cancelWake();
    end();
}

void SequencePlayer::playFrom(qsizetype index)
{
    const quint64 sequence = played;
    for (; index < steps.size(); ++index) {
        const Sequence::Step step = steps.at(index);
        write(step.value);
        // What the byte set off on screen may have stopped this sequence, and even started another,
        // which plays from its own first step: this loop must not go on into the other's steps.
        if (!playing || played != sequence)
            return;
        // Each hold counts from its own byte, so no hold is ever shorter than asked.
        if (step.hold > Clock::Nanoseconds(0))
            return clock.wakeAt(clock.now() + step.hold, [this, index] { playFrom(index + 1); });
    }
    end();
}

void SequencePlayer::end()
{
    playing = false;
    steps.clear();
    emit playingChanged(false);
    if (auto over = std::exchange(whenOver, nullptr))
        over();
}
