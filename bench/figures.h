// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the bench table and the statistics they show, shared by the bench programs.
#pragma once

#include <QList>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cmath>

// One row per figure, tab-separated, for scripts/bench to gather into one table:
// what was measured, the figure, the goal, and whether the goal is met.
inline void printFigure(const QString& figure, const QString& value, const QString& goal, bool met)
{
    QTextStream(stdout) << figure << '\t' << value << '\t' << goal << '\t'
                        << (met ? QStringLiteral("met") : QStringLiteral("MISSED")) << Qt::endl;
}

// A figure with no goal of its own, measured to explain another.
inline void printReference(const QString& figure, const QString& value, const QString& purpose)
{
    QTextStream(stdout) << figure << '\t' << value << '\t' << purpose << "\treference" << Qt::endl;
}

// A figure that could not be measured at all, such as a hold that ended early.
inline void printFailure(const QString& figure, const QString& why)
{
    QTextStream(stdout) << figure << '\t' << QStringLiteral("FAILURE: ") << why << "\t\tFAILURE" << Qt::endl;
}

// The value below which the given share of the samples lie (nearest rank).
inline double percentile(QList<double> samples, double share)
{
    if (samples.isEmpty())
        return std::nan("");
    std::sort(samples.begin(), samples.end());
    const auto rank = qsizetype(std::ceil(share * double(samples.size())));
    return samples.at(std::clamp<qsizetype>(rank - 1, 0, samples.size() - 1));
}

inline double median(const QList<double>& samples)
{
    return percentile(samples, 0.5);
}

inline QString fixed(double value, int decimals = 2)
{
    return QString::number(value, 'f', decimals);
}
