// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the on-screen LEDs: where the LEDs are driven, or why the module is out of reach.
#pragma once

#include <QObject>
#include <QStringList>

class Module_DLL;
class QLabel;

class StatusLine : public QObject {
    Q_OBJECT
public:
    // Follows the module's status from now on.
    StatusLine(QLabel* line, const Module_DLL& module, QObject* parent = nullptr);

    // A note of the program's own, such as a choice that cannot be kept, said after the module's
    // status until the program ends; the same note is said once.
    void addNote(const QString& note);

    // What the window is busy with, said after the module's status and the notes until it is cleared
    // with an empty text.
    void setActivityNote(const QString& note);

private:
    void show();

    QLabel* line;
    const Module_DLL& module;
    QStringList notes;
    QString activityNote;
};
