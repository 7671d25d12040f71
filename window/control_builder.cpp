// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_builder.h"

#include "led_strip.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

namespace {

QPlainTextEdit* createRulesBox(const QString& text, QWidget* parent)
{
    auto* box = new QPlainTextEdit(text, parent);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    // A caret lets a pupil with a screen reader go through the rules line by line.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The line break that ends the text closes its last line: it starts no empty line to scroll to,
    QTextBlock last = box->document()->lastBlock();
    if (last.length() > 1)
        return box;
    last.setVisible(false);
    box->document()->markContentsDirty(last.position(), last.length());
    // nor one for the caret to vanish into: past the last line, the caret stays at its end.
    QObject::connect(box, &QPlainTextEdit::cursorPositionChanged, box, [box] {
        QTextCursor caret = box->textCursor();
        if (caret.block().isVisible())
            return;
        caret.movePosition(QTextCursor::PreviousCharacter,
                           caret.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        box->setTextCursor(caret);
    });
    return box;
}

QWidget* createControl(Kind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case Kind::Label:
        return new QLabel(text, parent);
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        // Enter and Return press the focused button, as Space does.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::TextBox:
        return new QLineEdit(text, parent);
    case Kind::Option:
        return new QRadioButton(text, parent);
    case Kind::CheckBox:
        return new QCheckBox(text, parent);
    case Kind::Leds:
        return new LedStrip(parent);
    case Kind::RulesBox:
        return createRulesBox(text, parent);
    }
    return nullptr;
}

void applyColours(const ControlRow& row, QWidget* widget)
{
    QPalette colours = widget->palette();
    if (row.textColour.isValid()) {
        colours.setColor(QPalette::WindowText, row.textColour);
        colours.setColor(QPalette::ButtonText, row.textColour);
    }
    if (row.settings.testFlag(Setting::Graphical))
        colours.setColor(QPalette::Button,
                         row.background.isValid() ? row.background : colours.color(QPalette::Midlight));
    else if (row.background.isValid()) {
        colours.setColor(QPalette::Window, row.background);
        widget->setAutoFillBackground(row.settings.testFlag(Setting::Opaque));
    }
    widget->setPalette(colours);
}

} // namespace

QFont fontFor(const FontRow& row)
{
    QFont font(QString::fromLatin1(row.family));
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    return font;
}

QWidget* buildControl(const ControlRow& row, QWidget* window)
{
    QWidget* widget = createControl(row.kind, row.text, window);
    widget->setObjectName(row.name);
    widget->setGeometry(toPixels(row.twips));
    if (row.font.family)
        widget->setFont(fontFor(row.font));
    applyColours(row, widget);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(row.settings.testFlag(Setting::Centred) ? Qt::AlignHCenter | Qt::AlignTop
                                                                    : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(row.settings.testFlag(Setting::WordWrap));
        if (row.settings.testFlag(Setting::AutoSize))
            label->resize(label->width(), label->heightForWidth(label->width()));
    }
    // A line edit keeps 2 px inside its frame on either side of its text: the word gets 1 of them on the left,
    // and both on the right, where only the caret goes.
    if (auto* box = qobject_cast<QLineEdit*>(widget); box && row.settings.testFlag(Setting::FullWidth))
        box->setTextMargins(-1, 0, -2, 0);
    // A screen reader names a control by its caption, or by what it is for where it has none.
    if (const QString purpose = purposes().value(row.name); !purpose.isEmpty())
        widget->setAccessibleName(purpose);
    return widget;
}
