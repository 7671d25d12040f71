// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the program's one window: its controls, the panels of the activities, start-up and exit.
#pragma once

#include "chaser.h"
#include "counting.h"
#include "numeration.h"
#include "sequence_guard.h"
#include "tempo.h"
#include "word_game.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Announcer;
class LedStrip;
class LedWindow;
class Module_DLL;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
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

    // The word of the current game; empty until the first draw.
    QString solution;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void connectHandlers();
    // Runs a handler unless a sequence runs; one that writes first has a module out of reach
    // looked for again, once, at its first byte.
    template <typename Handler>
    void enterHandler(bool writes, Handler&& handler);
    void showStatus(const QString& text);
    void setShown(std::initializer_list<const char*> names, bool visible);
    template <typename Widget = QWidget>
    Widget* control(const char* name) const;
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
    // The pupil switches one LED: a write of its own, never inside a sequence.
    void voyants_Click(int bit);
    void grandEcran_Click();
    void speakNumbers(bool spoken);

    Module_DLL& module;
    std::function<void()> endProgram;
    std::array<QRadioButton*, tempoOptions.size()> Option1{};
    SequenceGuard* guard = nullptr;
    LedStrip* leds = nullptr;
    ValueReadout* readout = nullptr;
    // Built at its first opening, so a class without a projector never pays for it.
    std::unique_ptr<LedWindow> largeLeds;
    Announcer* announcer = nullptr;
    Numeration numeration;
    Counting counting;
    Chaser chaser;
    WordGame jeu;
};
