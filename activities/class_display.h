// SPDX-License-Identifier: GPL-3.0-or-later
// What the whole class reads on the large window of a series of exercises: the question, the correction, the score.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class ExerciseSession;

struct ClassDisplay {
    // The question in a few words, "Quel nombre ?", "Allumer 150", "Quel caractère ?"; the result once
    // the series is over.
    QString heading;
    // Under the LEDs, each to be kept whole on a line of its own: the last answer judged, its
    // correction, then the parts of the score.
    QStringList lines;
    // The question is answered on the LEDs: the pupil at the board validates from the large window.
    bool answeredOnLeds = false;
};

// The series under way or just over as the class sees it; nothing when there is none to show.
std::optional<ClassDisplay> classDisplay(const ExerciseSession& session);
