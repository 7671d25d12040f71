// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_line.h"

#include "module_dll.h"

#include <QLabel>

StatusLine::StatusLine(QLabel* line, const Module_DLL& module, QObject* parent)
    : QObject(parent)
    , line(line)
    , module(module)
{
    // A path given on the command line is shown as it is, never taken for markup.
    line->setTextFormat(Qt::PlainText);
    connect(&module, &Module_DLL::statusChanged, this, &StatusLine::show);
    show();
}

void StatusLine::addNote(const QString& note)
{
    if (notes.contains(note))
        return;
    notes.append(note);
    show();
}

void StatusLine::setActivityNote(const QString& note)
{
    activityNote = note;
    show();
}

void StatusLine::show()
{
    QStringList said = QStringList{module.status()} + notes;
    if (!activityNote.isEmpty())
        said.append(activityNote);
    line->setText(said.join(QLatin1Char(' ')));
    // A module out of reach is what the teacher must act on, so its reason stands out.
    QPalette colours = line->palette();
    colours.setColor(QPalette::WindowText,
                     module.missedTheModule() ? QColor(176, 0, 0)
                                              : line->parentWidget()->palette().color(QPalette::WindowText));
    line->setPalette(colours);
}
