// SPDX-License-Identifier: GPL-3.0-or-later
// "Jeu": a four-letter word drawn at random, its letters shown as codes on the LEDs.
#pragma once

#include <QRandomGenerator>
#include <QStringList>
#include <optional>

class Module_DLL;

class WordGame {
public:
    static constexpr int wordLength = 4;
    // The rules shown by "Règles du jeu".
    static const QString rules;

    explicit WordGame(Module_DLL& module)
        : module(module)
    {
    }

    // Seeds the draws and fills mots; done once, when the window loads.
    void startUp(quint64 seed);

    // One of the thirty words, each as likely as the others.
    QString draw();
    // The k-th word for a random number r in [0, 1): k is the whole part of r × 30 + 1.
    QString wordFor(double r) const;

    // Shows the code of letter n (1 to 4) of the word for four seconds, then darkens the LEDs.
    void showLetter(const QString& word, int n);

    // Whether the answer has four characters as the pupil sees them, so it can be judged.
    static bool isComplete(const QString& answer);
    // Whether the answer, upper-cased, has the codes of the word.
    static bool isRight(const QString& word, const QString& answer);

    QStringList mots;

private:
    Module_DLL& module;
    QRandomGenerator random;
};
