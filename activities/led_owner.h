// SPDX-License-Identifier: GPL-3.0-or-later
// Who holds the module's LEDs now, and so whether an action may write to them: the one place that decides.
#pragma once

#include <QObject>
#include <cstdint>

class GameRound;
class Module_DLL;

// Who holds the LEDs, the strongest claim first.
enum class LedHolder {
    Sequence,        // a count, the chaser, a letter of the game or the link test plays
    Verdict,         // "Bravo !" or "Désolé !" waits to be read, and ends the game when it is
    QuestionToRead,  // an exercise's question shows the byte the pupil reads
    QuestionToLight, // an exercise's question asks for a number that the pupil lights
    GameWord,        // a word of the game, from "Départ" to its verdict
    Nobody,
};

// What an action of the pupil's does to the LEDs.
enum class LedAction {
    Shows,       // writes nothing: a mode chosen, codes or rules shown
    Edits,       // an edit of the number that darkens the LEDs, and is no action that looks for the module
    Writes,      // a button that writes a byte or plays a sequence
    SwitchesLed, // the pupil switches one LED, in any window
    Stops,       // "Arrêter" or Escape
    Exercises,   // "Commencer" or an answer: the series puts its own questions on the LEDs
};

// Whether holder lets action run: the one table every route into the program asks.
bool allows(LedHolder holder, LedAction action);

class LedOwner : public QObject {
    Q_OBJECT
public:
    LedOwner(Module_DLL& module, GameRound& game, QObject* parent = nullptr);

    LedHolder holder() const;
    bool allows(LedAction action) const { return ::allows(holder(), action); }
    // Whether the number on the LEDs would give an answer away: the pupil hears and sees only the bits.
    bool hidesTheNumber() const;
    // The byte the LEDs show.
    std::uint8_t lit() const;

    // Runs what the pupil asked, unless the LEDs' holder refuses it: then nothing happens. An action
    // that writes first has a module found out of reach looked for again, once, at its first byte.
    template <typename Run>
    bool act(LedAction action, Run&& run)
    {
        if (!allows(action))
            return false;
        if (action == LedAction::Writes || action == LedAction::SwitchesLed || action == LedAction::Exercises)
            lookForTheModuleAgain();
        run();
        return true;
    }

    // No byte follows what plays, and a game under way is left: its LEDs go dark, unless a question
    // holds them.
    void stop();

    // An exercise's question takes the LEDs from whatever held them, and shows byte.
    void putQuestion(std::uint8_t byte, bool toLight);
    // The series is over or left: the LEDs keep the last question, free again.
    void endQuestion();

signals:
    // The holder may have changed.
    void changed();

private:
    enum class Question { None, ToRead, ToLight };

    void lookForTheModuleAgain();

    Module_DLL& module;
    GameRound& game;
    Question question = Question::None;
};
