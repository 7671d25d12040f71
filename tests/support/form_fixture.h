// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 built on the module fixture, and helpers to look at it as a pupil does.
#pragma once

#include "form1.h"
#include "module_fixture.h"
#include "window_actions.h"

#include <QList>
#include <QStringList>

class LedStrip;
class QRadioButton;

// Shown in every state of the window, beside the on-screen LEDs and the status line.
inline const QStringList alwaysShown{"Label1", "Test", "Fin", "Label7"};
// The buttons of the activities, shown in every state but the game.
inline const QStringList modeButtons{"Command1", "Command2", "Command3", "Command4", "Command5"};

struct FormFixture : ModuleFixture {
    int endRequests = 0;
    Form1 form;

    // The teacher's choices are kept in settingsFile; without one nothing is kept between fixtures.
    explicit FormFixture(const QString& settingsFile = {})
        : form(
            module, [this] { ++endRequests; }, settingsFile)
    {
        form.show();
    }

    template <typename Widget = QWidget>
    Widget* control(const QString& name) const
    {
        return controlOf<Widget>(form, name);
    }

    void click(const QString& name) const { ::click(form, name); }
    void clickInTurn(const QStringList& names) const
    {
        for (const QString& name : names)
            click(name);
    }

    // Makes word the next one "Départ" draws.
    void nextWord(const QString& word);

    // Option1(index): "1 s", "0,5 s", "0,1 s".
    QRadioButton* option(int index) const;
    LedStrip* leds() const;

    // The window in front and focused, as after start-up, so keys go where a pupil's would.
    [[nodiscard]] bool activate();

    // Every shown control of the window, in the order of the layout.
    QList<QWidget*> shownControls() const;

    // The names of the shown controls of the current panel, of the buttons and the captions, in
    // the order of the layout; the band under them, with the on-screen LEDs and the status line, is left out.
    QStringList panelControls() const;

    // What the pupil typed or chose and the codes shown: the boxes' texts, Label6, each option's state.
    QStringList contents() const;
};
