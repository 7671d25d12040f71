// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_session.h"

#include "module_dll.h"

#include <QRandomGenerator>
#include <utility>

namespace {
// Keys of the scores file under this prefix belong to the exercises. Both reading and writing use
// it.
const QString scoresPrefix = QStringLiteral("exercices/");
}

// The bests are read through the member this->scoresFile, since the parameter has already been
// moved from.
ExerciseSession::ExerciseSession(Module_DLL& module, KeptValues scoresFile, QObject* parent)
    : QObject(parent)
    , module(module)
    , scoresFile(std::move(scoresFile))
    , bests(BestScores::fromKeyValues(this->scoresFile.read(scoresPrefix)))
{
    // One tick a second runs timePassed, so a timed series can end without any answer.
    seconds.setInterval(1000);
    connect(&seconds, &QTimer::timeout, this, &ExerciseSession::timePassed);
}

void ExerciseSession::start(SeriesSetup setup)
{
    // A seed set beforehand serves one series only and is then cleared. Without one, a random seed
    // is used.
    const quint32 seed = nextSeed.value_or(QRandomGenerator::global()->generate());
    nextSeed.reset();
    series.emplace(setup, seed);
    startedAt = module.clock().now();
    seconds.start();
    // Signals only when the session goes from idle to under way, not when one series restarts
    // another.
    if (!std::exchange(underWay, true))
        emit underWayChanged(true);
    putQuestion();
}

std::optional<Feedback> ExerciseSession::answer(const QString& typed)
{
    if (!underWay)
        return std::nullopt;
    // Where the question asks the pupil to light the module, the answer is judged by the byte last
    // written to it, not by the typed text.
    std::optional<Feedback> feedback = asksToLight() ? series->answerLit(module.lastByte(), elapsed())
                                                     : series->answerTyped(typed, elapsed());
    if (feedback)
        putQuestion();
    else
        timePassed(); // a timed series may have ended while the pupil typed
    return feedback;
}

// Drops the series without a result or score update, so scoreText is empty afterwards.
void ExerciseSession::leave()
{
    if (!underWay)
        return;
    series.reset();
    underWay = false;
    seconds.stop();
    emit underWayChanged(false);
    emit changed();
}

void ExerciseSession::timePassed()
{
    if (!underWay)
        return;
    finishIfOver();
    emit changed();
}

QString ExerciseSession::scoreText() const
{
    if (!series)
        return {};
    // During a series this shows the live score. After it ends, it shows the final result, since
    // series is kept until the next start.
    return underWay ? series->scoreText(elapsed()) : QStringLiteral("Score : %1").arg(series->result().text());
}

QStringList ExerciseSession::scoreParts() const
{
    return underWay ? series->scoreParts(elapsed()) : QStringList();
}

std::chrono::milliseconds ExerciseSession::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(module.clock().now() - startedAt);
}

void ExerciseSession::putQuestion()
{
    // Checks for the end first, so a finished series writes no further byte to the module.
    finishIfOver();
    if (underWay)
        module.writeByte(series->byteToShow());
    emit changed();
}

void ExerciseSession::finishIfOver()
{
    if (!series->isOver(elapsed()))
        return;
    const SeriesResult result = series->result();
    underWay = false;
    seconds.stop();
    // Against the best scores as the file holds them now, which another program may have raised.
    bool newBest = false;
    // A series that asked nothing never touches the scores file.
    if (result.asked > 0)
        scoresFile.update(scoresPrefix, [&](const QHash<QString, QString>& keptNow) {
            // recordOver returns the keys to write. An empty result means no best was beaten, and
            // then nothing is saved.
            const QHash<QString, QString> toKeep = bests.recordOver(keptNow, series->setup(), result);
            newBest = !toKeep.isEmpty();
            return toKeep;
        });
    // underWayChanged comes before seriesOver, so listeners see the session as ended when the
    // result arrives.
    emit underWayChanged(false);
    emit seriesOver(result, newBest);
}
