// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_readout.h"

#include "character_name.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

QString valueReadout(std::uint8_t value)
{
    const QString character = characterName(value);
    // A value that characterName leaves empty shows as its plain number; any other shows the
    // number followed by its name in guillemets.
    return character.isEmpty() ? QString::number(value)
                               : QCoreApplication::translate("ValueReadout", "%1 « %2 »").arg(value).arg(character);
}

ValueReadout::ValueReadout(QLabel* readout, QCheckBox* choice, KeptChoice kept, QObject* parent)
    : QObject(parent)
    , readout(readout)
    , choice(choice)
    , kept(std::move(kept))
{
    // Set before the toggled connection exists, so restoring the kept choice does not write it
    // back to the file.
    choice->setChecked(this->kept.value());
    connect(choice, &QCheckBox::toggled, this, [this](bool chosen) {
        this->kept.keep(chosen);
        showOrHide();
    });
    // Fills or hides the label at once, before any byte has been written.
    setValue(0);
}

void ValueReadout::setValue(std::uint8_t value)
{
    this->value = value;
    showOrHide();
}

void ValueReadout::setAnswerHidden(bool hidden)
{
    answerHidden = hidden;
    showOrHide();
}

QString ValueReadout::shownText() const
{
    return readout->text();
}

bool ValueReadout::isShown() const
{
    // The answer stays hidden while it is asked to, even when the teacher's box is checked.
    return choice->isChecked() && !answerHidden;
}

void ValueReadout::showOrHide()
{
    // A hidden label keeps no text: a screen reader reads the accessibility tree, which holds hidden labels too.
    readout->setText(isShown() ? valueReadout(value) : QString());
    // Shown only when the text above was filled, so the label's visibility and its text never
    // disagree.
    readout->setVisible(isShown());
    tellShownText();
}

void ValueReadout::tellShownText()
{
    // A signal only when the text really changes: hiding an already hidden value, or showing the
    // same value again, emits nothing.
    if (const QString now = shownText(); now != lastShown) {
        lastShown = now;
        emit shownTextChanged(now);
    }
}
