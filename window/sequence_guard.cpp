// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence_guard.h"

#include "led_owner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

SequenceGuard::SequenceGuard(const LedOwner& leds, QWidget* window, const QList<QWidget*>& shut)
    : QObject(window)
    , window(window)
    , shut(shut)
{
    qApp->installEventFilter(this);
    connect(&leds, &LedOwner::changed, this, [this, &leds] {
        if (const bool playing = leds.holder() == LedHolder::Sequence; playing != closed)
            playing ? close() : open();
    });
    // Assistive technology edits a text box by setting its text and toggles an option
    // directly, which no event and no read-only flag stops: such a change during a
    // sequence is undone before anything is drawn.
    for (QWidget* control : shut) {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            connect(box, &QLineEdit::textChanged, this, [this, box] { keepText(box); });
        if (auto* option = qobject_cast<QAbstractButton*>(control); option && option->isCheckable())
            connect(option, &QAbstractButton::toggled, this, [this, option] { keepChoice(option); });
    }
}

void SequenceGuard::close()
{
    closed = true;
    for (QWidget* control : shut) {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            keptTexts.insert(box, box->text());
        if (auto* option = qobject_cast<QAbstractButton*>(control))
            keptChoices.insert(option, option->isChecked());
    }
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

bool SequenceGuard::isShut(QObject* watched) const
{
    // A text box's viewport or a button's parts take the events of their control.
    for (auto* widget = qobject_cast<QWidget*>(watched); widget && widget != window; widget = widget->parentWidget()) {
        if (shut.contains(widget))
            return true;
    }
    return false;
}

bool SequenceGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!closed)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Tab still moves the focus, so that the keys reach "Arrêter" and "FIN".
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab && isShut(watched);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return isShut(watched);
    default:
        return false;
    }
}
