// SPDX-License-Identifier: GPL-3.0-or-later
// Shuts the window's activities while a sequence plays, by every route; the rest stays at hand.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class LedOwner;
class QAbstractButton;
class QLineEdit;
class QWidget;

// A sequence plays from the event loop, so the window goes on taking clicks, keys, drops and the
// presses and text edits of assistive technology while it plays. The LEDs' owner refuses every
// handler of an activity meanwhile; here, input to the activities' controls is dropped as it comes,
// and what assistive technology changes in them directly is undone before anything is drawn, so that
// no box or option changes under a sequence either. What is shown stays as it is, not greyed out.
// The controls left open (the way out, the button that stops, the band of the on-screen module) and
// every other window take input as usual.
class SequenceGuard : public QObject {
    Q_OBJECT
public:
    // Closed while a sequence holds the LEDs. shut: the activities' controls; window: the window they are in.
    SequenceGuard(const LedOwner& leds, QWidget* window, const QList<QWidget*>& shut);

    bool isClosed() const { return closed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShut(QObject* watched) const;
    void close();
    void open();
    void keepText(QLineEdit* box);
    void keepChoice(QAbstractButton* option);

    QWidget* window;
    QList<QWidget*> shut;
    QHash<QLineEdit*, QString> keptTexts;
    QHash<QAbstractButton*, bool> keptChoices;
    bool closed = false;
};
