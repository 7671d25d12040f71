// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into the window's handlers: while a sequence runs, only the way out starts anything.
#pragma once

#include <QHash>
#include <QObject>

class QAbstractButton;
class QLineEdit;
class QWidget;

// A sequence paces its writes with holds, and a hold runs the event loop so that the window
// keeps painting: clicks, keys, drops and the presses and text edits of assistive technology
// are then delivered in the middle of the handler that waits. Every handler is entered through
// enter(), every sequence runs through runSequence(), and while one runs nothing else starts
// and no control changes, whatever the route; what is shown stays as it is, not greyed out.
class SequenceGuard : public QObject {
    Q_OBJECT
public:
    // exit: the one control that still takes input during a sequence.
    // window: whose text boxes and options keep their state during a sequence.
    SequenceGuard(QWidget* exit, QWidget* window);

    bool isClosed() const { return closed; }

    // Runs a handler, unless a sequence runs or a message box waits for its answer: then the call
    // is dropped, not kept for later.
    template <typename Handler>
    void enter(Handler&& handler)
    {
        if (mayEnter())
            handler();
    }

    // Runs a sequence with the guard closed, from a handler entered through enter().
    template <typename Sequence>
    void runSequence(Sequence&& sequence)
    {
        if (closed)
            return;
        close();
        sequence();
        open();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayEnter() const;
    void close();
    void open();
    void keepText(QLineEdit* box);
    void keepChoice(QAbstractButton* option);

    QWidget* exit;
    QWidget* window;
    QHash<QLineEdit*, QString> keptTexts;
    QHash<QAbstractButton*, bool> keptChoices;
    bool closed = false;
};
