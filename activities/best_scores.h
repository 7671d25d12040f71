// SPDX-License-Identifier: GPL-3.0-or-later
// The best result of each kind of exercise, level and sort of series, kept between starts as plain key/value text.
#pragma once

#include "exercise.h"

#include <QHash>
#include <QString>
#include <optional>

class BestScores {
public:
    // Every key of a best score starts with it.
    static inline const QString keyPrefix = QStringLiteral("exercices/");

    // The kept results, keyed the way the settings file stores them:
    // "exercices/lire-le-nombre/8-bits/dix-questions" = "7/10/42" (right answers / questions asked /
    // seconds). A value kept without its seconds ("7/10") reads as a result of unknown time. A key this
    // program does not know is left out; a damaged value reads as no best score.
    static BestScores fromKeyValues(const QHash<QString, QString>& keyValues);
    QHash<QString, QString> toKeyValues() const;

    // The key under which the setup's best result is kept.
    static QString keyOf(const SeriesSetup& setup);

    std::optional<SeriesResult> best(const SeriesSetup& setup) const;
    // Keeps the result when it beats the best one so far, or when there is none; says whether it did.
    bool record(const SeriesSetup& setup, const SeriesResult& result);
    // Records the result against the best scores as the settings file holds them now (keptNow, as
    // fromKeyValues reads them), which another program on the same account may have raised since they
    // were read: takes their better results in, then returns the setup's key and value to write when the
    // result beats them all, and nothing when it is no new best. Only that key is ever written, so no
    // other program's best score is put back to an older one.
    QHash<QString, QString> recordOver(const QHash<QString, QString>& keptNow, const SeriesSetup& setup,
                                       const SeriesResult& result);

private:
    QHash<QString, SeriesResult> results;
};
