// SPDX-License-Identifier: GPL-3.0-or-later
// Drops the pupil's clicks and keys while a sequence runs, so nothing starts inside it.
#pragma once

#include <QObject>

class QWidget;

class InputGate : public QObject {
    Q_OBJECT
public:
    // The one widget that still takes input while the gate is closed: the way out.
    explicit InputGate(QWidget* exit, QObject* parent = nullptr);

    bool isClosed() const { return closed; }

    // Runs a sequence with the gate closed; a sequence asked for while one runs is dropped.
    template <typename Sequence>
    void run(Sequence sequence)
    {
        if (closed)
            return;
        closed = true;
        sequence();
        closed = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* exit;
    bool closed = false;
};
