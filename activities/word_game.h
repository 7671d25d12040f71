// SPDX-License-Identifier: GPL-3.0-or-later
// "Jeu": a four-letter word drawn at random, its letters shown as codes on the LEDs, and the answer judged.
#pragma once

#include "sequence.h"

#include <QRandomGenerator>
#include <QStringList>

class WordGame {
public:
    static constexpr int wordLength = 4;
    // The rules shown by "Règles du jeu", in the language of the program's texts.
    static QString rules();

    // Seeds the draws and fills mots with the words of the program's language; done once, when the window loads.
    void startUp(quint64 seed);

    // Draws one of the thirty words, each as likely as the others, for a new round.
    void draw();
    // The k-th word for a random number r in [0, 1): k is the whole part of r × 30 + 1.
    QString wordFor(double r) const;
    // The word of the current round; empty until the first draw.
    const QString& solution() const { return word; }
    const QStringList& mots() const { return words; }

    // The code of letter n (1 to 4) of the word for four seconds, then the LEDs dark.
    Sequence letter(int n) const;

    // Whether the answer has four characters as the pupil sees them, so it can be judged.
    static bool isComplete(const QString& answer);
    // Whether the answer, upper-cased, has the codes of the word.
    bool isRight(const QString& answer) const;

private:
    QStringList words;
    QString word;
    QRandomGenerator random;
};
