// SPDX-License-Identifier: GPL-3.0-or-later
// The byte on the LEDs read out beside them, in decimal and as its character, when the teacher asks.
#pragma once

#include "kept_choice.h"

#include <QObject>
#include <cstdint>

class QCheckBox;
class QLabel;

// What the readout says of a byte: its value, and its Windows-1252 character where it has one, named where it shows
// nothing.
QString valueReadout(std::uint8_t value);

class ValueReadout : public QObject {
    Q_OBJECT
public:
    // The choice box starts as the teacher left it at the last start.
    ValueReadout(QLabel* readout, QCheckBox* choice, KeptChoice kept, QObject* parent = nullptr);

    void setValue(std::uint8_t value);
    // While a word is played or an exercise's question is open, the value would give the answer away,
    // so it is not shown.
    void setAnswerHidden(bool hidden);

    // The text the readout shows, empty while it is hidden.
    QString shownText() const;

signals:
    void shownTextChanged(const QString& text);

private:
    bool isShown() const;
    void showOrHide();
    void tellShownText();

    QLabel* readout;
    QCheckBox* choice;
    KeptChoice kept;
    std::uint8_t value = 0;
    bool answerHidden = false;
    QString lastShown;
};
