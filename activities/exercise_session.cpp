// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_session.h"

#include "led_owner.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <utility>

// The scores are read through this->scoresFile, the member just moved into, which is set first
// only because scoresFile is declared before bests.
ExerciseSession::ExerciseSession(LedOwner& leds, const Clock& clock, KeptValues scoresFile, QObject* parent)
    : QObject(parent)
    , leds(leds)
    , clock(clock)
    , scoresFile(std::move(scoresFile))
    , bests(BestScores::fromKeyValues(this->scoresFile.read(BestScores::keyPrefix)))
{
    // Aimed at each whole second, so the countdown neither skips a second nor shows one twice.
    seconds.setSingleShot(true);
    seconds.setTimerType(Qt::PreciseTimer);
    // The timer is single-shot, so each timeout reaches timePassed, which aims it again at the
    // next whole second for as long as the series is under way.
    connect(&seconds, &QTimer::timeout, this, &ExerciseSession::timePassed);
}

void ExerciseSession::start(SeriesSetup setup)
{
    // When the LEDs' holder refuses exercises, nothing here runs: the old series, the pending seed
    // and the timer stay as they were.
    leds.act(LedAction::Exercises, [&] {
        const quint32 seed = nextSeed.value_or(QRandomGenerator::global()->generate());
        // A seed given by setNextSeed serves one series only; the next start draws afresh.
        nextSeed.reset();
        series.emplace(setup, seed);
        judged.reset();
        endedAt.reset();
        // startedAt must be set before aimAtNextSecond, which measures from it: at start, since is
        // 0, so the first tick comes after exactly 1 s.
        startedAt = clock.now();
        aimAtNextSecond();
        // underWayChanged(true) is emitted only when no series was under way; a restart leaves the
        // old series unscored and emits nothing.
        if (!std::exchange(underWay, true))
            emit underWayChanged(true);
        putQuestion();
    });
}

std::optional<Feedback> ExerciseSession::answer(const QString& typed)
{
    std::optional<Feedback> feedback;
    if (!underWay)
        return feedback;
    leds.act(LedAction::Exercises, [&] {
        // An empty feedback means the text is no answer, so the question stays and nothing is
        // judged.
        feedback = asksToLight() ? series->answerLit(leds.lit(), elapsed()) : series->answerTyped(typed, elapsed());
        if (feedback) {
            judged = feedback;
            putQuestion();
        } else
            timePassed(); // a timed series may have ended while the pupil typed
    });
    return feedback;
}

void ExerciseSession::leave()
{
    // There is nothing to leave before the first start, so no signal is emitted.
    if (!series)
        return;
    series.reset();
    judged.reset();
    if (underWay)
        end();
    emit changed();
}

void ExerciseSession::timePassed()
{
    if (!underWay)
        return;
    finishIfOver();
    if (underWay)
        aimAtNextSecond();
    emit changed();
}

std::chrono::nanoseconds ExerciseSession::untilNextSecond() const
{
    const std::chrono::nanoseconds since = clock.now() - startedAt;
    // Example: since = 2.3 s gives 2 s + 1 s − 2.3 s = 0.7 s, the time to the third whole second.
    return std::chrono::floor<std::chrono::seconds>(since) + std::chrono::seconds(1) - since;
}

bool ExerciseSession::endedMomentsAgo() const
{
    // This is false before any series has ended.
    return endedAt && clock.now() - *endedAt < restartPause;
}

void ExerciseSession::aimAtNextSecond()
{
    // The wait is rounded up so the timer never fires before the whole second, where floor would
    // still give the second before.
    seconds.start(std::chrono::ceil<std::chrono::milliseconds>(untilNextSecond()));
}

QString ExerciseSession::scoreText() const
{
    if (!series)
        return {};
    return underWay ? series->scoreText(elapsed())
                    : QCoreApplication::translate("ExerciseSession", "Score : %1").arg(series->result().text());
}

QStringList ExerciseSession::scoreParts() const
{
    return underWay ? series->scoreParts(elapsed()) : QStringList();
}

std::chrono::milliseconds ExerciseSession::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - startedAt);
}

void ExerciseSession::putQuestion()
{
    // A series whose last answer or time has just come ends here, instead of showing one more
    // byte.
    finishIfOver();
    if (underWay)
        leds.putQuestion(series->byteToShow(), asksToLight());
    emit changed();
}

void ExerciseSession::finishIfOver()
{
    // The caller must have a series set: timePassed checks underWay first, and start sets the
    // series before putQuestion.
    if (!series->isOver(elapsed()))
        return;
    const SeriesResult result = series->result();
    // Against the best scores as the file holds them now, which another program may have raised.
    bool newBest = false;
    // A series with no question asked writes nothing, and newBest stays false.
    if (result.asked > 0)
        scoresFile.update(BestScores::keyPrefix, [&](const QHash<QString, QString>& keptNow) {
            const QHash<QString, QString> toKeep = bests.recordOver(keptNow, series->setup(), result);
            // recordOver returns only the entries to write, so an empty result means no new best.
            newBest = !toKeep.isEmpty();
            return toKeep;
        });
    // endedAt is set here, so endedMomentsAgo holds for restartPause after the end.
    endedAt = clock.now();
    end();
    emit seriesOver(result, newBest);
}

void ExerciseSession::end()
{
    underWay = false;
    seconds.stop();
    leds.endQuestion();
    emit underWayChanged(false);
}
