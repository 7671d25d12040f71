// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a screen reader is told of the bytes 0, 1, 128, 170 and 255, for scripts/check-speech.
//
// Usage: said_aloud
// Prints one line for each kind of announcement and byte, "KIND BYTE<TAB>TEXT", TEXT as AT-SPI gives it to
// Orca: the notification's name and description, or the LEDs' name where Tab or Where Am I reads them.
// The kinds: "voyants" (the main window's LEDs after a write), "question" (a question of "Lire le nombre" at
// 8 bits), "nom-des-voyants" (the exercises' LEDs during that question), "juste" and "faux" (the verdict of
// a right and a wrong answer to it, with the next question). Runs on Qt's offscreen platform.
#include "announcer.h"
#include "exercise_session.h"
#include "exercise_window.h"
#include "form_fixture.h"
#include "led_strip.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::array<int, 5> bytes{0, 1, 128, 170, 255};

void print(const char* kind, int byte, const QString& text)
{
    std::printf("%s %d\t%s\n", kind, byte, qPrintable(text));
}

QString accessibleText(QObject* object, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(object)->text(kind);
}

// A notification as Orca reads it: its name, then its description.
QString said(const QWidget* window)
{
    auto* announcer = window->findChild<Announcer*>();
    return accessibleText(announcer, QAccessible::Name) + QStringLiteral(". ")
        + accessibleText(announcer, QAccessible::Description);
}

// Starts a series whose first question shows byte: the draw is replayed from seeds until one asks it.
quint32 startAsking(FormFixture& f, ExerciseWindow* window, int byte)
{
    for (quint32 seed = 1; seed < 1'000'000; ++seed) {
        f.form.exerciseSession()->setNextSeed(seed);
        click(window->controls().commencer);
        if (f.module.lastByte() == byte)
            return seed;
    }
    std::fprintf(stderr, "said_aloud: no series asks %d first\n", byte);
    std::exit(EXIT_FAILURE);
}

void answer(ExerciseWindow* window, int given)
{
    QLineEdit* box = window->controls().reponse;
    box->setText(QString::number(given));
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormFixture f;
    for (const int byte : bytes) {
        f.module.writeByte(std::uint8_t(~byte)); // every LED changes, so the write is announced
        f.module.writeByte(std::uint8_t(byte));
        print("voyants", byte, said(&f.form));
    }
    click(f.ui().exercices);
    ExerciseWindow* window = f.form.exercisesWindow();
    click(window->controls().kinds.front()); // "Lire le nombre"
    click(window->controls().levels.back()); // 8 bits
    for (const int byte : bytes) {
        const quint32 seed = startAsking(f, window, byte);
        print("question", byte, said(window));
        print("nom-des-voyants", byte, accessibleText(window->leds(), QAccessible::Name));
        answer(window, byte);
        print("juste", byte, said(window));
        f.form.exerciseSession()->setNextSeed(seed);
        click(window->controls().commencer);
        answer(window, (byte + 1) % 256);
        print("faux", byte, said(window));
    }
    return EXIT_SUCCESS;
}
