// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

SequenceGuard::SequenceGuard(QWidget* exit, QWidget* window)
    : QObject(window)
    , exit(exit)
    , window(window)
{
    qApp->installEventFilter(this);
    // Assistive technology edits a text box by setting its text and toggles an option
    // directly, which no event and no read-only flag stops: such a change during a
    // sequence is undone before anything is drawn.
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, [this, box] { keepText(box); });
    for (QAbstractButton* option : window->findChildren<QAbstractButton*>()) {
        if (option->isCheckable())
            connect(option, &QAbstractButton::toggled, this, [this, option] { keepChoice(option); });
    }
}

bool SequenceGuard::mayEnter() const
{
    // A message box shuts the window to the mouse and the keys, not to assistive technology's presses.
    return !closed && !QApplication::activeModalWidget();
}

void SequenceGuard::close()
{
    closed = true;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        keptTexts.insert(box, box->text());
    for (QAbstractButton* option : window->findChildren<QAbstractButton*>())
        keptChoices.insert(option, option->isChecked());
}

void SequenceGuard::open()
{
    keptTexts.clear();
    keptChoices.clear();
    closed = false;
}

void SequenceGuard::keepText(QLineEdit* box)
{
    if (closed)
        box->setText(keptTexts.value(box));
}

void SequenceGuard::keepChoice(QAbstractButton* option)
{
    if (closed && option->isChecked() != keptChoices.value(option))
        option->setChecked(keptChoices.value(option));
}

bool SequenceGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!closed)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Events reach the window first and its widgets next; dropping them at the
        // widget lets the exit button still be pressed with the mouse or the keyboard.
        return watched->isWidgetType() && watched != exit;
    default:
        return false;
    }
}
