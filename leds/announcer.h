// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader what changed on screen, wherever its focus is.
#pragma once

#include <QWidget>

// A hidden notification. Orca speaks a notification as it shows, whatever has the focus; it
// says nothing of a value, text or description that changes on a control it is not on.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Has "what, reading" spoken, bits digit by digit; an empty reading is not said.
    void announce(const QString& what, const QString& reading);
};
