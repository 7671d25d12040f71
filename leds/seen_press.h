// SPDX-License-Identifier: GPL-3.0-or-later
// A button's press taken only where the pupil sees the button.
#pragma once

#include <QAbstractButton>

// Assistive technology can press a button the pupil cannot see: one in a hidden panel, or in a
// window that is closed. Such a press does nothing.
template <typename Handler>
void onSeenPress(QAbstractButton* button, const QObject* context, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [button, handler = std::move(handler)] {
        if (button->isVisible())
            handler();
    });
}
