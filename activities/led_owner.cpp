// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_owner.h"

#include "game_round.h"
#include "module_dll.h"

bool allows(LedHolder holder, LedAction action)
{
    switch (holder) {
    case LedHolder::Nobody:
    case LedHolder::GameWord:
        return true;
    case LedHolder::Sequence:
        // "Commencer" takes the module from a count too.
        return action == LedAction::Stops || action == LedAction::Exercises;
    case LedHolder::Verdict:
        // The verdict's box ends the game once it is read; until then nothing may change under it.
        return false;
    case LedHolder::QuestionToRead:
        return action == LedAction::Shows || action == LedAction::Stops || action == LedAction::Exercises;
    case LedHolder::QuestionToLight:
        // Lighting the number asked is how it is answered.
        return action == LedAction::Shows || action == LedAction::Stops || action == LedAction::Exercises
            || action == LedAction::SwitchesLed;
    }
    return false;
}

LedOwner::LedOwner(Module_DLL& module, GameRound& game, QObject* parent)
    : QObject(parent)
    , module(module)
    , game(game)
{
    connect(&module.player(), &SequencePlayer::playingChanged, this, &LedOwner::changed);
    connect(&game, &GameRound::changed, this, &LedOwner::changed);
}

LedHolder LedOwner::holder() const
{
    if (module.player().isPlaying())
        return LedHolder::Sequence;
    if (game.phase() == GameRound::Phase::Verdict)
        return LedHolder::Verdict;
    if (question == Question::ToRead)
        return LedHolder::QuestionToRead;
    if (question == Question::ToLight)
        return LedHolder::QuestionToLight;
    if (game.wordIsOnTheLeds())
        return LedHolder::GameWord;
    return LedHolder::Nobody;
}

bool LedOwner::hidesTheNumber() const
{
    return question != Question::None || game.wordIsOnTheLeds();
}

std::uint8_t LedOwner::lit() const
{
    return module.lastByte();
}

void LedOwner::stop()
{
    if (!allows(LedAction::Stops))
        return;
    module.player().stop();
    if (!game.isUnderWay())
        return;
    if (question == Question::None) {
        lookForTheModuleAgain();
        module.writeByte(0);
    }
    game.leave();
}

void LedOwner::putQuestion(std::uint8_t byte, bool toLight)
{
    module.player().stop();
    game.leave();
    // The new holder is told first, so that the byte is never shown nor said as a number.
    if (const Question asked = toLight ? Question::ToLight : Question::ToRead; asked != question) {
        question = asked;
        emit changed();
    }
    module.writeByte(byte);
}

void LedOwner::endQuestion()
{
    if (question == Question::None)
        return;
    question = Question::None;
    emit changed();
}

void LedOwner::lookForTheModuleAgain()
{
    module.beginWritingAction();
}
