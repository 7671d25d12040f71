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

QList<QWidget*> FormFixture::shownControls() const
{
    QList<QWidget*> shown;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible() && !widget->objectName().isEmpty())
            shown.append(widget);
    }
    return shown;
}

QStringList FormFixture::panelControls() const
{
    QStringList names;
    for (QWidget* widget : shownControls()) {
        if (!inBand(widget->geometry()))
            names.append(widget->objectName());
    }
    return names;
}

QStringList FormFixture::contents() const
{
    QStringList texts;
    for (const char* box : {"Text1", "Text2", "Text3", "Text5"})
        texts.append(control<QLineEdit>(QLatin1String(box))->text());
    texts.append(control<QLabel>(QStringLiteral("Label6"))->text());
    for (QRadioButton* option : form.controls().Option1)
        texts.append(option->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    return texts;
}

void FormFixture::nextWord(const QString& word)
{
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
