// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_text.h"

#include <QRegularExpression>

QString spokenText(const QString& shown)
{
    // A byte's bits; no decimal number of this program has eight digits.
    static const QRegularExpression bits(QStringLiteral("(?<![0-9])[01]{8}(?![0-9])"));
    QString spoken = shown;
    for (qsizetype at = 0;;) {
        const QRegularExpressionMatch run = bits.match(spoken, at);
        if (!run.hasMatch())
            return spoken;
        QStringList digits;
        for (const QChar digit : run.captured())
            digits.append(QString(digit));
        const QString spaced = digits.join(u' ');
        spoken.replace(run.capturedStart(), run.capturedLength(), spaced);
        at = run.capturedStart() + spaced.size();
    }
}
