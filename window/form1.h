// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the program's one window: its controls, the panels of the activities, start-up and exit.
#pragma once

#include "form1_controls.h"
#include "game_round.h"
#include "layout_table.h"
#include "led_owner.h"
#include "numeration.h"
#include "word_game.h"

#include <QWidget>
#include <functional>
#include <memory>

class Announcer;
class ExerciseSession;
class ExerciseWindow;
class LedWindow;
class Module_DLL;
class Sequence;
class StatusLine;
class ValueReadout;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // endProgram ends the process at once, also in the middle of a sequence. settingsFile keeps
    // the teacher's choices for the next start; without one nothing is kept.
    Form1(Module_DLL& module, std::function<void()> endProgram, const QString& settingsFile = {},
          QWidget* parent = nullptr);
    ~Form1() override;

    // Hides every panel; the texts and the chosen option are kept.
    void efface();

    const Form1Controls& controls() const { return ui; }
    // The word game as the pupil plays it: the draw, the word and the judging of the answer.
    WordGame& game() { return jeu; }
    const WordGame& game() const { return jeu; }
    // The LEDs in a window of their own; null until "Grand écran" first opens it.
    LedWindow* largeWindow() const { return largeLeds.get(); }
    // The exercises' window and their series; null until "Exercices" first opens them.
    ExerciseWindow* exercisesWindow() const { return exercises.get(); }
    ExerciseSession* exerciseSession() const { return series; }
    // Who holds the LEDs, which every route into the program asks before it acts.
    const LedOwner& leds() const { return owner; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void connectHandlers();
    void showPanel(Panels panel, bool shown = true);
    // Plays a sequence on the module; whenOver runs once it is over, played to its end or stopped.
    void play(const Sequence& sequence, std::function<void()> whenOver = nullptr);
    // What shows depends on who holds the LEDs: "Arrêter", the number hidden or not, LEDs that take a click.
    void followHolder();
    // The game's panels as its round stands.
    void showGame();
    double tempo() const;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Fin_Click();
    void Test_Click();
    void Text1_Change();
    void Command6_Click();
    void Command7_Click();
    void Command9_Click();
    void Text3_Change();
    void showCodes(const QString& codes);
    void Command8_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    // Letter n of the word on the LEDs, then the button of the next letter or the answer.
    void showLetter(int n);
    void Command16_Click();
    // The pupil switches one LED, in any window that shows it: a write of its own.
    void switchLed(int bit);
    // The LEDs of another window switch the module's too, while that window shows.
    void takeSwitchesFrom(LedStrip* strip, const QWidget* window);
    void voyants_Click(int bit);
    void grandEcran_Click();
    void exercices_Click();
    // While a word is played or a question is open, the number on the LEDs is neither shown nor spoken.
    void hideAnswers();
    // The LEDs show that a click switches them only where a click would.
    void showLedsSwitchable();
    // The LEDs of every window: the band's, the large window's and the exercises', those built so far.
    QList<LedStrip*> strips() const;

    Module_DLL& module;
    std::function<void()> endProgram;
    QString settingsFile;
    Form1Controls ui;
    QString codesPurpose;
    GameRound round;
    LedOwner owner;
    StatusLine* status = nullptr;
    ValueReadout* readout = nullptr;
    Announcer* announcer = nullptr;
    // Built at its first opening, so a class without a projector never pays for it.
    std::unique_ptr<LedWindow> largeLeds;
    ExerciseSession* series = nullptr;
    std::unique_ptr<ExerciseWindow> exercises;
    Numeration numeration;
    WordGame jeu;
};
