// SPDX-License-Identifier: GPL-3.0-or-later
// The module's LEDs in a window of their own, as large as a projector or a whiteboard shows them.
#pragma once

#include <QWidget>

class ExerciseSession;
class LedStrip;
class Module_DLL;
class QLabel;
class QPushButton;

class LedWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the byte the module keeps, and each byte written from now on.
    explicit LedWindow(const Module_DLL& module, QWidget* parent = nullptr);

    LedStrip* leds() const { return strip; }
    // The question of a series over the LEDs, or its result; hidden when there is none.
    QLabel* heading() const { return title; }
    // The text under the LEDs, hidden while it is empty.
    QLabel* caption() const { return legend; }
    // "Valider" for the pupil at the board, while the question is answered on the LEDs.
    QPushButton* validate() const { return valider; }

    // The value read out, in large type under the LEDs while no series of exercises is on show; lines
    // apart with "\n". Empty, it hides and the LEDs take its room.
    void showValue(const QString& text);
    // Shows the class the series of session as it goes, and its result once over, in place of the value.
    void follow(const ExerciseSession& session);

signals:
    // The pupil at the board validates the LEDs as the answer, by "Valider" or Enter.
    void answerAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The series on show if there is one, otherwise the value.
    void showWhatIsOn();
    // Shares the window between the question, the LEDs, the caption and "Valider", and sizes their type.
    void arrange();

    LedStrip* strip;
    QLabel* title;
    QLabel* legend;
    QPushButton* valider;
    QString value;
    const ExerciseSession* series = nullptr;
    bool seriesShown = false;
};
