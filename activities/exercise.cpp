// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include "code_page.h"

#include <QCoreApplication>

namespace {

// The characters a pupil reads and then types: the printable ASCII ones but ` and ~, which a French
// keyboard only gives through a dead key, and the French letters and signs its keys carry. No blank,
// which shows nothing on a code table's answer line; no capital with an accent, which has no key.
QList<std::uint8_t> characterCodes()
{
    QList<std::uint8_t> codes;
    // Starting at 33 leaves out the blank (32). Stopping at 126 leaves out 127.
    for (int code = 33; code <= 126; ++code) {
        if (code != '`' && code != '~')
            codes.append(std::uint8_t(code));
    }
    // Each of these characters converts to exactly one code in the page. They are appended after
    // the ASCII ones, so the list stays in code order only up to 126.
    for (const int code : toCodePage1252(QStringLiteral("àçèéù²°£¤€µ§")))
        codes.append(std::uint8_t(code));
    return codes;
}

} // namespace

bool SeriesResult::beats(const SeriesResult& other) const
{
    // The count of right answers decides first: 8 right beats 7 right whatever the times.
    if (right != other.right)
        return right > other.right;
    // When the times differ, this result wins only if its time is known, and either the other's is
    // unknown or this one is shorter. Two unknown times count as equal here.
    if (time != other.time)
        return time && (!other.time || *time < *other.time);
    // At equal right answers and time, fewer asked wins: 7/8 beats 7/10. A fully equal result does
    // not beat.
    return asked < other.asked;
}

QString SeriesResult::text() const
{
    const QString count = QCoreApplication::translate("Exercise", "%1 sur %2").arg(right).arg(asked);
    return time ? QCoreApplication::translate("Exercise", "%1 en %2 s").arg(count).arg(time->count()) : count;
}

QList<Level> levelsOf(ExerciseKind kind)
{
    if (kind == ExerciseKind::ReadCharacter)
        return {Level::SixBits, Level::EightBits};
    return {Level::FourBits, Level::SixBits, Level::EightBits};
}

std::optional<Level> levelAfter(ExerciseKind kind, Level level)
{
    const QList<Level> levels = levelsOf(kind);
    // indexOf gives -1 for a level the kind is not played at, so next is 0. The last level gives
    // next equal to the size. Both cases mean no next level.
    const qsizetype next = levels.indexOf(level) + 1;
    if (next == 0 || next >= levels.size())
        return std::nullopt;
    return levels.at(next);
}

QList<SeriesSetup> allSetups()
{
    QList<SeriesSetup> setups;
    // Kind, then level, then sort. This gives 16 setups: six each for the two number kinds and
    // four for characters.
    for (const ExerciseKind kind : allKinds) {
        for (const Level level : levelsOf(kind)) {
            for (const SeriesSort sort : allSorts)
                setups.append({kind, level, sort});
        }
    }
    return setups;
}

QList<std::uint8_t> valuesToDraw(ExerciseKind kind, Level level)
{
    QList<std::uint8_t> values;
    if (kind == ExerciseKind::ReadCharacter) {
        for (const std::uint8_t code : characterCodes()) {
            // The character list is filtered by the level's top value. At six bits only codes 33
            // to 63 remain.
            if (code <= highestValue(level))
                values.append(code);
        }
        return values;
    }
    // Every value from 0 up to the level's top one: 16 values at four bits, 256 at eight.
    for (int value = 0; value <= highestValue(level); ++value)
        values.append(std::uint8_t(value));
    return values;
}

QString kindTitle(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::ReadNumber:
        return QCoreApplication::translate("Exercise", "Lire le nombre");
    case ExerciseKind::LightNumber:
        return QCoreApplication::translate("Exercise", "Allumer le nombre");
    case ExerciseKind::ReadCharacter:
        return QCoreApplication::translate("Exercise", "Lire le caractère");
    }
    return {};
}

QString levelTitle(Level level)
{
    // Four bits reads "4 bits (0 à 15)".
    return QCoreApplication::translate("Exercise", "%1 bits (0 à %2)").arg(int(level)).arg(highestValue(level));
}

QString sortTitle(SeriesSort sort)
{
    return sort == SeriesSort::TenQuestions
        ? QCoreApplication::translate("Exercise", "%1 questions").arg(questionsInSeries)
        : QCoreApplication::translate("Exercise", "%1 secondes").arg(seriesDuration.count());
}
