// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QApplication>
#include <QWidget>

QFont fontFor(const FontRow& row)
{
    QFont font(QString::fromLatin1(row.family));
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    return font;
}

void setWindowLook(QWidget* window)
{
    window->setFont(fontFor(windowFont));
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, windowColour);
    window->setPalette(colours);
    window->setAutoFillBackground(true);
}

void setUpAppearance(QApplication& app)
{
    // Fusion paints buttons in their own colours on every desktop.
    app.setStyle(QStringLiteral("Fusion"));
    // Arial's metrics, like the old "MS Sans Serif", keep captions inside their buttons.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Sans Serif")});
}
