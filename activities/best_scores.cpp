// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_scores.h"

#include <QRegularExpression>

namespace {

QString kindKey(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::ReadNumber:
        return QStringLiteral("lire-le-nombre");
    case ExerciseKind::LightNumber:
        return QStringLiteral("allumer-le-nombre");
    case ExerciseKind::ReadCharacter:
        return QStringLiteral("lire-le-caractere");
    }
    return {};
}

QString sortKey(SeriesSort sort)
{
    return sort == SeriesSort::TenQuestions ? QStringLiteral("dix-questions") : QStringLiteral("soixante-secondes");
}

// A result the setup can give: "right/asked/seconds", at most as many right answers as questions,
// ten questions in a series of ten, sixty seconds in a timed one; the seconds may be missing.
std::optional<SeriesResult> readResult(const SeriesSetup& setup, const QString& text)
{
    // Anchored pattern: one to three digits, a slash, one to three digits, then an optional slash
    // and one to five digits. Any other text, including trailing characters, does not match. The
    // pattern is built once and reused on every call.
    static const QRegularExpression form(QStringLiteral(R"(^([0-9]{1,3})/([0-9]{1,3})(?:/([0-9]{1,5}))?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Each capture holds digits only and at most three of them, so toInt cannot fail or overflow
    // here. The time starts unknown.
    SeriesResult result{match.captured(1).toInt(), match.captured(2).toInt(), std::nullopt};
    // The third group takes part only when the text has a second slash, so "7/10" keeps an unknown
    // time.
    if (match.hasCaptured(3))
        result.time = std::chrono::seconds(match.captured(3).toInt());
    // A ten-question result must count exactly ten asked: "7/10/42" passes and "7/12/42" fails. A
    // timed result must have no time or exactly sixty: "30/34/60" and "30/34" pass, "30/34/59"
    // fails.
    const bool possible = setup.sort == SeriesSort::TenQuestions ? result.asked == questionsInSeries
                                                                 : !result.time || *result.time == seriesDuration;
    // More right answers than questions, as in "11/10", reads as no best score.
    if (result.right > result.asked || !possible)
        return std::nullopt;
    return result;
}

// How the settings file keeps a result: "right/asked/seconds", or "right/asked" with no time.
QString valueOf(const SeriesResult& result)
{
    // Inverse of readResult: an unknown time is written without its third part, so it reads back
    // as unknown again.
    return result.time ? QStringLiteral("%1/%2/%3").arg(result.right).arg(result.asked).arg(result.time->count())
                       : QStringLiteral("%1/%2").arg(result.right).arg(result.asked);
}

} // namespace

QString BestScores::keyOf(const SeriesSetup& setup)
{
    // The level goes in as its bit count (4, 6 or 8), so each kind, level and sort gets a key of
    // its own.
    return keyPrefix
        + QStringLiteral("%1/%2-bits/%3").arg(kindKey(setup.kind)).arg(int(setup.level)).arg(sortKey(setup.sort));
}

BestScores BestScores::fromKeyValues(const QHash<QString, QString>& keyValues)
{
    BestScores scores;
    // Only the known setups are looked up, so any other key in keyValues is ignored. A missing or
    // rejected value leaves that setup with no result.
    for (const SeriesSetup& setup : allSetups()) {
        if (const std::optional<SeriesResult> result = readResult(setup, keyValues.value(keyOf(setup))))
            scores.results.insert(keyOf(setup), *result);
    }
    return scores;
}

QHash<QString, QString> BestScores::toKeyValues() const
{
    QHash<QString, QString> keyValues;
    // Every kept result is written out, including those recorded after reading, each in the form
    // readResult accepts.
    for (auto kept = results.cbegin(); kept != results.cend(); ++kept)
        keyValues.insert(kept.key(), valueOf(*kept));
    return keyValues;
}

std::optional<SeriesResult> BestScores::best(const SeriesSetup& setup) const
{
    // Looked up by the setup's settings key, the same key that record and fromKeyValues use.
    const auto kept = results.constFind(keyOf(setup));
    if (kept == results.cend())
        return std::nullopt;
    return *kept;
}

bool BestScores::record(const SeriesSetup& setup, const SeriesResult& result)
{
    const std::optional<SeriesResult> kept = best(setup);
    // beats is strict, so a result equal to the kept one is not stored and record reports false.
    if (kept && !result.beats(*kept))
        return false;
    results.insert(keyOf(setup), result);
    return true;
}

QHash<QString, QString> BestScores::recordOver(const QHash<QString, QString>& keptNow, const SeriesSetup& setup,
                                               const SeriesResult& result)
{
    // keptNow goes through the same checks as a fresh read, so a damaged value in it is simply
    // absent here.
    const BestScores kept = fromKeyValues(keptNow);
    for (const SeriesSetup& each : allSetups()) {
        // record only ever raises a result. A file result better than ours replaces ours, and ours
        // stays where it is already higher.
        if (const std::optional<SeriesResult> better = kept.best(each))
            record(each, *better);
    }
    // Once the file's bests are merged in, a result that does not beat them leaves nothing to
    // write.
    if (!record(setup, result))
        return {};
    // Only the played setup's key and its value in settings form are returned.
    return {{keyOf(setup), valueOf(result)}};
}
