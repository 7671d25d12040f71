// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercices": their kinds, levels and sorts of series, what each draws from and the names the pupil reads.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

enum class ExerciseKind {
    ReadNumber,    // "Lire le nombre": the LEDs show a number, the pupil types it in decimal
    LightNumber,   // "Allumer le nombre": a number is shown in decimal, the pupil lights it
    ReadCharacter, // "Lire le caractère": the LEDs show a character's code, the pupil types the character
};

// How many LEDs, from bit 0 up, a question may light.
enum class Level {
    FourBits = 4,
    SixBits = 6,
    EightBits = 8,
};

enum class SeriesSort {
    TenQuestions,
    SixtySeconds,
};

// In the order the pupil chooses from.
inline constexpr std::array allKinds{ExerciseKind::ReadNumber, ExerciseKind::LightNumber, ExerciseKind::ReadCharacter};
inline constexpr std::array allLevels{Level::FourBits, Level::SixBits, Level::EightBits};
inline constexpr std::array allSorts{SeriesSort::TenQuestions, SeriesSort::SixtySeconds};

inline constexpr int questionsInSeries = 10;
inline constexpr std::chrono::seconds seriesDuration{60};
// Right answers in a row after which the next level is offered.
inline constexpr int streakForNextLevel = 5;

// What a series is played at; each has its own best score.
struct SeriesSetup {
    ExerciseKind kind;
    Level level;
    SeriesSort sort;

    friend bool operator==(const SeriesSetup&, const SeriesSetup&) = default;
};

// What a finished series scored.
struct SeriesResult {
    int right = 0;
    int asked = 0;
    // How long the series took: up to the last answer for ten questions, sixty seconds for a timed
    // series. Unknown for a best score kept before times were kept.
    std::optional<std::chrono::seconds> time;

    // More right answers wins; at as many, less time, then fewer questions asked, so fewer wrong
    // answers. A known time beats an unknown one.
    bool beats(const SeriesResult& other) const;
    // "7 sur 10 en 42 s", or "7 sur 10" with no time known
    QString text() const;

    friend bool operator==(const SeriesResult&, const SeriesResult&) = default;
};

inline constexpr int highestValue(Level level)
{
    return (1 << int(level)) - 1;
}

// The levels a kind is played at, lowest first. No printable character has a code below 16, so
// reading characters starts at six bits (digits and punctuation) and takes every character at eight.
QList<Level> levelsOf(ExerciseKind kind);
// The level offered after this one, if there is one.
std::optional<Level> levelAfter(ExerciseKind kind, Level level);
// Every setup there is, each kind with its levels and both sorts of series.
QList<SeriesSetup> allSetups();

// The values a series draws its questions from, each once before any comes again. Characters are
// those a pupil types on a French AZERTY keyboard with one key, with or without Shift or AltGr.
QList<std::uint8_t> valuesToDraw(ExerciseKind kind, Level level);

// The names the pupil chooses from.
QString kindTitle(ExerciseKind kind);
QString levelTitle(Level level);
QString sortTitle(SeriesSort sort);
