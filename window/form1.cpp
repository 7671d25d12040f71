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
#include "link_test.h"
#include "module_dll.h"
#include "seen_press.h"
#include "sequence_guard.h"
#include "status_line.h"
#include "tempo.h"
#include "value_readout.h"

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
    , owner(module, round)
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
    new SequenceGuard(owner, this, activities);
    connectHandlers();
    Form_Load();
    ui.Fin->setFocus();
}

Form1::~Form1() = default;

void Form1::connectHandlers()
{
    // Every handler of an activity asks the LEDs' owner first, whatever route its signal came by.
    const auto enter = [this](void (Form1::*handler)(), LedAction action = LedAction::Shows) {
        return [this, handler, action] { owner.act(action, [this, handler] { (this->*handler)(); }); };
    };
    const auto onClick = [&](QPushButton* button, void (Form1::*handler)(), LedAction action = LedAction::Shows) {
        onSeenPress(button, this, enter(handler, action));
    };
    constexpr LedAction writes = LedAction::Writes;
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
    connect(ui.Text1, &QLineEdit::textChanged, this, enter(&Form1::Text1_Change, LedAction::Edits));
    connect(ui.Text3, &QLineEdit::textChanged, this, enter(&Form1::Text3_Change));
    // The way out is never guarded: it ends the program even in the middle of a sequence. The band's
    // controls, the way to stop and the large window are at hand during a sequence too.
    connect(ui.Fin, &QPushButton::clicked, this, &Form1::Fin_Click);
    onSeenPress(ui.arreter, this, [this] { owner.stop(); });
    auto* stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopKey, &QShortcut::activated, &owner, &LedOwner::stop);
    connect(&owner, &LedOwner::changed, this, &Form1::followHolder);
    connect(&round, &GameRound::changed, this, &Form1::showGame);
    onSeenPress(ui.grandEcran, this, [this] { grandEcran_Click(); });
    onSeenPress(ui.exercices, this, [this] { exercices_Click(); });
    auto* largeKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(largeKey, &QShortcut::activated, this, &Form1::grandEcran_Click);

    connect(&module, &Module_DLL::byteWritten, ui.voyants, &LedStrip::setValue);
    connect(&module, &Module_DLL::byteWritten, readout, &ValueReadout::setValue);
    connect(readout, &ValueReadout::shownTextChanged, this, [this](const QString& text) {
        if (largeLeds)
            largeLeds->showValue(text);
    });
    connect(ui.voyants, &LedStrip::switchAsked, this, &Form1::switchLed);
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

void Form1::followHolder()
{
    ui.arreter->setVisible(owner.holder() == LedHolder::Sequence || round.isUnderWay());
    hideAnswers();
    showLedsSwitchable();
}

void Form1::showGame()
{
    using Phase = GameRound::Phase;
    const std::array<QPushButton*, WordGame::wordLength> letters{ui.Command12, ui.Command13, ui.Command14,
                                                                 ui.Command15};
    const std::array<QWidget*, 3> answer{ui.Text5, ui.Label8, ui.Command16};
    // What comes next shows before what it replaces hides, so that the focus moves on to it.
    switch (round.phase()) {
    case Phase::Off:
        efface();
        ui.Text5->clear();
        showPanel(Panel::Modes);
        break;
    case Phase::Chosen:
        efface();
        // Showing the game's buttons first hands the focus on to them, not round to "FIN".
        showPanel(Panel::Game);
        showPanel(Panel::Modes, false);
        break;
    case Phase::Letters:
        if (round.asksTheAnswer()) {
            for (QWidget* control : answer)
                control->show();
        }
        if (round.nextLetter() > 0)
            letters[round.nextLetter() - 1]->show();
        for (int n = 1; n <= WordGame::wordLength; ++n) {
            if (n != round.nextLetter())
                letters[n - 1]->hide();
        }
        break;
    case Phase::Verdict:
        break;
    }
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
    followHolder();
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
    round.choose();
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
    play(LinkTest::run());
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
    round.start();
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
    play(jeu.letter(n), [this, n] { round.letterShown(n); });
}

void Form1::Command16_Click()
{
    if (!WordGame::isComplete(ui.Text5->text()))
        return;
    ui.Text5->setText(ui.Text5->text().toUpper());
    // The box waits for its answer without an event loop of its own: the game ends when it is read,
    // and until then the verdict holds the LEDs, so nothing changes under it by any route.
    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("Résultat"),
                                jeu.isRight(ui.Text5->text()) ? tr("Bravo !") : tr("Désolé !"), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, &round, &GameRound::leave);
    round.judged();
    box->show();
}

void Form1::switchLed(int bit)
{
    owner.act(LedAction::SwitchesLed, [this, bit] { voyants_Click(bit); });
}

void Form1::takeSwitchesFrom(LedStrip* strip, const QWidget* window)
{
    // A screen reader can switch an LED of a window that is closed.
    connect(strip, &LedStrip::switchAsked, this, [this, window](int bit) {
        if (window->isVisible())
            switchLed(bit);
    });
}

void Form1::voyants_Click(int bit)
{
    module.writeByte(std::uint8_t(module.lastByte() ^ (1u << bit)));
}

void Form1::hideAnswers()
{
    const bool hidden = owner.hidesTheNumber();
    readout->setAnswerHidden(hidden);
    // A screen reader then says only the bits.
    for (LedStrip* strip : strips())
        strip->setNumberSpoken(!hidden);
}

void Form1::grandEcran_Click()
{
    if (!largeLeds) {
        largeLeds = std::make_unique<LedWindow>(module);
        takeSwitchesFrom(largeLeds->leds(), largeLeds.get());
        // The pupil at the board answers as with "Valider" in the exercises' window.
        connect(largeLeds.get(), &LedWindow::answerAsked, this, [this] {
            if (exercises)
                exercises->valider_Click();
        });
        largeLeds->showValue(readout->shownText());
        if (series)
            largeLeds->follow(*series);
        hideAnswers();
        showLedsSwitchable();
    }
    largeLeds->show();
    largeLeds->raise();
    largeLeds->activateWindow();
}

void Form1::exercices_Click()
{
    if (!exercises) {
        series = new ExerciseSession(owner, module.clock(),
                                     KeptValues(settingsFile, tr("Meilleur score gardé"),
                                                [this](const QString& why) { status->addNote(why); }),
                                     this);
        exercises = std::make_unique<ExerciseWindow>(module, *series);
        takeSwitchesFrom(exercises->leds(), exercises.get());
        connect(series, &ExerciseSession::underWayChanged, this, [this](bool underWay) {
            status->setActivityNote(underWay ? tr("Exercices en cours : les voyants gardent la question "
                                                  "jusqu'à la fin de la série.")
                                             : QString());
        });
        if (largeLeds)
            largeLeds->follow(*series);
        hideAnswers();
        showLedsSwitchable();
    }
    exercises->show();
    exercises->raise();
    exercises->activateWindow();
}

void Form1::showLedsSwitchable()
{
    const bool switchable = owner.allows(LedAction::SwitchesLed);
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
