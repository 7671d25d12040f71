// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a sequence on the LEDs, one step at each deadline of the clock, and stops it on demand.
#pragma once

// The steps are written from the window's thread, woken by the clock at each deadline, rather than
// by a thread of their own that sleeps to absolute deadlines: the port is then only ever reached
// from one thread, and a stop takes effect at once, with no byte on its way to race it. The cost is
// the clock's short precise sleep before each step, less than a frame.

#include "sequence.h"

#include <QObject>
#include <functional>

class SequencePlayer : public QObject {
    Q_OBJECT
public:
    using Write = std::function<void(std::uint8_t)>;

    SequencePlayer(Write write, Clock& clock, QObject* parent = nullptr);

    // Writes the first byte now and each next one when the hold before it has passed, from the
    // event loop: this returns at once. whenOver runs when the sequence is over, played to its end
    // or stopped, at once for an empty one. Refused while another sequence plays: one plays at a time.
    void play(const Sequence& sequence, std::function<void()> whenOver = nullptr);
    // No byte follows: the LEDs keep the last one written. Harmless when nothing plays.
    void stop();
    bool isPlaying() const { return playing; }

signals:
    // A sequence started, or one ended, whether played to its end or stopped.
    void playingChanged(bool playing);

private:
    void playFrom(qsizetype index);
    void end();

    Write write;
    Clock& clock;
    QList<Sequence::Step> steps;
    std::function<void()> whenOver;
    bool playing = false;
    quint64 played = 0; // sequences started so far
};
