// SPDX-License-Identifier: GPL-3.0-or-later
// Shuts the window's activities while a sequence plays, by every route; the rest stays at hand.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QAbstractButton;
class QLineEdit;
class QWidget;
class SequencePlayer;

// A sequence plays from the event loop, so the window goes on taking clicks, keys, drops and the
// presses and text edits of assistive technology while it plays. Every handler is entered through
// enter(), which drops it while a sequence plays; input to the activities' controls is dropped as
// it comes, and what assistive technology changes in them directly is undone before anything is
// drawn. What is shown stays as it is, not greyed out. The controls left open (the way out, the
// button that stops, the band of the on-screen module) and every other window take input as usual.
class SequenceGuard : public QObject {
    Q_OBJECT
public:
    // shut: the activities' controls; window: the window they are in.
    SequenceGuard(const SequencePlayer& player, QWidget* window, const QList<QWidget*>& shut);

    bool isClosed() const { return closed; }

    // Runs a handler, unless a sequence plays or a message box waits for its answer: then the
    // call is dropped, not kept for later.
    template <typename Handler>
    void enter(Handler&& handler)
    {
        if (mayEnter())
            handler();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayEnter() const;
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
