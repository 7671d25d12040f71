// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_series.h"

#include "byte_explanation.h"
#include "code_page.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Every value once, in an order the generator decides (Fisher-Yates, so the order is the same on every platform).
QList<std::uint8_t> shuffled(QList<std::uint8_t> values, QRandomGenerator& random)
{
    // Walks down from the end. Each position swaps with a drawn index from 0 to last inclusive, so
    // every order is reachable.
    for (qsizetype last = values.size() - 1; last > 0; --last)
        values.swapItemsAt(last, qsizetype(random.bounded(quint32(last + 1))));
    return values;
}

// A typed number is decimal digits alone, blanks around them allowed; its value as digits without
// leading zeros, so that a long answer cannot overflow.
std::optional<QString> typedDigits(const QString& typed)
{
    QString digits = typed.trimmed();
    // Only digits are accepted once the surrounding blanks are trimmed; a sign, decimal point or
    // inner blank gives no answer.
    if (digits.isEmpty()
        || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // At least one digit is kept, so "000" becomes "0" and "007" becomes "7". The answer is then
    // compared as text and never converted to a number.
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    return digits;
}

// A typed character is one character as the pupil sees it, blanks around it allowed.
std::optional<QString> typedCharacter(const QString& typed)
{
    // Composing first makes e followed by a combining accent one grapheme, é, which then matches
    // the code page's character.
    const QString character = typed.trimmed().normalized(QString::NormalizationForm_C);
    // A grapheme the page lacks still counts as one code, 63, so it is accepted as an answer and
    // judged wrong.
    if (toCodePage1252(character).size() != 1)
        return std::nullopt;
    return character;
}

} // namespace

ExerciseSeries::ExerciseSeries(SeriesSetup setup, quint32 seed)
    : played(setup)
    , random(seed)
{
    // The first round is drawn at construction, so askedValue has a question from the start.
    drawAgain();
}

void ExerciseSeries::drawAgain()
{
    QList<std::uint8_t> next = shuffled(valuesToDraw(played.kind, played.level), random);
    // The swap stops a new round from beginning with the last value of the round before, so the
    // same question is never asked twice in a row. It needs at least two values.
    if (!drawn.isEmpty() && next.size() > 1 && next.front() == drawn.back())
        next.swapItemsAt(0, next.size() - 1);
    drawn += next;
}

QString ExerciseSeries::prompt() const
{
    switch (played.kind) {
    case ExerciseKind::ReadNumber:
        return QCoreApplication::translate("ExerciseSeries",
                                           "Quel nombre les voyants montrent-ils ? Tapez-le en décimal.");
    case ExerciseKind::LightNumber:
        return QCoreApplication::translate("ExerciseSeries", "Allumez les voyants pour montrer %1, puis validez.")
            .arg(askedNumberText());
    case ExerciseKind::ReadCharacter:
        return QCoreApplication::translate("ExerciseSeries",
                                           "Quel caractère a le code que montrent les voyants ? Tapez-le.");
    }
    return {};
}

std::uint8_t ExerciseSeries::byteToShow() const
{
    // For "Allumer le nombre" the LEDs start at 0, dark, since the pupil lights them.
    return played.kind == ExerciseKind::LightNumber ? 0 : askedValue();
}

QString ExerciseSeries::askedNumberText() const
{
    return played.kind == ExerciseKind::LightNumber ? QString::number(askedValue()) : QString();
}

std::optional<Feedback> ExerciseSeries::answerTyped(const QString& typed, std::chrono::milliseconds elapsed)
{
    // Checked first, so an answer that comes after the end neither counts nor changes the score.
    if (isOver(elapsed))
        return std::nullopt;
    if (played.kind == ExerciseKind::ReadNumber) {
        const std::optional<QString> digits = typedDigits(typed);
        if (!digits)
            return std::nullopt;
        // Both sides are decimal text without leading zeros, so they compare as strings.
        return judge(*digits == QString::number(askedValue()), *digits, elapsed);
    }
    if (played.kind == ExerciseKind::ReadCharacter) {
        const std::optional<QString> character = typedCharacter(typed);
        if (!character)
            return std::nullopt;
        // The typed character is compared with the page's character at the asked code. The pupil's
        // answer is quoted in « » for the class.
        return judge(*character == fromCodePage1252(askedValue()),
                     QCoreApplication::translate("ExerciseSeries", "« %1 »").arg(*character), elapsed);
    }
    // A typed answer for "Allumer le nombre" is ignored. That kind is answered through answerLit.
    return std::nullopt;
}

std::optional<Feedback> ExerciseSeries::answerLit(std::uint8_t lit, std::chrono::milliseconds elapsed)
{
    if (played.kind != ExerciseKind::LightNumber || isOver(elapsed))
        return std::nullopt;
    return judge(lit == askedValue(), QString::number(lit), elapsed);
}

Feedback ExerciseSeries::judge(bool right, const QString& given, std::chrono::milliseconds elapsed)
{
    // The asked value is read before the asked count grows. askedValue indexes drawn by that
    // count, so afterwards it points at the next question.
    const std::uint8_t asked = askedValue();
    running.right += right ? 1 : 0;
    running.streak = right ? running.streak + 1 : 0;
    ++running.asked;
    lastAnswerAt = elapsed;
    // Once earned, the next level stays offered even after the streak breaks.
    nextLevelEarned = nextLevelEarned || running.streak >= streakForNextLevel;
    // When every drawn value has been asked, a fresh round is appended so the next askedValue
    // stays inside drawn.
    if (running.asked == drawn.size())
        drawAgain();
    return {right,
            right ? QCoreApplication::translate("ExerciseSeries", "Juste")
                  : QCoreApplication::translate("ExerciseSeries", "Faux"),
            played.kind == ExerciseKind::ReadCharacter ? characterExplanation(asked) : byteExplanation(asked), given};
}

QString ExerciseSeries::scoreText(std::chrono::milliseconds elapsed) const
{
    return scoreParts(elapsed).join(QStringLiteral(" · "));
}

QStringList ExerciseSeries::scoreParts(std::chrono::milliseconds elapsed) const
{
    using std::chrono::ceil;
    using std::chrono::floor;
    using std::chrono::seconds;
    // A ten-question series shows whole seconds elapsed, rounded down. A timed one shows seconds
    // left, rounded up and never below 0: 12.3 s elapsed shows 48.
    const QString time = played.sort == SeriesSort::TenQuestions
        ? QCoreApplication::translate("ExerciseSeries", "Temps : %1 s").arg(floor<seconds>(elapsed).count())
        : QCoreApplication::translate("ExerciseSeries", "Temps restant : %1 s")
              .arg(std::max(ceil<seconds>(seriesDuration - elapsed), seconds(0)).count());
    return {QCoreApplication::translate("ExerciseSeries", "Score : %1 sur %2").arg(running.right).arg(running.asked),
            QCoreApplication::translate("ExerciseSeries", "De suite : %1").arg(running.streak), time};
}

SeriesResult ExerciseSeries::result() const
{
    // A ten-question series takes its time at the last accepted answer, rounded down. A timed
    // series always records sixty seconds.
    const std::chrono::seconds time = played.sort == SeriesSort::TenQuestions
        ? std::chrono::floor<std::chrono::seconds>(lastAnswerAt)
        : std::chrono::duration_cast<std::chrono::seconds>(seriesDuration);
    return {running.right, running.asked, time};
}

bool ExerciseSeries::isOver(std::chrono::milliseconds elapsed) const
{
    // Ten questions end on the count of answers alone, and a timed series on the clock alone.
    if (played.sort == SeriesSort::TenQuestions)
        return running.asked >= questionsInSeries;
    return elapsed >= seriesDuration;
}

std::optional<Level> ExerciseSeries::offeredLevel() const
{
    // No level is offered before five right answers in a row, nor after the highest level.
    return nextLevelEarned ? levelAfter(played.kind, played.level) : std::nullopt;
}
