// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_window.h"

#include "announcer.h"
#include "exercise_session.h"
#include "led_strip.h"
#include "look.h"
#include "module_dll.h"
#include "seen_press.h"
#include "spoken_text.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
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
    // Tab enters the group on its chosen option. Qt leaves Tab to the option the keys last reached, which
    // is no longer the chosen one, or is disabled, once the window chooses another (a level the exercise
    // does not offer).
    QObject::connect(exclusive, &QButtonGroup::buttonToggled, group, [exclusive] {
        for (QAbstractButton* option : exclusive->buttons())
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    });
    options.front()->setChecked(true);
    return group;
}

// The option of a value, the options standing in the order of the values.
template <typename Value, std::size_t count>
QRadioButton* optionOf(const QList<QRadioButton*>& options, const std::array<Value, count>& values, Value value)
{
    return options[std::ranges::find(values, value) - values.begin()];
}

// Shows text on label, and gives a screen reader, which reads a label by its name, the same words with their
// bits said one by one: an empty text clears both.
void showText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(spokenText(text));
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
    setWindowTitle(tr("Exercices — VOYANTIX"));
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
    row->addWidget(optionGroup(tr("Exercice"), allKinds, &kindTitle, ui.kinds));
    row->addWidget(optionGroup(tr("Niveau"), allLevels, &levelTitle, ui.levels));
    row->addWidget(optionGroup(tr("Série"), allSorts, &sortTitle, ui.sorts));
    auto* start = new QVBoxLayout;
    ui.commencer = new QPushButton(tr("Commencer"));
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
    ui.reponseCaption = new QLabel(tr("Réponse :"));
    ui.reponse = new QLineEdit;
    ui.reponse->setObjectName(QStringLiteral("reponse"));
    ui.reponse->setAccessibleName(tr("Réponse"));
    ui.reponse->setMaxLength(16);
    ui.reponseCaption->setBuddy(ui.reponse);
    ui.valider = new QPushButton(tr("Valider"));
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
    showText(ui.verdict, {});
    ui.niveauSuivant->hide();
    if (session.asksToLight())
        ui.voyantsExercice->setFocus();
    else
        ui.reponse->setFocus();
    // The focus lands on the answer, where a screen reader says nothing of the question.
    announcer->announce(tr("Exercices"), QStringList{ui.question->text(), spokenLeds()}.join(u' ').trimmed());
}

void ExerciseWindow::valider_Click()
{
    if (!session.isUnderWay())
        return;
    const bool typed = !session.asksToLight();
    const QScopedValueRollback answering(judging, true);
    const std::optional<Feedback> feedback = session.answer(ui.reponse->text());
    if (!feedback) {
        // Not an answer: nothing is counted, the question stays.
        if (typed && session.isUnderWay()) {
            const QString hint = session.current()->setup().kind == ExerciseKind::ReadCharacter
                ? tr("Tapez un seul caractère.")
                : tr("Tapez le nombre en chiffres.");
            say(hint, hint);
        }
        return;
    }
    ui.reponse->clear();
    const QString verdictText = tr("%1 : %2").arg(feedback->verdict, feedback->explanation);
    // The next question, or the series' result, is said with the verdict: Orca reads an announcement when
    // it comes to it, so a second one made at once would take the place of the first.
    const QString next = !session.isUnderWay() ? resultSaid()
        : session.asksToLight()                ? ui.question->text()
                                               : spokenLeds();
    say(verdictText, verdictText + u' ' + next);
}

QString ExerciseWindow::spokenLeds() const
{
    // The LEDs are announced only as they change, and a question may show the byte already lit.
    return session.isUnderWay() && !session.asksToLight() ? tr("Voyants : %1.").arg(ui.voyantsExercice->reading())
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
        showText(ui.question, session.current()->prompt());
    } else if (!session.current()) {
        // Nothing played yet, or a series left: nothing of it stays on show.
        showText(ui.question, tr("Choisissez un exercice, un niveau et une série, puis « Commencer »."));
        showText(ui.verdict, {});
    }
    ui.reponse->setEnabled(typed);
    ui.reponse->setVisible(!session.asksToLight());
    ui.reponseCaption->setVisible(!session.asksToLight());
    ui.valider->setEnabled(underWay);
    showText(ui.score, session.current() ? session.scoreText() : tr("Score : aucune série pour l'instant"));
    showBest();
}

void ExerciseWindow::showBest()
{
    const std::optional<SeriesResult> best = session.best(chosenSetup());
    ui.meilleurScore->setText(best ? tr("Meilleur score : %1").arg(best->text())
                                   : tr("Meilleur score : aucun pour l'instant"));
}

void ExerciseWindow::showResult(const SeriesResult& result, bool newBest)
{
    showText(ui.question,
             newBest ? tr("Série terminée : %1. Nouveau meilleur score !").arg(result.text())
                     : tr("Série terminée : %1.").arg(result.text()));
    if (const std::optional<Level> next = session.current()->offeredLevel()) {
        ui.niveauSuivant->setText(tr("Passer au niveau %1").arg(levelTitle(*next)));
        ui.niveauSuivant->show();
    }
    // The answer that ends a series says the result with its verdict.
    if (!judging)
        announcer->announce(tr("Exercices"), resultSaid());
    ui.commencer->setFocus();
}

QString ExerciseWindow::resultSaid() const
{
    return ui.niveauSuivant->isHidden() ? ui.question->text()
                                        : QStringLiteral("%1 %2.").arg(ui.question->text(), ui.niveauSuivant->text());
}

void ExerciseWindow::say(const QString& text, const QString& spoken)
{
    showText(ui.verdict, text);
    announcer->announce(tr("Réponse"), spoken);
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
