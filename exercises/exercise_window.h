// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercices — VOYANTIX": the pupil chooses an exercise, a level and a series, answers each question
// and sees the verdict, the score and the best score.
#pragma once

#include "exercise.h"

#include <QList>
#include <QWidget>

class Announcer;
class ExerciseSession;
class LedStrip;
class Module_DLL;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Every control of the exercises' window as a typed member, named as its objectName where it has one.
struct ExerciseControls {
    QList<QRadioButton*> kinds;  // in the order of allKinds
    QList<QRadioButton*> levels; // in the order of allLevels
    QList<QRadioButton*> sorts;  // in the order of allSorts
    QPushButton* commencer = nullptr;
    QLabel* meilleurScore = nullptr;
    QLabel* question = nullptr;
    LedStrip* voyantsExercice = nullptr;
    QLabel* reponseCaption = nullptr;
    QLineEdit* reponse = nullptr;
    QPushButton* valider = nullptr;
    QLabel* verdict = nullptr;
    QLabel* score = nullptr;
    QPushButton* niveauSuivant = nullptr;
};

class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    // The LEDs shown here follow module; session plays the series.
    ExerciseWindow(const Module_DLL& module, ExerciseSession& session, QWidget* parent = nullptr);

    const ExerciseControls& controls() const { return ui; }
    LedStrip* leds() const { return ui.voyantsExercice; }
    // Answers the question under way; the large window's "Valider" presses it too.
    void valider_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildChoices();
    QWidget* buildQuestion();
    void connectHandlers();
    SeriesSetup chosenSetup() const;
    void choose(const SeriesSetup& setup);
    void showLevelsOfKind();
    void commencer_Click();
    void niveauSuivant_Click();
    void showSeries();
    void showBest();
    void showResult(const SeriesResult& result, bool newBest);
    // The end of a series as a screen reader hears it: the result, and the next level where one is earned.
    QString resultSaid() const;
    // Shows the verdict or a hint, and has a screen reader say spoken wherever its focus is.
    void say(const QString& text, const QString& spoken);
    // The LEDs of a question to read, as a screen reader is told them: bits alone.
    QString spokenLeds() const;

    ExerciseSession& session;
    ExerciseControls ui;
    Announcer* announcer = nullptr;
    bool judging = false; // while an answer is judged, which may end the series
};
