// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 built with a recording port and a virtual clock, and helpers to look at it as a pupil does.
#pragma once

#include "form1.h"
#include "module_dll.h"
#include "recording_port.h"
#include "virtual_clock.h"

#include <QAbstractButton>
#include <QTest>
#include <memory>

struct FormFixture {
    VirtualClock clock;
    RecordingPort* port = new RecordingPort(clock);
    Module_DLL module{std::unique_ptr<Port>(port), clock};
    int endRequests = 0;
    Form1 form{module, [this] { ++endRequests; }};

    FormFixture() { form.show(); }

    template <typename Widget = QWidget>
    Widget* control(const QString& name) const
    {
        auto* widget = form.findChild<Widget*>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    void click(const QString& name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }

    // The shown controls of the window, in the order of the layout.
    QList<QWidget*> shownControls() const
    {
        QList<QWidget*> shown;
        for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->isVisible() && !widget->objectName().isEmpty())
                shown.append(widget);
        }
        return shown;
    }

    // The names of the shown controls of the activities, in the order of the layout.
    QStringList visible() const
    {
        QStringList names;
        for (QWidget* widget : shownControls())
            names.append(widget->objectName());
        return names;
    }
};
