// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "announcer.h"
#include "character_codes.h"
#include "chaser.h"
#include "control_builder.h"
#include "counting.h"
#include "exercise_session.h"
#include "exercise_window.h"
#include "led_strip.h"
#include "led_strip_accessible.h"
#include "led_window.h"
#include "module_dll.h"
#include "sequence_guard.h"
#include "status_line.h"
#include "tempo.h"
#include "value_readout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <chrono>

Form1::Form1(Module_DLL& module, std::function<void()> endProgram, const QString& settingsFile, QWidget* parent)
    : QWidget(parent)
    , module(module)
    , endProgram(std::move(endProgram))
    , settingsFile(settingsFile)
    , numeration(module)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("VOYANTIX"));
    setWindowLook(this);
    setFixedSize(::toPixels(clientTwips.width()), ::toPixels(clientTwips.height() + bandTwips));
    installLedStripAccessibility();

    ui = buildControls(this);
    codesPurpose = ui.Label6->accessibleName();
    auto* options = new QButtonGroup(this);
    for (QRadioButton* option : ui.Option1)
        options->addButton(option);
    ui.Option1[0]->setChecked(true);

    status = new StatusLine(ui.etat, module, this);
    // A choice that cannot be written is kept for this run, and the teacher is told once.
    KeptChoice valueShown(settingsFile, QStringLiteral("voyants/afficherValeur"), false,
                          [this](const QString& why) { status->addNote(why); });
    readout = new ValueReadout(ui.valeur, ui.afficherValeur, std::move(valueShown), this);
    announcer = new Announcer(this);
    // Everything above the band is an activity, shut while a sequence plays but "FIN".
    QList<QWidget*> activities = controlsOf(ui, ~Panels(Panel::Band));
    activities.removeOne(ui.Fin);
    guard = new SequenceGuard(module.player(), this, activities);
    connectHandlers();
    Form_Load();
    ui.Fin->setFocus();
}

Form1::~Form1() = default;

template <typename Handler>
void Form1::enterHandler(Action action, Handler&& handler)
{
    if (questionKeepsTheLeds(action))
        return;
    guard->enter([&] {
        if (action == Action::Writes || action == Action::SwitchesLed)
            module.beginWritingAction();
        handler();
    });
}

bool Form1::questionKeepsTheLeds(Action action) const
{
    // Lighting the number asked is how "Allumer le nombre" is answered.
    return action != Action::Shows && series && series->isUnderWay()
        && !(action == Action::SwitchesLed && series->asksToLight());
}

void Form1::connectHandlers()
{
    // Every handler of an activity is entered through the guard, whatever route its signal came by.
    const auto enter = [this](void (Form1::*handler)(), Action action = Action::Shows) {
        return [this, handler, action] { enterHandler(action, [this, handler] { (this->*handler)(); }); };
    };
    const auto onClick = [&](QPushButton* button, void (Form1::*handler)(), Action action = Action::Shows) {
        connect(button, &QPushButton::clicked, this, [this, button, entered = enter(handler, action)] {
            // Assistive technology can press a button the pupil cannot see, such as a mode button during a game.
            if (button->isVisibleTo(this))
                entered();
        });
    };
    constexpr Action writes = Action::Writes;
    onClick(ui.Command1, &Form1::Command1_Click);
    onClick(ui.Command2, &Form1::Command2_Click);
    onClick(ui.Command3, &Form1::Command3_Click);
    onClick(ui.Command4, &Form1::Command4_Click);
    onClick(ui.Command5, &Form1::Command5_Click);
    onClick(ui.Test, &Form1::Test_Click, writes);
    onClick(ui.Command6, &Form1::Command6_Click, writes);
    onClick(ui.Command7, &Form1::Command7_Click, writes);
    onClick(ui.Command9, &Form1::Command9_Click, writes);
    onClick(ui.Command8, &Form1::Command8_Click);
    onClick(ui.Command10, &Form1::Command10_Click);
    onClick(ui.Command11, &Form1::Command11_Click);
    onClick(ui.Command12, &Form1::Command12_Click, writes);
    onClick(ui.Command13, &Form1::Command13_Click, writes);
    onClick(ui.Command14, &Form1::Command14_Click, writes);
    onClick(ui.Command15, &Form1::Command15_Click, writes);
    onClick(ui.Command16, &Form1::Command16_Click);
    connect(ui.Text1, &QLineEdit::textChanged, this, enter(&Form1::Text1_Change, Action::Edits));
    connect(ui.Text3, &QLineEdit::textChanged, this, enter(&Form1::Text3_Change));
    // The way out is never guarded: it ends the program even in the middle of a sequence. The band's
    // controls, the way to stop and the large window are at hand during a sequence too.
    connect(ui.Fin, &QPushButton::clicked, this, &Form1::Fin_Click);
    connect(ui.arreter, &QPushButton::clicked, this, &Form1::arreter_Click);
    auto* stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopKey, &QShortcut::activated, this, [this] {
        if (ui.arreter->isVisible())
            arreter_Click();
    });
    connect(&module.player(), &SequencePlayer::playingChanged, this, &Form1::showStopButton);
    connect(&module.player(), &SequencePlayer::playingChanged, this, &Form1::showLedsSwitchable);
    connect(ui.grandEcran, &QPushButton::clicked, this, &Form1::grandEcran_Click);
    connect(ui.exercices, &QPushButton::clicked, this, &Form1::exercices_Click);
    auto* largeKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(largeKey, &QShortcut::activated, this, &Form1::grandEcran_Click);

    connect(&module, &Module_DLL::byteWritten, ui.voyants, &LedStrip::setValue);
    connect(&module, &Module_DLL::byteWritten, readout, &ValueReadout::setValue);
    connect(readout, &ValueReadout::shownTextChanged, this, &Form1::showLargeCaption);
    // A switched LED is an action that writes, like a button's; the large window's LEDs ask here too.
    connect(ui.voyants, &LedStrip::switchAsked, this,
            [this](int bit) { enterHandler(Action::SwitchesLed, [this, bit] { voyants_Click(bit); }); });
    // The LEDs change while the pupil's focus is on a button, where a screen reader hears nothing of them.
    connect(ui.voyants, &LedStrip::readingChanged, announcer,
            [this](const QString& reading) { announcer->announce(ui.voyants->accessibleName(), reading); });
}

void Form1::showPanel(Panels panel, bool shown)
{
    for (QWidget* control : controlsOf(ui, panel))
        control->setVisible(shown);
}

void Form1::play(const Sequence& sequence, std::function<void()> whenOver)
{
    module.player().play(sequence, std::move(whenOver));
}

void Form1::showStopButton()
{
    ui.arreter->setVisible(module.player().isPlaying() || gameUnderWay);
}

double Form1::tempo() const
{
    return ::tempo([this](int index) { return ui.Option1[index]->isChecked(); });
}

void Form1::efface()
{
    showPanel(Panel::Numeration | Panel::Counting | Panel::Chaser | Panel::Codes | Panel::Game | Panel::GameProgress,
              false);
}

void Form1::Form_Load()
{
    efface();
    showStopButton();
    jeu.startUp(quint64(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Form1::Command1_Click()
{
    efface();
    showPanel(Panel::Numeration);
}

void Form1::Command2_Click()
{
    efface();
    showPanel(Panel::Counting);
}

void Form1::Command3_Click()
{
    efface();
    showPanel(Panel::Chaser);
}

void Form1::Command4_Click()
{
    efface();
    showPanel(Panel::Codes);
}

void Form1::Command5_Click()
{
    efface();
    // Showing the game's buttons first hands the focus on to them, not round to "FIN".
    showPanel(Panel::Game);
    showPanel(Panel::Modes, false);
    gameUnderWay = true;
    showStopButton();
}

void Form1::Fin_Click()
{
    endProgram();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}

void Form1::Test_Click()
{
    play(Module_DLL::linkTest());
}

void Form1::Text1_Change()
{
    numeration.numberEdited();
}

void Form1::Command6_Click()
{
    numeration.send(ui.Text1->text());
}

void Form1::Command7_Click()
{
    const std::optional<int> last = Counting::lastNumber(ui.Text2->text());
    if (!last)
        return;
    // Disabling the focused button hands the focus on; it comes back, so that the
    // key that started this count starts the next one too.
    const bool focused = ui.Command7->hasFocus();
    ui.Command7->setEnabled(false);
    play(Counting::count(*last, tempo()), [this, focused] {
        ui.Command7->setEnabled(true);
        if (focused)
            ui.Command7->setFocus();
    });
}

void Form1::Command9_Click()
{
    play(Chaser::run(tempo()));
}

void Form1::Text3_Change()
{
    showCodes({});
}

void Form1::showCodes(const QString& codes)
{
    ui.Label6->setText(codes);
    // Orca reads a label by its name, and hears nothing of a label it is not on: the codes
    // follow the label's purpose in its name, and are announced as they show.
    ui.Label6->setAccessibleName(codes.isEmpty() ? codesPurpose : codesPurpose + QStringLiteral(" :") + codes);
    ui.Label6->setAccessibleDescription(codes);
    announcer->announce(codesPurpose, codes.trimmed());
}

void Form1::Command8_Click()
{
    if (const QString name = ui.Text3->text(); !name.isEmpty())
        showCodes(codesCaption(name));
}

void Form1::Command10_Click()
{
    ui.Text4->show();
}

void Form1::Command11_Click()
{
    jeu.draw();
    wordOnTheLeds = true;
    hideAnswers();
    ui.Command12->show();
    for (QPushButton* later : {ui.Command13, ui.Command14, ui.Command15})
        later->hide();
}

void Form1::Command12_Click()
{
    showLetter(1);
}

void Form1::Command13_Click()
{
    showLetter(2);
}

void Form1::Command14_Click()
{
    showLetter(3);
}

void Form1::Command15_Click()
{
    showLetter(4);
}

void Form1::showLetter(int n)
{
    const std::array<QPushButton*, WordGame::wordLength> buttons{ui.Command12, ui.Command13, ui.Command14,
                                                                 ui.Command15};
    play(jeu.letter(n), [this, n, buttons] {
        // What comes next is shown before this button hides, so the focus moves on to it.
        if (n < WordGame::wordLength)
            buttons[n]->show();
        else
            for (QWidget* answer : {static_cast<QWidget*>(ui.Text5), static_cast<QWidget*>(ui.Label8),
                                    static_cast<QWidget*>(ui.Command16)})
                answer->show();
        buttons[n - 1]->hide();
    });
}

void Form1::Command16_Click()
{
    if (!WordGame::isComplete(ui.Text5->text()))
        return;
    ui.Text5->setText(ui.Text5->text().toUpper());
    wordOnTheLeds = false;
    hideAnswers();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Résultat"),
                    jeu.isRight(ui.Text5->text()) ? QStringLiteral("Bravo !") : QStringLiteral("Désolé !"),
                    QMessageBox::Ok, this);
    box.exec();
    leaveGame();
}

void Form1::leaveGame()
{
    efface();
    ui.Text5->clear();
    wordOnTheLeds = false;
    hideAnswers();
    showPanel(Panel::Modes);
    gameUnderWay = false;
    showStopButton();
}

void Form1::arreter_Click()
{
    // A screen reader can press it while "Bravo !" waits, which ends the game by itself.
    if (QApplication::activeModalWidget())
        return;
    module.player().stop();
    if (!gameUnderWay)
        return;
    // A game started during a series is left without putting the question out.
    if (!questionKeepsTheLeds(Action::Writes)) {
        module.beginWritingAction();
        module.writeByte(0);
    }
    leaveGame();
}

void Form1::voyants_Click(int bit)
{
    module.writeByte(std::uint8_t(module.lastByte() ^ (1u << bit)));
}

void Form1::hideAnswers()
{
    const bool hidden = wordOnTheLeds || (series && series->isUnderWay());
    readout->setAnswerHidden(hidden);
    // A screen reader then says only the bits.
    for (LedStrip* strip : strips())
        strip->setNumberSpoken(!hidden);
}

void Form1::grandEcran_Click()
{
    if (!largeLeds) {
        largeLeds = std::make_unique<LedWindow>(module);
        connect(largeLeds->leds(), &LedStrip::switchAsked, ui.voyants, &LedStrip::switchAsked);
        hideAnswers();
        showLargeCaption();
        showLedsSwitchable();
    }
    largeLeds->show();
    largeLeds->raise();
    largeLeds->activateWindow();
}

void Form1::exercices_Click()
{
    if (!exercises) {
        series = new ExerciseSession(
            module, KeptValues(settingsFile, QStringLiteral("Meilleur score gardé"),
                               [this](const QString& why) { status->addNote(why); }),
            this);
        exercises = std::make_unique<ExerciseWindow>(module, *series);
        connect(exercises.get(), &ExerciseWindow::aboutToStart, this, &Form1::handOverToExercises);
        connect(exercises->leds(), &LedStrip::switchAsked, ui.voyants, &LedStrip::switchAsked);
        connect(series, &ExerciseSession::underWayChanged, this, [this](bool underWay) {
            hideAnswers();
            status->setActivityNote(underWay ? QStringLiteral("Exercices en cours : les voyants gardent la question "
                                                              "jusqu'à la fin de la série.")
                                             : QString());
        });
        connect(series, &ExerciseSession::changed, this, &Form1::showLargeCaption);
        hideAnswers();
        showLedsSwitchable();
    }
    exercises->show();
    exercises->raise();
    exercises->activateWindow();
}

void Form1::handOverToExercises()
{
    module.player().stop();
    if (gameUnderWay)
        leaveGame();
}

void Form1::showLargeCaption()
{
    if (!largeLeds)
        return;
    if (!series || !series->isUnderWay())
        return largeLeds->setCaption(readout->shownText());
    // Each part on a line of its own reads from the back of the class.
    QStringList lines = series->scoreParts();
    if (const QString asked = series->current()->askedNumberText(); !asked.isEmpty())
        lines.prepend(QStringLiteral("Allumer : %1").arg(asked));
    largeLeds->setCaption(lines.join(u'\n'));
}

void Form1::showLedsSwitchable()
{
    const bool switchable = !module.player().isPlaying();
    for (LedStrip* strip : strips())
        strip->setSwitchable(switchable);
}

QList<LedStrip*> Form1::strips() const
{
    QList<LedStrip*> built{ui.voyants};
    if (largeLeds)
        built.append(largeLeds->leds());
    if (exercises)
        built.append(exercises->leds());
    return built;
}

void Form1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A slightly darker band sets the on-screen module apart from the activities.
    QPainter painter(this);
    const int bandTop = ::toPixels(clientTwips.height());
    painter.fillRect(0, bandTop, width(), height() - bandTop, windowColour.darker(108));
    painter.setPen(windowColour.darker(130));
    painter.drawLine(0, bandTop, width(), bandTop);
}
