// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_window.h"

#include "announcer.h"
#include "control_builder.h"
#include "exercise_session.h"
#include "led_strip.h"
#include "module_dll.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// A group of options, the first one chosen.
template <typename Choice>
QGroupBox* optionGroup(const QString& title, const auto& choices, QString (*titleOf)(Choice), QList<QRadioButton*>& options)
{
    // The QButtonGroup, parented to the box, makes the buttons exclusive. Options are appended in
    // the order of choices, so options[i] stands for choices[i]. Choices must not be empty,
    // because the first option is checked.
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    auto* exclusive = new QButtonGroup(group);
    for (const Choice choice : choices) {
        auto* option = new QRadioButton(titleOf(choice));
        exclusive->addButton(option);
        column->addWidget(option);
        options.append(option);
    }
    options.front()->setChecked(true);
    return group;
}

// The option of a value, the options standing in the order of the values.
template <typename Value, std::size_t count>
QRadioButton* optionOf(const QList<QRadioButton*>& options, const std::array<Value, count>& values, Value value)
{
    // The index of value in values picks the option, so value must be among values. For example,
    // with values {A, B, C} and value B, find gives offset 1, and the result is options[1].
    return options[std::ranges::find(values, value) - values.begin()];
}

QLabel* largeLabel(const QString& name)
{
    // Plain text keeps a prompt or verdict from being read as rich text.
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(fontFor({"Comic Sans MS", 12, true}));
    return label;
}

} // namespace

// The question area is built before the strip's value is set, because buildQuestion creates the
// strip. The options are checked before connectHandlers runs, so no handler has fired yet;
// showLevelsOfKind and showSeries are then called by hand to set the first state.
ExerciseWindow::ExerciseWindow(const Module_DLL& module, ExerciseSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , session(session)
{
    setObjectName(QStringLiteral("fenetreExercices"));
    setWindowTitle(QStringLiteral("Exercices — VOYANTIX"));
    setWindowLook(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildChoices());
    layout->addWidget(buildQuestion());
    announcer = new Announcer(this);
    // The strip starts at the module's last byte and then follows each byte the module writes.
    strip->setValue(module.lastByte());
    connect(&module, &Module_DLL::byteWritten, strip, &LedStrip::setValue);
    connectHandlers();
    showLevelsOfKind();
    showSeries();
    // The height comes from the size hint, and the width is at least 640 pixels.
    resize(sizeHint().expandedTo(QSize(640, 0)));
}

QWidget* ExerciseWindow::buildChoices()
{
    auto* choices = new QWidget;
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    // kinds, levels and sorts are filled here, in the order of allKinds, allLevels and allSorts,
    // which chosenSetup and optionOf rely on.
    row->addWidget(optionGroup(QStringLiteral("Exercice"), allKinds, &kindTitle, kinds));
    row->addWidget(optionGroup(QStringLiteral("Niveau"), allLevels, &levelTitle, levels));
    row->addWidget(optionGroup(QStringLiteral("Série"), allSorts, &sortTitle, sorts));
    auto* start = new QVBoxLayout;
    commencer = new QPushButton(QStringLiteral("Commencer"));
    commencer->setObjectName(QStringLiteral("commencer"));
    meilleurScore = new QLabel;
    meilleurScore->setObjectName(QStringLiteral("meilleurScore"));
    meilleurScore->setWordWrap(true);
    start->addWidget(commencer);
    start->addWidget(meilleurScore);
    start->addStretch();
    // A stretch factor of 1 gives the spare width to the column with "Commencer" and the best
    // score.
    row->addLayout(start, 1);
    return choices;
}

QWidget* ExerciseWindow::buildQuestion()
{
    auto* play = new QWidget;
    auto* column = new QVBoxLayout(play);
    column->setContentsMargins(0, 0, 0, 0);
    question = largeLabel(QStringLiteral("question"));
    column->addWidget(question);
    strip = new LedStrip;
    strip->setObjectName(QStringLiteral("voyantsExercice"));
    strip->setFont(fontFor({"Comic Sans MS", 10.2, false}));
    strip->setMinimumSize(480, 72);
    column->addWidget(strip);
    auto* answerRow = new QHBoxLayout;
    reponseCaption = new QLabel(QStringLiteral("Réponse :"));
    reponse = new QLineEdit;
    reponse->setObjectName(QStringLiteral("reponse"));
    reponse->setAccessibleName(QStringLiteral("Réponse"));
    // Sixteen characters at most, which is enough for a digit string or a single character.
    reponse->setMaxLength(16);
    reponseCaption->setBuddy(reponse);
    valider = new QPushButton(QStringLiteral("Valider"));
    valider->setObjectName(QStringLiteral("valider"));
    answerRow->addWidget(reponseCaption);
    answerRow->addWidget(reponse, 1);
    answerRow->addWidget(valider);
    answerRow->addStretch(); // takes the box's room when the LEDs are the answer
    column->addLayout(answerRow);
    verdict = largeLabel(QStringLiteral("verdict"));
    score = new QLabel;
    score->setObjectName(QStringLiteral("score"));
    niveauSuivant = new QPushButton;
    niveauSuivant->setObjectName(QStringLiteral("niveauSuivant"));
    niveauSuivant->hide(); // until a series earns the next level
    column->addWidget(verdict);
    column->addWidget(score);
    column->addWidget(niveauSuivant, 0, Qt::AlignLeft);
    return play;
}

void ExerciseWindow::connectHandlers()
{
    // The levels offered follow the kind, and the best score follows any of the three choices.
    for (QRadioButton* kind : kinds)
        connect(kind, &QRadioButton::toggled, this, &ExerciseWindow::showLevelsOfKind);
    for (QRadioButton* option : kinds + levels + sorts)
        connect(option, &QRadioButton::toggled, this, &ExerciseWindow::showBest);
    connect(commencer, &QPushButton::clicked, this, &ExerciseWindow::commencer_Click);
    connect(valider, &QPushButton::clicked, this, &ExerciseWindow::valider_Click);
    connect(niveauSuivant, &QPushButton::clicked, this, &ExerciseWindow::niveauSuivant_Click);
    // changed refreshes the question and the controls; seriesOver puts the result in place of the
    // question.
    connect(&session, &ExerciseSession::changed, this, &ExerciseWindow::showSeries);
    connect(&session, &ExerciseSession::seriesOver, this, &ExerciseWindow::showResult);
}

SeriesSetup ExerciseWindow::chosenSetup() const
{
    // The checked option's index picks the value at the same index; if none is checked, the first
    // value is used. For example, if the second level option is checked, the result is
    // allLevels[1].
    const auto chosen = [](const QList<QRadioButton*>& options, const auto& values) {
        for (qsizetype index = 0; index < options.size(); ++index) {
            if (options[index]->isChecked())
                return values[std::size_t(index)];
        }
        return values.front();
    };
    return {chosen(kinds, allKinds), chosen(levels, allLevels), chosen(sorts, allSorts)};
}

void ExerciseWindow::choose(const SeriesSetup& setup)
{
    // The kind is set first, because checking it runs showLevelsOfKind, which may move the level
    // to the first one offered. The level checked next then overrides that.
    optionOf(kinds, allKinds, setup.kind)->setChecked(true);
    optionOf(levels, allLevels, setup.level)->setChecked(true);
    optionOf(sorts, allSorts, setup.sort)->setChecked(true);
}

void ExerciseWindow::showLevelsOfKind()
{
    // Characters start at six bits: no printable one has a code under 16.
    const QList<Level> offered = levelsOf(chosenSetup().kind);
    // Only the levels offered for the chosen kind can be picked. offered must not be empty, since
    // its front is used below.
    for (const Level level : allLevels)
        optionOf(levels, allLevels, level)->setEnabled(offered.contains(level));
    if (!offered.contains(chosenSetup().level))
        optionOf(levels, allLevels, offered.front())->setChecked(true);
}

void ExerciseWindow::commencer_Click()
{
    // The verdict and "next level" button of the previous series are cleared before the new series
    // starts.
    emit aboutToStart();
    verdict->clear();
    niveauSuivant->hide();
    session.start(chosenSetup());
    // When the LEDs are the answer, the focus goes to the strip; otherwise it goes to the text
    // box.
    if (session.asksToLight())
        strip->setFocus();
    else
        reponse->setFocus();
    // The focus lands on the answer, where a screen reader says nothing of the question.
    announcer->announce(QStringLiteral("Exercices"), QStringList{question->text(), spokenLeds()}.join(u' ').trimmed());
}

void ExerciseWindow::valider_Click()
{
    // There is no series under way, so there is nothing to answer.
    if (!session.isUnderWay())
        return;
    // This is read before answer, which may move on to a question of the other sort or end the
    // series.
    const bool typed = !session.asksToLight();
    const std::optional<Feedback> feedback = session.answer(reponse->text());
    if (!feedback) {
        // Not an answer: nothing is counted, the question stays.
        if (typed && session.isUnderWay()) {
            // The hint depends on the kind: a single character for ReadCharacter, digits
            // otherwise.
            const QString hint = session.current()->setup().kind == ExerciseKind::ReadCharacter
                ? QStringLiteral("Tapez un seul caractère.")
                : QStringLiteral("Tapez le nombre en chiffres.");
            say(hint, hint);
        }
        return;
    }
    reponse->clear();
    const QString verdictText = QStringLiteral("%1 : %2").arg(feedback->verdict, feedback->explanation);
    // The next question is said with the verdict, as one announcement would cut the other short.
    const QString next = session.asksToLight() ? question->text() : spokenLeds();
    say(verdictText, session.isUnderWay() ? verdictText + u' ' + next : verdictText);
}

QString ExerciseWindow::spokenLeds() const
{
    // The LEDs are announced only as they change, and a question may show the byte already lit.
    return session.isUnderWay() && !session.asksToLight() ? QStringLiteral("Voyants : %1.").arg(strip->reading())
                                                          : QString();
}

void ExerciseWindow::niveauSuivant_Click()
{
    const std::optional<ExerciseSeries>& last = session.current();
    // A "next level" is possible only after a series that offered one.
    if (!last || !last->offeredLevel())
        return;
    // Kind and sort stay as they were, and only the level changes. choose checks the options so
    // that chosenSetup, read by commencer_Click, starts that setup.
    SeriesSetup next = last->setup();
    next.level = *last->offeredLevel();
    choose(next);
    commencer_Click();
}

void ExerciseWindow::showSeries()
{
    const bool underWay = session.isUnderWay();
    const bool typed = underWay && !session.asksToLight();
    // If a series has ended but is still current, the question is left as is, so showResult's text
    // stays on show.
    if (underWay) {
        question->setText(session.current()->prompt());
    } else if (!session.current()) {
        // Nothing played yet, or a series left: nothing of it stays on show.
        question->setText(QStringLiteral("Choisissez un exercice, un niveau et une série, puis « Commencer »."));
        verdict->clear();
    }
    // The box takes input only during a typed question, and is hidden while the LEDs are the
    // answer, even between series.
    reponse->setEnabled(typed);
    reponse->setVisible(!session.asksToLight());
    reponseCaption->setVisible(!session.asksToLight());
    valider->setEnabled(underWay);
    score->setText(session.current() ? session.scoreText() : QStringLiteral("Score : aucune série pour l'instant"));
    // Accessible names mirror the texts, so a screen reader reads what is shown.
    score->setAccessibleName(score->text());
    question->setAccessibleName(question->text());
    showBest();
}

void ExerciseWindow::showBest()
{
    // The best score is for the setup currently checked, which may differ from the series just
    // played.
    const std::optional<SeriesResult> best = session.best(chosenSetup());
    meilleurScore->setText(best ? QStringLiteral("Meilleur score : %1").arg(best->text())
                                : QStringLiteral("Meilleur score : aucun pour l'instant"));
}

void ExerciseWindow::showResult(const SeriesResult& result, bool newBest)
{
    // session.current() is used below without a check: showResult expects the series that just
    // ended.
    question->setText(newBest ? QStringLiteral("Série terminée : %1. Nouveau meilleur score !").arg(result.text())
                              : QStringLiteral("Série terminée : %1.").arg(result.text()));
    question->setAccessibleName(question->text());
    if (const std::optional<Level> next = session.current()->offeredLevel()) {
        niveauSuivant->setText(QStringLiteral("Passer au niveau %1").arg(levelTitle(*next)));
        // The button stays until the next start hides it.
        niveauSuivant->show();
    }
    announcer->announce(QStringLiteral("Exercices"), question->text());
    // The focus goes to "Commencer", so that Enter starts another series.
    commencer->setFocus();
}

void ExerciseWindow::say(const QString& text, const QString& spoken)
{
    // What is shown and what is spoken may differ: the spoken text can carry the next question
    // after the verdict.
    verdict->setText(text);
    verdict->setAccessibleName(text);
    announcer->announce(QStringLiteral("Réponse"), spoken);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter answers, as in a dialog; on a button it presses that button.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QWidget::keyPressEvent(event);
    // Enter on a button presses that button. Elsewhere it answers during a series and starts one
    // otherwise.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else if (session.isUnderWay())
        valider_Click();
    else
        commencer_Click();
}

void ExerciseWindow::closeEvent(QCloseEvent* event)
{
    // A series left half-way is not scored.
    session.leave();
    // The session is left before the window closes, so a series in progress ends unscored.
    QWidget::closeEvent(event);
}
