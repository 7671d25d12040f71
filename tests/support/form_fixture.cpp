// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include "layout_table.h"
#include "led_strip.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

QRadioButton* FormFixture::option(int index) const
{
    return form.controls().Option1.at(index);
}

LedStrip* FormFixture::leds() const
{
    return form.controls().voyants;
}

bool FormFixture::activate()
{
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

// Only direct children of the form that are visible and have a non-empty objectName count, in the
// order findChildren returns them; a widget nested inside another child is not reached.
QList<QWidget*> FormFixture::shownControls() const
{
    QList<QWidget*> shown;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible() && !widget->objectName().isEmpty())
            shown.append(widget);
    }
    return shown;
}

QList<QWidget*> FormFixture::panelControls() const
{
    QList<QWidget*> panel;
    for (QWidget* widget : shownControls()) {
        // geometry is in the form's coordinates, so inBand decides by position alone; whatever it
        // places in the band under the panel is dropped.
        if (!inBand(widget->geometry()))
            panel.append(widget);
    }
    return panel;
}

QStringList FormFixture::contents() const
{
    QStringList texts;
    // The list always has the four boxes' texts, then Label6, then one "checked" or "unchecked"
    // per Option1 button, so tests compare the same positions; Text4 is never included.
    for (const QLineEdit* box : {ui().Text1, ui().Text2, ui().Text3, ui().Text5})
        texts.append(box->text());
    texts.append(ui().Label6->text());
    for (QRadioButton* option : form.controls().Option1)
        texts.append(option->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    return texts;
}

void FormFixture::nextWord(const QString& word)
{
    // Each seed is tried on a separate WordGame that starts up and draws once. The first seed
    // whose solution equals word is given to the form's own game, so its next draw yields that
    // word. If seeds 0 to 100001 all fail, the test aborts.
    for (quint64 seed = 0;; ++seed) {
        WordGame game;
        game.startUp(seed);
        game.draw();
        if (game.solution() == word)
            return form.game().startUp(seed);
        if (seed > 100000)
            qFatal("no seed draws %s", qPrintable(word));
    }
}

// One widget per entry, in the same order, with duplicates kept.
QList<QWidget*> widgetsOf(const Form1Controls& ui, const FormControls& controls)
{
    QList<QWidget*> widgets;
    for (const FormControl& control : controls)
        widgets.append(control.in(ui));
    return widgets;
}
