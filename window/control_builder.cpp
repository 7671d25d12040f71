// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_builder.h"

#include "led_strip.h"
#include "word_game.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

namespace {

QPlainTextEdit* createRulesBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(WordGame::rules(), parent);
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

template <typename Widget>
Widget* createControl(const QString& text, QWidget* parent)
{
    if constexpr (std::is_same_v<Widget, QPushButton>) {
        auto* button = new QPushButton(text, parent);
        // Enter and Return press the focused button, as Space does.
        button->setAutoDefault(true);
        return button;
    } else if constexpr (std::is_same_v<Widget, QPlainTextEdit>)
        return createRulesBox(parent);
    else if constexpr (std::is_same_v<Widget, LedStrip>)
        return new LedStrip(parent);
    else
        return new Widget(text, parent);
}

// A text of the table in the language of the program's texts.
QString translated(const char* text)
{
    return QCoreApplication::translate("Form1", text);
}

// Builds the widget of the row's kind and keeps it in its member.
QWidget* createInto(Form1Controls& controls, const ControlRow& row, QWidget* parent)
{
    const QString text = translated(row.text);
    return std::visit(
        [&]<typename Slot>(Slot slot) -> QWidget* {
            if constexpr (std::is_same_v<Slot, PauseOption>)
                return controls.Option1.at(slot.index) = createControl<QRadioButton>(text, parent);
            else
                return controls.*slot =
                           createControl<std::remove_pointer_t<std::remove_reference_t<decltype(controls.*slot)>>>(
                               text, parent);
        },
        row.slot);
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

void buildControl(Form1Controls& controls, const ControlRow& row, QWidget* window)
{
    QWidget* widget = createInto(controls, row, window);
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
    if (row.purpose)
        widget->setAccessibleName(translated(row.purpose));
}

} // namespace

QWidget* builtFor(const Form1Controls& controls, const ControlSlot& slot)
{
    return std::visit(
        [&]<typename Slot>(Slot member) -> QWidget* {
            if constexpr (std::is_same_v<Slot, PauseOption>)
                return controls.Option1.at(member.index);
            else
                return controls.*member;
        },
        slot);
}

Form1Controls buildControls(QWidget* window)
{
    Form1Controls controls;
    for (const ControlRow& row : layoutTable())
        buildControl(controls, row, window);
    // Tab walks the controls by their place in the table's tab order, the table's order among equals.
    QList<const ControlRow*> byTabPlace;
    for (const ControlRow& row : layoutTable()) {
        if (row.tabPlace > 0)
            byTabPlace.append(&row);
    }
    std::ranges::stable_sort(byTabPlace, {}, &ControlRow::tabPlace);
    for (qsizetype index = 1; index < byTabPlace.size(); ++index)
        QWidget::setTabOrder(builtFor(controls, *byTabPlace[index - 1]), builtFor(controls, *byTabPlace[index]));
    return controls;
}

QList<QWidget*> controlsOf(const Form1Controls& controls, Panels panels)
{
    QList<QWidget*> widgets;
    for (const ControlRow& row : layoutTable()) {
        if (row.panels & panels)
            widgets.append(builtFor(controls, row));
    }
    return widgets;
}
