// SPDX-License-Identifier: GPL-3.0-or-later
// A series of exercises played on the module: the question put on the LEDs, the answers judged, the
// time kept, and the best scores kept for the next start.
#pragma once

#include "best_scores.h"
#include "clock.h"
#include "exercise_series.h"
#include "kept_values.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

class Clock;
class LedOwner;

// After a series ends, how long a key pressed for its last answer is not taken as a new start.
inline constexpr std::chrono::seconds restartPause{2};

class ExerciseSession : public QObject {
    Q_OBJECT
public:
    // The questions go to the LEDs through their owner; clock times the answers. The best scores are
    // read from scoresFile and written to it at each new best one.
    ExerciseSession(LedOwner& leds, const Clock& clock, KeptValues scoresFile, QObject* parent = nullptr);

    // Starts a series and puts its first question on the LEDs; a series under way is left unscored.
    // Nothing starts while the LEDs' holder refuses them to the exercises.
    void start(SeriesSetup setup);
    // The next series draws from this seed, so that a test replays its draw; otherwise each draws afresh.
    void setNextSeed(quint32 seed) { nextSeed = seed; }
    // Judges an answer: the text typed, or for "Allumer le nombre" the LEDs as they are. A text that is
    // no answer changes nothing and gives nothing.
    std::optional<Feedback> answer(const QString& typed);
    // Leaves the series under way unscored, the LEDs as they are, and forgets the last one played.
    void leave();
    // Looks at the time: the score shows it, and a timed series ends at its sixtieth second. Called
    // at each whole second of the series on the module's clock, so the countdown shows every second.
    void timePassed();
    // How long until the next whole second of the series, where timePassed is next due.
    std::chrono::nanoseconds untilNextSecond() const;

    // From the first question until the last one is answered or the time is up: the LEDs hold a question.
    bool isUnderWay() const { return underWay; }
    // Whether the question under way is answered on the LEDs, which the pupil may then switch.
    bool asksToLight() const { return underWay && series->setup().kind == ExerciseKind::LightNumber; }
    // The series under way, or the last one played.
    const std::optional<ExerciseSeries>& current() const { return series; }
    // The score of the series under way, or the result of the last one; empty before the first.
    QString scoreText() const;
    // The parts of the score under way: "Score : 3 sur 4", "De suite : 2", "Temps : 12 s".
    QStringList scoreParts() const;
    std::optional<SeriesResult> best(const SeriesSetup& setup) const { return bests.best(setup); }
    // The judgement of the last answer of the series under way or just over.
    const std::optional<Feedback>& lastFeedback() const { return judged; }
    // The last series ended a moment ago: a key meant for its last answer must not start the next one.
    bool endedMomentsAgo() const;

signals:
    // A series began or ended.
    void underWayChanged(bool underWay);
    // A new question, an answer, or a second went by.
    void changed();
    // The last one played is over; newBest says whether its result is now the setup's best score.
    void seriesOver(const SeriesResult& result, bool newBest);

private:
    std::chrono::milliseconds elapsed() const;
    void aimAtNextSecond();
    void putQuestion();
    void finishIfOver();

    void end();

    LedOwner& leds;
    const Clock& clock;
    KeptValues scoresFile;
    BestScores bests;
    std::optional<ExerciseSeries> series;
    std::optional<Feedback> judged;
    bool underWay = false;
    std::chrono::nanoseconds startedAt{0};
    std::optional<std::chrono::nanoseconds> endedAt;
    std::optional<quint32> nextSeed;
    QTimer seconds;
};
