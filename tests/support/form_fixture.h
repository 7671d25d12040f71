// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 built on the module fixture, and helpers to look at it as a pupil does.
#pragma once

#include "form1.h"
#include "form_control.h"
#include "module_fixture.h"
#include "window_actions.h"

#include <QList>
#include <QStringList>

class LedStrip;
class QRadioButton;

// Shown in every state of the window, beside the on-screen LEDs and the status line.
inline const FormControls alwaysShown{&Form1Controls::Label1, &Form1Controls::Test, &Form1Controls::Fin,
                                      &Form1Controls::Label7};
// The buttons of the activities, shown in every state but the game.
inline const FormControls modeButtons{&Form1Controls::Command1, &Form1Controls::Command2, &Form1Controls::Command3,
                                      &Form1Controls::Command4, &Form1Controls::Command5};
// Option1's three, shown together.
inline const FormControls pauseOptions{FormControl::option(0), FormControl::option(1), FormControl::option(2)};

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

    // Every control, through the typed member the window's own code uses.
    const Form1Controls& ui() const { return form.controls(); }
    // The widgets of a test's table of controls.
    QList<QWidget*> widgets(const FormControls& controls) const { return widgetsOf(ui(), controls); }

    void click(QWidget* control) const { ::click(control); }
    void click(const FormControl& control) const { ::click(control.in(ui())); }
    void clickInTurn(std::initializer_list<QWidget*> controls) const
    {
        for (QWidget* control : controls)
            click(control);
    }
    void clickInTurn(const FormControls& controls) const
    {
        for (const FormControl& control : controls)
            click(control);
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

    // The shown controls of the current panel, of the buttons and the captions, in the order of the
    // layout; the band under them, with the on-screen LEDs and the status line, is left out.
    QList<QWidget*> panelControls() const;

    // What the pupil typed or chose and the codes shown: the boxes' texts, Label6, each option's state.
    QStringList contents() const;
};
