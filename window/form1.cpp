// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "announcer.h"
#include "character_codes.h"
#include "control_builder.h"
#include "layout_table.h"
#include "led_strip.h"
#include "led_window.h"
#include "module_dll.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <chrono>

Form1::Form1(Module_DLL& module, std::function<void()> endProgram, const QString& settingsFile, QWidget* parent)
    : QWidget(parent)
    , module(module)
    , endProgram(std::move(endProgram))
    , numeration(module)
    , counting(module)
    , chaser(module)
    , jeu(module)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("VOYANTIX"));
    setFont(fontFor(windowFont));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, windowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(::toPixels(clientTwips.width()), ::toPixels(clientTwips.height() + bandTwips));

    for (const ControlRow& row : layoutTable())
        buildControl(row, this);
    const auto pauses = findChildren<QRadioButton*>(QStringLiteral("Option1"), Qt::FindDirectChildrenOnly);
    if (pauses.size() != qsizetype(Option1.size()))
        qFatal("Form1 has %lld controls Option1 for %zu pauses", qlonglong(pauses.size()), Option1.size());
    std::ranges::copy(pauses, Option1.begin());
    auto* options = new QButtonGroup(this);
    for (QRadioButton* option : Option1)
        options->addButton(option);
    Option1[0]->setChecked(true);

    QWidget* previous = nullptr;
    for (const QString& name : tabOrder()) {
        for (QWidget* next : findChildren<QWidget*>(name)) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }

    leds = control<LedStrip>("voyants");
    readout = new ValueReadout(control<QLabel>("valeur"), control<QCheckBox>("afficherValeur"),
                               KeptChoice(settingsFile, QStringLiteral("voyants/afficherValeur"), false), this);
    announcer = new Announcer(this);
    guard = new SequenceGuard(control("Fin"), this);
    connectHandlers();
    Form_Load();
    control("Fin")->setFocus();
}

Form1::~Form1() = default;

template <typename Widget>
Widget* Form1::control(const char* name) const
{
    auto* widget = findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    // A misspelt name is this program's own fault: stop at once, saying which, rather than crash later on null.
    if (!widget)
        qFatal("Form1 has no control named %s", name);
    return widget;
}

template <typename Handler>
void Form1::enterHandler(bool writes, Handler&& handler)
{
    guard->enter([&] {
        if (writes)
            module.beginWritingAction();
        handler();
    });
}

void Form1::connectHandlers()
{
    // Every handler but "FIN" is entered through the guard, whatever route its signal came by.
    const auto enter = [this](void (Form1::*handler)(), bool writes = false) {
        return [this, handler, writes] { enterHandler(writes, [this, handler] { (this->*handler)(); }); };
    };
    const auto onClick = [&](const char* name, void (Form1::*handler)(), bool writes = false) {
        auto* button = control<QPushButton>(name);
        connect(button, &QPushButton::clicked, this, [this, button, entered = enter(handler, writes)] {
            // Assistive technology can press a button the pupil cannot see, such as a mode button during a game.
            if (button->isVisibleTo(this))
                entered();
        });
    };
    constexpr bool writes = true;
    onClick("Command1", &Form1::Command1_Click);
    onClick("Command2", &Form1::Command2_Click);
    onClick("Command3", &Form1::Command3_Click);
    onClick("Command4", &Form1::Command4_Click);
    onClick("Command5", &Form1::Command5_Click);
    onClick("Test", &Form1::Test_Click, writes);
    onClick("Command6", &Form1::Command6_Click, writes);
    onClick("Command7", &Form1::Command7_Click, writes);
    onClick("Command9", &Form1::Command9_Click, writes);
    onClick("Command8", &Form1::Command8_Click);
    onClick("Command10", &Form1::Command10_Click);
    onClick("Command11", &Form1::Command11_Click);
    onClick("Command12", &Form1::Command12_Click, writes);
    onClick("Command13", &Form1::Command13_Click, writes);
    onClick("Command14", &Form1::Command14_Click, writes);
    onClick("Command15", &Form1::Command15_Click, writes);
    onClick("Command16", &Form1::Command16_Click);
    connect(control<QLineEdit>("Text1"), &QLineEdit::textChanged, this, enter(&Form1::Text1_Change));
    connect(control<QLineEdit>("Text3"), &QLineEdit::textChanged, this, enter(&Form1::Text3_Change));
    // The way out is never guarded: it ends the program even in the middle of a sequence.
    connect(control<QPushButton>("Fin"), &QPushButton::clicked, this, &Form1::Fin_Click);

    connect(&module, &Module_DLL::byteWritten, leds, &LedStrip::setValue);
    connect(&module, &Module_DLL::byteWritten, readout, &ValueReadout::setValue);
    // The large window's LEDs ask through this strip, so both come in by the same guarded way;
    // a switched LED is an action that writes, like a button's.
    connect(leds, &LedStrip::switchAsked, this,
            [this](int bit) { enterHandler(writes, [this, bit] { voyants_Click(bit); }); });
    onClick("grandEcran", &Form1::grandEcran_Click);
    auto* largeKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(largeKey, &QShortcut::activated, this, enter(&Form1::grandEcran_Click));
    // The LEDs change while the pupil's focus is on a button, where a screen reader hears nothing of them.
    connect(leds, &LedStrip::readingChanged, announcer,
            [this](const QString& reading) { announcer->announce(leds->accessibleName(), reading); });
    showStatus(module.status());
    connect(&module, &Module_DLL::statusChanged, this, &Form1::showStatus);
}

void Form1::showStatus(const QString& text)
{
    auto* status = control<QLabel>("etat");
    // A path given on the command line is shown as it is, never taken for markup.
    status->setTextFormat(Qt::PlainText);
    status->setText(text);
    // A module out of reach is what the teacher must act on, so its reason stands out.
    QPalette colours = status->palette();
    colours.setColor(QPalette::WindowText,
                     module.missedTheModule() ? QColor(176, 0, 0) : palette().color(QPalette::WindowText));
    status->setPalette(colours);
}

void Form1::setShown(std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        control(name)->setVisible(visible);
}

double Form1::tempo() const
{
    return ::tempo([this](int index) { return Option1[index]->isChecked(); });
}

void Form1::efface()
{
    setShown({"Label2", "Text1", "Command6", "Label3", "Label5", "Text2", "Command7"}, false);
    for (QRadioButton* option : Option1)
        option->hide();
    setShown({"Label4", "Label6", "Text3", "Command8", "Command9", "Command10", "Command11", "Text4", "Command12",
              "Command13", "Command14", "Command15", "Text5", "Label8", "Command16"},
             false);
}

void Form1::Form_Load()
{
    efface();
    jeu.startUp(quint64(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Form1::Command1_Click()
{
    efface();
    setShown({"Label2", "Text1", "Command6"}, true);
}

void Form1::Command2_Click()
{
    efface();
    setShown({"Label3", "Label5", "Text2", "Command7"}, true);
    for (QRadioButton* option : Option1)
        option->show();
}

void Form1::Command3_Click()
{
    efface();
    control("Label5")->show();
    for (QRadioButton* option : Option1)
        option->show();
    control("Command9")->show();
}

void Form1::Command4_Click()
{
    efface();
    setShown({"Label4", "Label6", "Text3", "Command8"}, true);
}

void Form1::Command5_Click()
{
    efface();
    // Showing the game's buttons first hands the focus on to them, not round to "FIN".
    setShown({"Command10", "Command11"}, true);
    setShown({"Command1", "Command2", "Command3", "Command4", "Command5"}, false);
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
    guard->runSequence([&] { module.linkTest(); });
}

void Form1::Text1_Change()
{
    numeration.numberEdited();
}

void Form1::Command6_Click()
{
    numeration.send(control<QLineEdit>("Text1")->text());
}

void Form1::Command7_Click()
{
    const std::optional<int> last = Counting::lastNumber(control<QLineEdit>("Text2")->text());
    if (!last)
        return;
    const double hold = tempo();
    auto* send = control("Command7");
    guard->runSequence([&] {
        // Disabling the focused button hands the focus on; it comes back, so that the
        // key that started this count starts the next one too.
        const bool focused = send->hasFocus();
        send->setEnabled(false);
        counting.count(*last, hold);
        send->setEnabled(true);
        if (focused)
            send->setFocus();
    });
}

void Form1::Command9_Click()
{
    const double hold = tempo();
    guard->runSequence([&] { chaser.run(hold); });
}

void Form1::Text3_Change()
{
    showCodes({});
}

void Form1::showCodes(const QString& codes)
{
    auto* label = control<QLabel>("Label6");
    label->setText(codes);
    // Orca reads a label by its name, and hears nothing of a label it is not on: the codes
    // follow the label's purpose in its name, and are announced as they show.
    const QString purpose = purposes().value(QStringLiteral("Label6"));
    label->setAccessibleName(codes.isEmpty() ? purpose : purpose + QStringLiteral(" :") + codes);
    label->setAccessibleDescription(codes);
    announcer->announce(purpose, codes.trimmed());
}

void Form1::Command8_Click()
{
    const QString name = control<QLineEdit>("Text3")->text();
    if (!name.isEmpty())
        showCodes(codesCaption(name));
}

void Form1::Command10_Click()
{
    control("Text4")->show();
}

void Form1::Command11_Click()
{
    solution = jeu.draw();
    readout->setGameUnderWay(true);
    speakNumbers(false);
    control("Command12")->show();
    setShown({"Command13", "Command14", "Command15"}, false);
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
    static const char* const buttons[] = {"Command12", "Command13", "Command14", "Command15"};
    guard->runSequence([&] {
        jeu.showLetter(solution, n);
        // What comes next is shown before this button hides, so the focus moves on to it.
        if (n < WordGame::wordLength)
            control(buttons[n])->show();
        else
            setShown({"Text5", "Label8", "Command16"}, true);
        control(buttons[n - 1])->hide();
    });
}

void Form1::Command16_Click()
{
    auto* answer = control<QLineEdit>("Text5");
    if (!WordGame::isComplete(answer->text()))
        return;
    answer->setText(answer->text().toUpper());
    readout->setGameUnderWay(false);
    speakNumbers(true);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Résultat"),
                    WordGame::isRight(solution, answer->text()) ? QStringLiteral("Bravo !")
                                                                : QStringLiteral("Désolé !"),
                    QMessageBox::Ok, this);
    box.exec();
    efface();
    answer->clear();
    setShown({"Command1", "Command2", "Command3", "Command4", "Command5"}, true);
}

void Form1::voyants_Click(int bit)
{
    module.writeByte(std::uint8_t(leds->value() ^ (1u << bit)));
}

void Form1::speakNumbers(bool spoken)
{
    // The number on the LEDs would give the word away: during a game a screen reader says only the bits.
    leds->setNumberSpoken(spoken);
    if (largeLeds)
        largeLeds->leds()->setNumberSpoken(spoken);
}

void Form1::grandEcran_Click()
{
    if (!largeLeds) {
        largeLeds = std::make_unique<LedWindow>();
        LedStrip* large = largeLeds->leds();
        connect(&module, &Module_DLL::byteWritten, large, &LedStrip::setValue);
        connect(large, &LedStrip::switchAsked, leds, &LedStrip::switchAsked);
        large->setNumberSpoken(leds->isNumberSpoken());
    }
    largeLeds->leds()->setValue(leds->value());
    largeLeds->show();
    largeLeds->raise();
    largeLeds->activateWindow();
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
