// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_window.h"

#include "announcer.h"
#include "exercise_session.h"
#include "led_strip.h"
#include "look.h"
#include "module_dll.h"
#include "seen_press.h"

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
QGroupBox* optionGroup(const QString& title, const auto& choices, QString (*titleOf)(Choice),
                       QList<QRadioButton*>& options)
{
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
    return options[std::ranges::find(values, value) - values.begin()];
}

QLabel* largeLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(fontFor({"Comic Sans MS", 12, true}));
    return label;
}

} // namespace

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
    ui.voyantsExercice->setValue(module.lastByte());
    connect(&module, &Module_DLL::byteWritten, ui.voyantsExercice, &LedStrip::setValue);
    connectHandlers();
    showLevelsOfKind();
    showSeries();
    resize(sizeHint().expandedTo(QSize(640, 0)));
}

QWidget* ExerciseWindow::buildChoices()
{
    auto* choices = new QWidget;
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(optionGroup(QStringLiteral("Exercice"), allKinds, &kindTitle, ui.kinds));
    row->addWidget(optionGroup(QStringLiteral("Niveau"), allLevels, &levelTitle, ui.levels));
    row->addWidget(optionGroup(QStringLiteral("Série"), allSorts, &sortTitle, ui.sorts));
    auto* start = new QVBoxLayout;
    ui.commencer = new QPushButton(QStringLiteral("Commencer"));
    ui.commencer->setObjectName(QStringLiteral("commencer"));
    ui.meilleurScore = new QLabel;
    ui.meilleurScore->setObjectName(QStringLiteral("meilleurScore"));
    ui.meilleurScore->setWordWrap(true);
    start->addWidget(ui.commencer);
    start->addWidget(ui.meilleurScore);
    start->addStretch();
    row->addLayout(start, 1);
    return choices;
}

QWidget* ExerciseWindow::buildQuestion()
{
    auto* play = new QWidget;
    auto* column = new QVBoxLayout(play);
    column->setContentsMargins(0, 0, 0, 0);
    ui.question = largeLabel(QStringLiteral("question"));
    column->addWidget(ui.question);
    ui.voyantsExercice = new LedStrip;
    ui.voyantsExercice->setObjectName(QStringLiteral("voyantsExercice"));
    ui.voyantsExercice->setFont(fontFor({"Comic Sans MS", 10.2, false}));
    ui.voyantsExercice->setMinimumSize(480, 72);
    column->addWidget(ui.voyantsExercice);
    auto* answerRow = new QHBoxLayout;
    ui.reponseCaption = new QLabel(QStringLiteral("Réponse :"));
    ui.reponse = new QLineEdit;
    ui.reponse->setObjectName(QStringLiteral("reponse"));
    ui.reponse->setAccessibleName(QStringLiteral("Réponse"));
    ui.reponse->setMaxLength(16);
    ui.reponseCaption->setBuddy(ui.reponse);
    ui.valider = new QPushButton(QStringLiteral("Valider"));
    ui.valider->setObjectName(QStringLiteral("valider"));
    answerRow->addWidget(ui.reponseCaption);
    answerRow->addWidget(ui.reponse, 1);
    answerRow->addWidget(ui.valider);
    answerRow->addStretch(); // takes the box's room when the LEDs are the answer
    column->addLayout(answerRow);
    ui.verdict = largeLabel(QStringLiteral("verdict"));
    ui.score = new QLabel;
    ui.score->setObjectName(QStringLiteral("score"));
    ui.niveauSuivant = new QPushButton;
    ui.niveauSuivant->setObjectName(QStringLiteral("niveauSuivant"));
    ui.niveauSuivant->hide(); // until a series earns the next level
    column->addWidget(ui.verdict);
    column->addWidget(ui.score);
    column->addWidget(ui.niveauSuivant, 0, Qt::AlignLeft);
    return play;
}

void ExerciseWindow::connectHandlers()
{
    for (QRadioButton* kind : ui.kinds)
        connect(kind, &QRadioButton::toggled, this, &ExerciseWindow::showLevelsOfKind);
    for (QRadioButton* option : ui.kinds + ui.levels + ui.sorts)
        connect(option, &QRadioButton::toggled, this, &ExerciseWindow::showBest);
    onSeenPress(ui.commencer, this, [this] { commencer_Click(); });
    onSeenPress(ui.valider, this, [this] { valider_Click(); });
    onSeenPress(ui.niveauSuivant, this, [this] { niveauSuivant_Click(); });
    connect(&session, &ExerciseSession::changed, this, &ExerciseWindow::showSeries);
    connect(&session, &ExerciseSession::seriesOver, this, &ExerciseWindow::showResult);
}

SeriesSetup ExerciseWindow::chosenSetup() const
{
    const auto chosen = [](const QList<QRadioButton*>& options, const auto& values) {
        for (qsizetype index = 0; index < options.size(); ++index) {
            if (options[index]->isChecked())
                return values[std::size_t(index)];
        }
        return values.front();
    };
    return {chosen(ui.kinds, allKinds), chosen(ui.levels, allLevels), chosen(ui.sorts, allSorts)};
}

void ExerciseWindow::choose(const SeriesSetup& setup)
{
    optionOf(ui.kinds, allKinds, setup.kind)->setChecked(true);
    optionOf(ui.levels, allLevels, setup.level)->setChecked(true);
    optionOf(ui.sorts, allSorts, setup.sort)->setChecked(true);
}

void ExerciseWindow::showLevelsOfKind()
{
    // Characters start at six bits: no printable one has a code under 16.
    const QList<Level> offered = levelsOf(chosenSetup().kind);
    for (const Level level : allLevels)
        optionOf(ui.levels, allLevels, level)->setEnabled(offered.contains(level));
    if (!offered.contains(chosenSetup().level))
        optionOf(ui.levels, allLevels, offered.front())->setChecked(true);
}

void ExerciseWindow::commencer_Click()
{
    session.start(chosenSetup());
    if (!session.isUnderWay())
        return;
    ui.verdict->clear();
    ui.niveauSuivant->hide();
    if (session.asksToLight())
        ui.voyantsExercice->setFocus();
    else
        ui.reponse->setFocus();
    // The focus lands on the answer, where a screen reader says nothing of the question.
    announcer->announce(QStringLiteral("Exercices"),
                        QStringList{ui.question->text(), spokenLeds()}.join(u' ').trimmed());
}

void ExerciseWindow::valider_Click()
{
    if (!session.isUnderWay())
        return;
    const bool typed = !session.asksToLight();
    const std::optional<Feedback> feedback = session.answer(ui.reponse->text());
    if (!feedback) {
        // Not an answer: nothing is counted, the question stays.
        if (typed && session.isUnderWay()) {
            const QString hint = session.current()->setup().kind == ExerciseKind::ReadCharacter
                ? QStringLiteral("Tapez un seul caractère.")
                : QStringLiteral("Tapez le nombre en chiffres.");
            say(hint, hint);
        }
        return;
    }
    ui.reponse->clear();
    const QString verdictText = QStringLiteral("%1 : %2").arg(feedback->verdict, feedback->explanation);
    // The next question is said with the verdict, as one announcement would cut the other short.
    const QString next = session.asksToLight() ? ui.question->text() : spokenLeds();
    say(verdictText, session.isUnderWay() ? verdictText + u' ' + next : verdictText);
}

QString ExerciseWindow::spokenLeds() const
{
    // The LEDs are announced only as they change, and a question may show the byte already lit.
    return session.isUnderWay() && !session.asksToLight()
        ? QStringLiteral("Voyants : %1.").arg(ui.voyantsExercice->reading())
        : QString();
}

void ExerciseWindow::niveauSuivant_Click()
{
    const std::optional<ExerciseSeries>& last = session.current();
    if (!last || !last->offeredLevel())
        return;
    SeriesSetup next = last->setup();
    next.level = *last->offeredLevel();
    choose(next);
    commencer_Click();
}

void ExerciseWindow::showSeries()
{
    const bool underWay = session.isUnderWay();
    const bool typed = underWay && !session.asksToLight();
    if (underWay) {
        ui.question->setText(session.current()->prompt());
    } else if (!session.current()) {
        // Nothing played yet, or a series left: nothing of it stays on show.
        ui.question->setText(QStringLiteral("Choisissez un exercice, un niveau et une série, puis « Commencer »."));
        ui.verdict->clear();
    }
    ui.reponse->setEnabled(typed);
    ui.reponse->setVisible(!session.asksToLight());
    ui.reponseCaption->setVisible(!session.asksToLight());
    ui.valider->setEnabled(underWay);
    ui.score->setText(session.current() ? session.scoreText() : QStringLiteral("Score : aucune série pour l'instant"));
    ui.score->setAccessibleName(ui.score->text());
    ui.question->setAccessibleName(ui.question->text());
    showBest();
}

void ExerciseWindow::showBest()
{
    const std::optional<SeriesResult> best = session.best(chosenSetup());
    ui.meilleurScore->setText(best ? QStringLiteral("Meilleur score : %1").arg(best->text())
                                   : QStringLiteral("Meilleur score : aucun pour l'instant"));
}

void ExerciseWindow::showResult(const SeriesResult& result, bool newBest)
{
    ui.question->setText(newBest ? QStringLiteral("Série terminée : %1. nouveau meilleur score !").arg(result.text())
                                 : QStringLiteral("Série terminée : %1.").arg(result.text()));
    ui.question->setAccessibleName(ui.question->text());
    if (const std::optional<Level> next = session.current()->offeredLevel()) {
        ui.niveauSuivant->setText(QStringLiteral("Passer au niveau %1").arg(levelTitle(*next)));
        ui.niveauSuivant->show();
    }
    announcer->announce(QStringLiteral("Exercices"), ui.question->text());
    ui.commencer->setFocus();
}

void ExerciseWindow::say(const QString& text, const QString& spoken)
{
    ui.verdict->setText(text);
    ui.verdict->setAccessibleName(text);
    announcer->announce(QStringLiteral("Réponse"), spoken);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter answers, as in a dialog; on a button it presses that button.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QWidget::keyPressEvent(event);
    // A Return pressed twice for the last answer leaves the result on show rather than starting again.
    if (!session.isUnderWay() && session.endedMomentsAgo())
        return;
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
    QWidget::closeEvent(event);
}
