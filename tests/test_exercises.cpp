// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: the draw, the judged answers, the score, the end of a series and the best scores kept.
#include "best_scores.h"
#include "byte_explanation.h"
#include "code_page.h"
#include "exercise_series.h"

#include <QSet>
#include <QtTest>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

Q_DECLARE_METATYPE(ExerciseKind)
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(SeriesSort)
Q_DECLARE_METATYPE(SeriesSetup)
Q_DECLARE_METATYPE(SeriesResult)
Q_DECLARE_METATYPE(std::optional<Level>)

class ExercisesTest : public QObject {
    Q_OBJECT
private slots:
    void drawStaysInRangeOnceEach_data();
    void drawStaysInRangeOnceEach();
    void charactersAreTypable_data();
    void charactersAreTypable();
    void promptGivesNothingAway_data();
    void promptGivesNothingAway();
    void explanation_data();
    void explanation();
    void typedAnswer_data();
    void typedAnswer();
    void litAnswer_data();
    void litAnswer();
    void streakOffersNextLevel_data();
    void streakOffersNextLevel();
    void seriesEnd_data();
    void seriesEnd();
    void scoreText_data();
    void scoreText();
    void bestScoreKept_data();
    void bestScoreKept();
    void damagedBestScoreReadsAsNone_data();
    void damagedBestScoreReadsAsNone();
    void bestScoreRecordedOverTheFile();
};

namespace {

// The value the question under way asks for, as the pupil would find it on the LEDs or in the prompt.
int askedValue(const ExerciseSeries& series)
{
    return series.setup().kind == ExerciseKind::LightNumber ? series.askedNumberText().toInt() : series.byteToShow();
}

// Answers the question under way, rightly or not, the way its kind is answered.
std::optional<Feedback> answer(ExerciseSeries& series, bool right, milliseconds elapsed = 0ms)
{
    const int value = askedValue(series);
    const int given = right ? value : value ^ 1;
    switch (series.setup().kind) {
    case ExerciseKind::ReadNumber:
        return series.answerTyped(QString::number(given), elapsed);
    case ExerciseKind::LightNumber:
        return series.answerLit(std::uint8_t(given), elapsed);
    case ExerciseKind::ReadCharacter:
        return series.answerTyped(right ? fromCodePage1252(value) : QStringLiteral("Œ"), elapsed);
    }
    return std::nullopt;
}

// The values a series asks, up to count of them, answered rightly and at once.
QList<int> valuesAsked(ExerciseSeries series, int count = 1000)
{
    QList<int> values;
    while (!series.isOver(0ms) && values.size() < count) {
        values.append(askedValue(series));
        answer(series, true);
    }
    return values;
}

// A timed series, answered rightly and at once until its question asks for the value.
ExerciseSeries seriesAsking(ExerciseKind kind, int value)
{
    ExerciseSeries series({kind, Level::EightBits, SeriesSort::SixtySeconds}, 1);
    for (int answered = 0; askedValue(series) != value; ++answered) {
        if (answered > 256)
            qFatal("%d is never asked", value);
        answer(series, true);
    }
    return series;
}

} // namespace

// A value out of the level's range, a value asked again before the others, a timed series that runs out of values,
// or a draw that cannot be replayed.
// clang-format off
void ExercisesTest::drawStaysInRangeOnceEach_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("values"); // how many the level has
    QTest::newRow("read, 4 bits") << ExerciseKind::ReadNumber << Level::FourBits << 16;
    QTest::newRow("read, 6 bits") << ExerciseKind::ReadNumber << Level::SixBits << 64;
    QTest::newRow("read, 8 bits") << ExerciseKind::ReadNumber << Level::EightBits << 256;
    QTest::newRow("light, 4 bits") << ExerciseKind::LightNumber << Level::FourBits << 16;
    QTest::newRow("light, 6 bits") << ExerciseKind::LightNumber << Level::SixBits << 64;
    QTest::newRow("light, 8 bits") << ExerciseKind::LightNumber << Level::EightBits << 256;
    QTest::newRow("character, 6 bits") << ExerciseKind::ReadCharacter << Level::SixBits << 31;  // ! to ?
    QTest::newRow("character, 8 bits") << ExerciseKind::ReadCharacter << Level::EightBits << 104;
}
// clang-format on

void ExercisesTest::drawStaysInRangeOnceEach()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(Level, level);
    QFETCH(int, values);
    const QList<int> twice = valuesAsked(ExerciseSeries({kind, level, SeriesSort::SixtySeconds}, 7), 2 * values);
    QCOMPARE(twice.size(), 2 * values);
    const QList<int> timed = twice.first(values);
    QCOMPARE(QSet<int>(timed.cbegin(), timed.cend()).size(), values);
    const QList<int> again = twice.last(values);
    QCOMPARE(QSet<int>(again.cbegin(), again.cend()), QSet<int>(timed.cbegin(), timed.cend()));
    QVERIFY(again.first() != timed.last());
    for (const int value : timed)
        QVERIFY2(value >= 0 && value <= highestValue(level), qPrintable(QString::number(value)));
    const QList<int> tenQuestions = valuesAsked(ExerciseSeries({kind, level, SeriesSort::TenQuestions}, 7));
    QCOMPARE(tenQuestions, timed.first(questionsInSeries));
    QVERIFY(valuesAsked(ExerciseSeries({kind, level, SeriesSort::TenQuestions}, 8)) != tenQuestions);
}

// A character drawn that a pupil cannot type on a French keyboard (Œ, «, É), or one of its keys never drawn.
void ExercisesTest::charactersAreTypable_data()
{
    QTest::addColumn<Level>("level");
    QTest::newRow("6 bits") << Level::SixBits;
    QTest::newRow("8 bits") << Level::EightBits;
}

void ExercisesTest::charactersAreTypable()
{
    QFETCH(Level, level);
    // The French AZERTY keyboard, row by row: each key alone, with Shift, then with AltGr. Left out: the
    // dead keys (^ ¨ beside P, and AltGr's ~ and ` on Windows), which take two presses, and the capitals
    // with an accent, which have no key.
    const QString keyboard = QStringLiteral("²&é\"'(-è_çà)= 1234567890°+ #{[|\\^@]} "
                                            "azertyuiop$ AZERTYUIOP£ €¤ "
                                            "qsdfghjklmù* QSDFGHJKLM%µ "
                                            "<wxcvbn,;:! >WXCVBN?./§");
    QSet<int> typable;
    for (const int code : toCodePage1252(keyboard)) {
        if (code != ' ' && code <= highestValue(level))
            typable.insert(code);
    }
    const QList<std::uint8_t> drawn = valuesToDraw(ExerciseKind::ReadCharacter, level);
    QCOMPARE(QSet<int>(drawn.cbegin(), drawn.cend()), typable);
}

// A prompt that tells the number or character the LEDs show, or a number to light that the prompt leaves out.
void ExercisesTest::promptGivesNothingAway_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::newRow("read the number") << ExerciseKind::ReadNumber;
    QTest::newRow("light the number") << ExerciseKind::LightNumber;
    QTest::newRow("read the character") << ExerciseKind::ReadCharacter;
}

void ExercisesTest::promptGivesNothingAway()
{
    QFETCH(ExerciseKind, kind);
    ExerciseSeries series({kind, Level::EightBits, SeriesSort::TenQuestions}, 3);
    const QString firstPrompt = series.prompt();
    while (!series.isOver(0ms)) {
        if (kind == ExerciseKind::LightNumber) {
            QCOMPARE(series.byteToShow(), std::uint8_t(0)); // the pupil lights the LEDs from dark
            QVERIFY(series.prompt().contains(QStringLiteral(" %1,").arg(series.askedNumberText())));
        } else {
            QCOMPARE(series.prompt(), firstPrompt); // the same for every question, so it tells none
            QCOMPARE(series.askedNumberText(), QString());
        }
        answer(series, false);
    }
}

// A wrong weight, a bit out of place, a byte shown with fewer than the eight LEDs, or a character left unnamed.
// clang-format off
void ExercisesTest::explanation_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("character");
    QTest::newRow("0") << 0 << "0 = 00000000" << "";
    QTest::newRow("1") << 1 << "1 = 00000001" << "";
    QTest::newRow("37") << 37 << "37 = 32 + 4 + 1 = 00100101" << "« % » : 37 = 32 + 4 + 1 = 00100101";
    QTest::newRow("65") << 65 << "65 = 64 + 1 = 01000001" << "« A » : 65 = 64 + 1 = 01000001";
    QTest::newRow("128") << 128 << "128 = 10000000" << "« € » : 128 = 10000000";
    QTest::newRow("255") << 255 << "255 = 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 11111111"
                         << "« ÿ » : 255 = 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 11111111";
}
// clang-format on

void ExercisesTest::explanation()
{
    QFETCH(int, value);
    QFETCH(QString, number);
    QFETCH(QString, character);
    QCOMPARE(byteExplanation(std::uint8_t(value)), number);
    if (!character.isEmpty())
        QCOMPARE(characterExplanation(std::uint8_t(value)), character);
}

// An answer refused that should count, counted though it is no answer, judged wrongly, or a refusal that ends the
// series.
// clang-format off
void ExercisesTest::typedAnswer_data()
{
    QTest::addColumn<ExerciseKind>("kind");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict"); // empty when the text is no answer
    QTest::addColumn<QString>("explanation");
    const QString n37 = QStringLiteral("37 = 32 + 4 + 1 = 00100101");
    const ExerciseKind number = ExerciseKind::ReadNumber;
    QTest::newRow("37") << number << 37 << "37" << "Juste" << n37;
    QTest::newRow("blanks around 37") << number << 37 << " 37 " << "Juste" << n37;
    QTest::newRow("leading zero") << number << 37 << "037" << "Juste" << n37;
    QTest::newRow("wrong number") << number << 37 << "36" << "Faux" << n37;
    QTest::newRow("beyond a byte") << number << 37 << "99999999999999999999" << "Faux" << n37;
    QTest::newRow("zero as 000") << number << 0 << "000" << "Juste" << "0 = 00000000";
    QTest::newRow("empty") << number << 37 << "" << "" << "";
    QTest::newRow("hexadecimal") << number << 37 << "0x25" << "" << "";
    QTest::newRow("decimal comma") << number << 37 << "37,0" << "" << "";
    QTest::newRow("in words") << number << 37 << "trente" << "" << "";
    QTest::newRow("signed") << number << 37 << "+37" << "" << "";
    const QString eAcute = QStringLiteral("« é » : 233 = 128 + 64 + 32 + 8 + 1 = 11101001");
    const QString mu = QStringLiteral("« µ » : 181 = 128 + 32 + 16 + 4 + 1 = 10110101");
    const ExerciseKind character = ExerciseKind::ReadCharacter;
    QTest::newRow("é") << character << 233 << QStringLiteral("é") << "Juste" << eAcute;
    QTest::newRow("é with blanks") << character << 233 << QStringLiteral(" é ") << "Juste" << eAcute;
    QTest::newRow("e and a combining acute") << character << 233 << QStringLiteral("e\u0301") << "Juste" << eAcute;
    QTest::newRow("É for é") << character << 233 << QStringLiteral("É") << "Faux" << eAcute;
    QTest::newRow("e for é") << character << 233 << "e" << "Faux" << eAcute;
    QTest::newRow("two characters") << character << 233 << QStringLiteral("éé") << "" << "";
    QTest::newRow("the code typed") << character << 233 << "233" << "" << "";
    QTest::newRow("no character") << character << 233 << " " << "" << "";
    QTest::newRow("€") << character << 128 << QStringLiteral("€") << "Juste" << QStringLiteral("« € » : 128 = 10000000");
    QTest::newRow("E for €") << character << 128 << "E" << "Faux" << QStringLiteral("« € » : 128 = 10000000");
    QTest::newRow("µ") << character << 181 << QStringLiteral("µ") << "Juste" << mu;
    QTest::newRow("u for µ") << character << 181 << QStringLiteral("u") << "Faux" << mu;
    QTest::newRow("mu for µ") << character << 181 << "mu" << "" << "";
    QTest::newRow("A") << character << 65 << "A" << "Juste" << QStringLiteral("« A » : 65 = 64 + 1 = 01000001");
}
// clang-format on

void ExercisesTest::typedAnswer()
{
    QFETCH(ExerciseKind, kind);
    QFETCH(int, asked);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(QString, explanation);
    ExerciseSeries series = seriesAsking(kind, asked);
    const Score before = series.score();
    const std::optional<Feedback> feedback = series.answerTyped(typed, 1s);
    QCOMPARE(feedback.has_value(), !verdict.isEmpty());
    QVERIFY(!series.isOver(1s));
    QCOMPARE(series.answerLit(std::uint8_t(asked), 1s).has_value(), false); // this kind is typed
    if (!feedback) {
        QCOMPARE(series.score().asked, before.asked);
        QCOMPARE(askedValue(series), asked);
        return;
    }
    QCOMPARE(feedback->verdict, verdict);
    QCOMPARE(feedback->right, verdict == QStringLiteral("Juste"));
    QCOMPARE(feedback->explanation, explanation);
    QCOMPARE(series.score().asked, before.asked + 1);
    QCOMPARE(series.score().right, before.right + (feedback->right ? 1 : 0));
}

// The byte on the LEDs judged wrongly, or a typed text taken for the LEDs.
void ExercisesTest::litAnswer_data()
{
    QTest::addColumn<int>("lit");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("37 lit") << 37 << "Juste";
    QTest::newRow("one LED missing") << 36 << "Faux";
    QTest::newRow("all lit") << 255 << "Faux";
}

void ExercisesTest::litAnswer()
{
    QFETCH(int, lit);
    QFETCH(QString, verdict);
    ExerciseSeries series = seriesAsking(ExerciseKind::LightNumber, 37);
    QCOMPARE(series.answerTyped(QStringLiteral("37"), 1s).has_value(), false);
    const std::optional<Feedback> feedback = series.answerLit(std::uint8_t(lit), 1s);
    QVERIFY(feedback);
    QCOMPARE(feedback->verdict, verdict);
    QCOMPARE(feedback->explanation, QStringLiteral("37 = 32 + 4 + 1 = 00100101"));
}

// A next level offered too soon, not at all, taken back after one slip, or offered above eight bits.
// clang-format off
void ExercisesTest::streakOffersNextLevel_data()
{
    QTest::addColumn<SeriesSetup>("setup");
    QTest::addColumn<QString>("answers"); // R right, W wrong
    QTest::addColumn<int>("streak");
    QTest::addColumn<std::optional<Level>>("offered");
    const SeriesSetup fourBits{ExerciseKind::ReadNumber, Level::FourBits, SeriesSort::TenQuestions};
    QTest::newRow("four right") << fourBits << "RRRR" << 4 << std::optional<Level>();
    QTest::newRow("five right") << fourBits << "RRRRR" << 5 << std::optional(Level::SixBits);
    QTest::newRow("broken streak") << fourBits << "RRRRWRRRR" << 4 << std::optional<Level>();
    QTest::newRow("slip after the offer") << fourBits << "WRRRRRW" << 0 << std::optional(Level::SixBits);
    QTest::newRow("lit, six bits") << SeriesSetup{ExerciseKind::LightNumber, Level::SixBits, SeriesSort::SixtySeconds}
                                   << "RRRRR" << 5 << std::optional(Level::EightBits);
    QTest::newRow("characters, six bits") << SeriesSetup{ExerciseKind::ReadCharacter, Level::SixBits, SeriesSort::TenQuestions}
                                          << "RRRRR" << 5 << std::optional(Level::EightBits);
    QTest::newRow("eight bits is the top") << SeriesSetup{ExerciseKind::ReadNumber, Level::EightBits, SeriesSort::TenQuestions}
                                           << "RRRRRRR" << 7 << std::optional<Level>();
}
// clang-format on

void ExercisesTest::streakOffersNextLevel()
{
    QFETCH(SeriesSetup, setup);
    QFETCH(QString, answers);
    QFETCH(int, streak);
    QFETCH(std::optional<Level>, offered);
    ExerciseSeries series(setup, 5);
    for (const QChar given : answers)
        QVERIFY(answer(series, given == u'R'));
    QCOMPARE(series.score().streak, streak);
    QCOMPARE(series.score().right, int(answers.count(u'R')));
    QCOMPARE(series.score().asked, int(answers.size()));
    QCOMPARE(series.offeredLevel(), offered);
}

// A series that stops early, runs on past ten answers or sixty seconds, or ends at a wrong answer.
// clang-format off
void ExercisesTest::seriesEnd_data()
{
    QTest::addColumn<SeriesSort>("sort");
    QTest::addColumn<QList<int>>("answeredAt"); // milliseconds since the start, answered wrongly
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("seconds"); // the result's time
    QTest::newRow("ten wrong answers") << SeriesSort::TenQuestions << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 12'500, 13'000} << 10 << 12;
    QTest::newRow("ten questions, no time limit") << SeriesSort::TenQuestions << QList<int>{1000, 300'000, 600'000} << 3 << 600;
    QTest::newRow("just before sixty seconds") << SeriesSort::SixtySeconds << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 59'999} << 12 << 60;
    QTest::newRow("at sixty seconds") << SeriesSort::SixtySeconds << QList<int>{1000, 60'000, 60'001} << 1 << 60;
}
// clang-format on

void ExercisesTest::seriesEnd()
{
    QFETCH(SeriesSort, sort);
    QFETCH(QList<int>, answeredAt);
    QFETCH(int, accepted);
    QFETCH(int, seconds);
    ExerciseSeries series({ExerciseKind::ReadNumber, Level::EightBits, sort}, 9);
    const milliseconds last(answeredAt.last());
    for (const int at : answeredAt) {
        const bool over = series.isOver(milliseconds(at));
        QCOMPARE(answer(series, false, milliseconds(at)).has_value(), !over);
    }
    QCOMPARE(series.score().asked, accepted);
    QCOMPARE(series.isOver(last), accepted < answeredAt.size());
    QCOMPARE(series.result(), (SeriesResult{0, accepted, std::chrono::seconds(seconds)}));
}

// A running score that miscounts, or a time that runs the wrong way or below zero.
void ExercisesTest::scoreText_data()
{
    QTest::addColumn<SeriesSort>("sort");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("text");
    QTest::newRow("ten questions") << SeriesSort::TenQuestions << 12'900
                                   << "Score : 1 sur 2 · De suite : 1 · Temps : 12 s";
    QTest::newRow("timed, start") << SeriesSort::SixtySeconds << 0
                                  << "Score : 1 sur 2 · De suite : 1 · Temps restant : 60 s";
    QTest::newRow("timed, 12.1 s") << SeriesSort::SixtySeconds << 12'100
                                   << "Score : 1 sur 2 · De suite : 1 · Temps restant : 48 s";
    QTest::newRow("timed, past the end") << SeriesSort::SixtySeconds << 61'000
                                         << "Score : 1 sur 2 · De suite : 1 · Temps restant : 0 s";
}

void ExercisesTest::scoreText()
{
    QFETCH(SeriesSort, sort);
    QFETCH(int, elapsed);
    QFETCH(QString, text);
    ExerciseSeries series({ExerciseKind::ReadNumber, Level::FourBits, sort}, 2);
    answer(series, false);
    answer(series, true);
    QCOMPARE(series.scoreText(milliseconds(elapsed)), text);
}

// A best score lost, replaced by a worse or slower one, kept under a key the settings file does not read back, or an
// old one kept without its time misread.
// clang-format off
void ExercisesTest::bestScoreKept_data()
{
    QTest::addColumn<SeriesSetup>("setup");
    QTest::addColumn<QList<SeriesResult>>("results");
    QTest::addColumn<QList<bool>>("newBest");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text"); // as the pupil reads it
    const SeriesSetup read8Ten{ExerciseKind::ReadNumber, Level::EightBits, SeriesSort::TenQuestions};
    const QString read8TenKey = QStringLiteral("exercices/lire-le-nombre/8-bits/dix-questions");
    const auto in = [](int right, int seconds) { return SeriesResult{right, 10, std::chrono::seconds(seconds)}; };
    QTest::newRow("first result") << read8Ten << QList<SeriesResult>{in(7, 30)} << QList<bool>{true} << read8TenKey << "7/10/30" << "7 sur 10 en 30 s";
    QTest::newRow("better result") << read8Ten << QList<SeriesResult>{in(7, 30), in(8, 50)} << QList<bool>{true, true} << read8TenKey << "8/10/50" << "8 sur 10 en 50 s";
    QTest::newRow("worse, though faster") << read8Ten << QList<SeriesResult>{in(8, 50), in(7, 10)} << QList<bool>{true, false} << read8TenKey << "8/10/50" << "8 sur 10 en 50 s";
    QTest::newRow("as good, faster") << read8Ten << QList<SeriesResult>{in(8, 50), in(8, 12)} << QList<bool>{true, true} << read8TenKey << "8/10/12" << "8 sur 10 en 12 s";
    QTest::newRow("as good, as fast") << read8Ten << QList<SeriesResult>{in(8, 12), in(8, 12)} << QList<bool>{true, false} << read8TenKey << "8/10/12" << "8 sur 10 en 12 s";
    QTest::newRow("kept without time, then timed") << read8Ten << QList<SeriesResult>{{8, 10}, in(8, 59)} << QList<bool>{true, true} << read8TenKey << "8/10/59" << "8 sur 10 en 59 s";
    QTest::newRow("kept without time") << read8Ten << QList<SeriesResult>{{7, 10}} << QList<bool>{true} << read8TenKey << "7/10" << "7 sur 10";
    QTest::newRow("none right") << read8Ten << QList<SeriesResult>{in(0, 20)} << QList<bool>{true} << read8TenKey << "0/10/20" << "0 sur 10 en 20 s";
    QTest::newRow("timed, fewer mistakes") << SeriesSetup{ExerciseKind::LightNumber, Level::FourBits, SeriesSort::SixtySeconds}
        << QList<SeriesResult>{{12, 15, 60s}, {12, 13, 60s}, {11, 11, 60s}} << QList<bool>{true, true, false}
        << "exercices/allumer-le-nombre/4-bits/soixante-secondes" << "12/13/60" << "12 sur 13 en 60 s";
    QTest::newRow("timed, more than the level's values") << SeriesSetup{ExerciseKind::ReadNumber, Level::FourBits, SeriesSort::SixtySeconds}
        << QList<SeriesResult>{{40, 41, 60s}} << QList<bool>{true}
        << "exercices/lire-le-nombre/4-bits/soixante-secondes" << "40/41/60" << "40 sur 41 en 60 s";
    QTest::newRow("characters") << SeriesSetup{ExerciseKind::ReadCharacter, Level::SixBits, SeriesSort::TenQuestions}
        << QList<SeriesResult>{in(9, 33)} << QList<bool>{true} << "exercices/lire-le-caractere/6-bits/dix-questions" << "9/10/33" << "9 sur 10 en 33 s";
}
// clang-format on

void ExercisesTest::bestScoreKept()
{
    QFETCH(SeriesSetup, setup);
    QFETCH(QList<SeriesResult>, results);
    QFETCH(QList<bool>, newBest);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, text);
    BestScores scores;
    for (qsizetype i = 0; i < results.size(); ++i)
        QCOMPARE(scores.record(setup, results.at(i)), newBest.at(i));
    const QHash<QString, QString> stored = scores.toKeyValues();
    QCOMPARE(stored, (QHash<QString, QString>{{key, value}}));
    const BestScores readBack = BestScores::fromKeyValues(stored);
    QCOMPARE(readBack.best(setup), scores.best(setup));
    QCOMPARE(readBack.best(setup)->text(), text);
}

// A damaged settings file that shows a best score no series could give, or that stops the reading of the others.
// clang-format off
void ExercisesTest::damagedBestScoreReadsAsNone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QString tenKey = QStringLiteral("exercices/lire-le-nombre/4-bits/dix-questions");
    const QString timedKey = QStringLiteral("exercices/lire-le-nombre/4-bits/soixante-secondes");
    QTest::newRow("empty") << tenKey << "";
    QTest::newRow("words") << tenKey << "sept sur dix";
    QTest::newRow("no count of questions") << tenKey << "7";
    QTest::newRow("more right than asked") << tenKey << "11/10";
    QTest::newRow("negative") << tenKey << "-1/10";
    QTest::newRow("trailing text") << tenKey << "7/10x";
    QTest::newRow("nine in a ten-question series") << tenKey << "7/9";
    QTest::newRow("timed, not in sixty seconds") << timedKey << "17/17/59";
    QTest::newRow("empty time") << tenKey << "7/10/";
    QTest::newRow("huge") << timedKey << "99999999999/99999999999";
    QTest::newRow("no such level") << "exercices/lire-le-caractere/4-bits/dix-questions" << "7/10";
}
// clang-format on

void ExercisesTest::damagedBestScoreReadsAsNone()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString soundKey = QStringLiteral("exercices/allumer-le-nombre/8-bits/dix-questions");
    const BestScores scores = BestScores::fromKeyValues({{key, value}, {soundKey, QStringLiteral("6/10")}});
    QCOMPARE(scores.toKeyValues(), (QHash<QString, QString>{{soundKey, QStringLiteral("6/10")}}));
    for (const SeriesSort sort : {SeriesSort::TenQuestions, SeriesSort::SixtySeconds})
        QVERIFY(!scores.best({ExerciseKind::ReadNumber, Level::FourBits, sort}));
}

// A best score another program kept since the window opened: a worse result announced as a new best
// over it, or every best score read at the opening written back over the other program's.
void ExercisesTest::bestScoreRecordedOverTheFile()
{
    const SeriesSetup four{ExerciseKind::ReadNumber, Level::FourBits, SeriesSort::TenQuestions};
    const SeriesSetup eight{ExerciseKind::ReadNumber, Level::EightBits, SeriesSort::TenQuestions};
    const QString fourKey = BestScores::keyOf(four);
    const QString eightKey = BestScores::keyOf(eight);
    BestScores bests = BestScores::fromKeyValues({{fourKey, "5/10"}, {eightKey, "8/10"}});
    // Another program raised the 4 bits to 9/10; the 8 bits it left lower than this one knows.
    const QHash<QString, QString> keptNow{{fourKey, "9/10"}, {eightKey, "6/10"}, {"voyants/afficherValeur", "true"}};
    QCOMPARE(bests.recordOver(keptNow, four, {7, 10}), (QHash<QString, QString>()));
    QCOMPARE(bests.best(four), (SeriesResult{9, 10}));
    QCOMPARE(bests.best(eight), (SeriesResult{8, 10}));
    QCOMPARE(bests.recordOver(keptNow, four, {10, 10}), (QHash<QString, QString>{{fourKey, "10/10"}}));
    QCOMPARE(bests.recordOver({}, eight, {8, 10}), (QHash<QString, QString>()));
    QCOMPARE(bests.recordOver({{eightKey, "banane"}}, eight, {9, 10}), (QHash<QString, QString>{{eightKey, "9/10"}}));
}

QTEST_MAIN(ExercisesTest)
#include "test_exercises.moc"
