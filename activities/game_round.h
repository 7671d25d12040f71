// SPDX-License-Identifier: GPL-3.0-or-later
// Where a round of "Jeu" stands: chosen, its letters shown one by one, the answer asked, the verdict read.
#pragma once

#include <QObject>

class GameRound : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Off,     // no game: the activities' buttons are at hand
        Chosen,  // "Jeu" chose the game: its rules and "Départ" show
        Letters, // a word is drawn: its letters come one by one, then its answer is asked
        Verdict, // "Bravo !" or "Désolé !" waits to be read
    };

    explicit GameRound(QObject* parent = nullptr);

    Phase phase() const { return now; }
    bool isUnderWay() const { return now != Phase::Off; }
    // From "Départ" to the verdict, the LEDs show a word's letters: their number would give them away.
    bool wordIsOnTheLeds() const { return now == Phase::Letters; }
    // The letter whose button comes next, 1 to 4 while the letters are shown; 0 once all four were.
    int nextLetter() const { return next; }
    // Once the fourth letter was shown the answer is asked, and stays asked for a word drawn anew.
    bool asksTheAnswer() const { return answerAsked; }

    void choose();
    // A new word: its first letter comes next.
    void start();
    // Letter n was shown: the next one comes, or after the last the answer is asked.
    void letterShown(int n);
    // The answer was judged: its verdict waits to be read.
    void judged();
    void leave();

signals:
    void changed();

private:
    void moveTo(Phase phase, int letter = 0, bool answer = false);

    Phase now = Phase::Off;
    int next = 0;
    bool answerAsked = false;
};
