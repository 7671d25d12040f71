// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_round.h"

#include "word_game.h"

GameRound::GameRound(QObject* parent)
    : QObject(parent)
{
}

void GameRound::choose()
{
    if (now == Phase::Off)
        moveTo(Phase::Chosen);
}

void GameRound::start()
{
    // answerAsked is kept, so a word drawn anew after the fourth letter still asks the answer.
    moveTo(Phase::Letters, 1, answerAsked);
}

void GameRound::letterShown(int n)
{
    // Only the letter expected next counts, so a repeated or out-of-order letter is ignored.
    if (now != Phase::Letters || n != next)
        return;
    const bool last = n == WordGame::wordLength;
    // Example: n = 2 gives next 3; n = 4 gives next 0 and sets answerAsked.
    moveTo(Phase::Letters, last ? 0 : n + 1, answerAsked || last);
}

void GameRound::judged()
{
    if (now == Phase::Letters && answerAsked)
        moveTo(Phase::Verdict, next, answerAsked);
}

void GameRound::leave()
{
    moveTo(Phase::Off);
}

void GameRound::moveTo(Phase phase, int letter, bool answer)
{
    // When nothing moves, nothing is emitted.
    if (phase == now && letter == next && answer == answerAsked)
        return;
    now = phase;
    next = letter;
    answerAsked = answer;
    emit changed();
}
