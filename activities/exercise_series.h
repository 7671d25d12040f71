// SPDX-License-Identifier: GPL-3.0-or-later
// One series of exercise questions: the draw, the pupil's answers judged at once, the running score.
#pragma once

#include "exercise.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>

// An accepted answer's judgement, to show at once.
struct Feedback {
    bool right = false;
    QString verdict;     // "Juste" or "Faux"
    QString explanation; // the right answer: "37 = 32 + 4 + 1 = 00100101", "« A » : 65 = 64 + 1 = 01000001"
    QString given;       // the pupil's answer as the class reads it: "36", "« B »"
};

struct Score {
    int right = 0;
    int asked = 0;  // answers accepted so far
    int streak = 0; // right answers in a row up to the last answer
};

// The series keeps no clock: the caller passes the time since the series began, so that a test
// can play sixty seconds at once.
class ExerciseSeries {
public:
    // The same seed draws the same questions.
    ExerciseSeries(SeriesSetup setup, quint32 seed);

    SeriesSetup setup() const { return played; }

    // The question under way, while the series is not over. The prompt is the same for every
    // question of the kinds where the LEDs show the answer, so neither it nor a screen reader
    // reading it can give that answer away.
    QString prompt() const;
    // What the LEDs show when the question comes: the number or code to read, or dark for
    // "Allumer le nombre", where the pupil lights them.
    std::uint8_t byteToShow() const;
    // The number to light, in decimal, for "Allumer le nombre"; empty for the other kinds.
    QString askedNumberText() const;

    // The answer typed for "Lire le nombre" or "Lire le caractère". Nothing when the text is no
    // answer (not digits alone, not one character), when the kind is answered on the LEDs, or
    // when the series is over: such a text neither counts nor ends the series. An accepted
    // answer moves on to the next question.
    std::optional<Feedback> answerTyped(const QString& typed, std::chrono::milliseconds elapsed);
    // The byte on the LEDs when "Allumer le nombre" is answered; nothing for the other kinds or
    // once the series is over.
    std::optional<Feedback> answerLit(std::uint8_t lit, std::chrono::milliseconds elapsed);

    Score score() const { return running; }
    // "Score : 3 sur 4 · De suite : 2 · Temps : 12 s", the time left when the series is timed.
    QString scoreText(std::chrono::milliseconds elapsed) const;
    // The same in its three parts, for a display that sets them on lines of their own.
    QStringList scoreParts(std::chrono::milliseconds elapsed) const;
    // Ten answers, or sixty seconds: a timed series draws the level's values again once each has come.
    bool isOver(std::chrono::milliseconds elapsed) const;
    // The next level, once the pupil has given five right answers in a row in this series.
    std::optional<Level> offeredLevel() const;
    // The score with the time the series took.
    SeriesResult result() const;

private:
    std::uint8_t askedValue() const { return drawn.value(running.asked); }
    Feedback judge(bool right, const QString& given, std::chrono::milliseconds elapsed);
    // Every value of the level once more, in a new order that does not begin with the value just asked.
    void drawAgain();

    SeriesSetup played;
    QRandomGenerator random;
    QList<std::uint8_t> drawn;
    std::chrono::milliseconds lastAnswerAt{0};
    Score running;
    bool nextLevelEarned = false;
};
