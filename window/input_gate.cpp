// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_gate.h"

#include <QEvent>
#include <QWidget>

InputGate::InputGate(QWidget* exit, QObject* parent)
    : QObject(parent)
    , exit(exit)
{
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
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
        // Events reach the window first and its widgets next; dropping them at the
        // widget lets the exit button still be pressed with the mouse or the keyboard.
        return watched->isWidgetType() && watched != exit;
    default:
        return false;
    }
}
