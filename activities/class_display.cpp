// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_display.h"

#include "exercise_session.h"

#include <QCoreApplication>

namespace {

QString heading(const ExerciseSeries& series)
{
    switch (series.setup().kind) {
    case ExerciseKind::ReadNumber:
        return QCoreApplication::translate("ClassDisplay", "Quel nombre ?");
    case ExerciseKind::LightNumber:
        // Only this kind names its number in the heading. For the other kinds the LEDs carry the
        // question, so the heading gives nothing away.
        return QCoreApplication::translate("ClassDisplay", "Allumer %1").arg(series.askedNumberText());
    case ExerciseKind::ReadCharacter:
        return QCoreApplication::translate("ClassDisplay", "Quel caractère ?");
    }
    return {};
}

// The next question is already on the LEDs when the class reads this: "c'était" ties the correction to
// the answer before it.
QStringList correction(const Feedback& feedback)
{
    // A wrong answer shows what the pupil gave, then the explanation of the right value. Either
    // way the list has two lines.
    return {feedback.right ? QCoreApplication::translate("ClassDisplay", "Juste :")
                           : QCoreApplication::translate("ClassDisplay", "Faux : %1 ; c'était :").arg(feedback.given),
            feedback.explanation};
}

} // namespace

std::optional<ClassDisplay> classDisplay(const ExerciseSession& session)
{
    const std::optional<ExerciseSeries>& series = session.current();
    if (!series)
        return std::nullopt;
    ClassDisplay shown;
    // While the series is under way the heading is the question. Once it is over, the heading is
    // the result text, such as "Série terminée : 7 sur 10 en 42 s".
    if (session.isUnderWay())
        shown.heading = heading(*series);
    else
        shown.heading = QCoreApplication::translate("ClassDisplay", "Série terminée : %1").arg(series->result().text());
    // The correction goes above the score, and only once some answer has been judged.
    if (const std::optional<Feedback>& judged = session.lastFeedback())
        shown.lines.append(correction(*judged));
    // The score lines are shown only while the series runs. A finished series shows its result in
    // the heading instead.
    if (session.isUnderWay())
        shown.lines.append(session.scoreParts());
    shown.answeredOnLeds = session.asksToLight();
    return shown;
}
