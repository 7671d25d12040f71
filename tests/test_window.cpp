// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a pupil meets it: its controls, the panels, the link test, and the way out.
#include "form_fixture.h"
#include "layout_table.h"
#include "led_strip.h"
#include "port_factory.h"
#include "ppdev_port.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs each slot as its own case. A slot with a matching _data slot runs once per row of
// that table. Every case builds a fresh FormFixture or window, so no state carries from one case
// to the next.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void window();
    void layout_data();
    void layout();
    void controlsCarryTheirRowsNames();
    void tabOrder_data();
    void tabOrder();
    void panels_data();
    void panels();
    void panelsKeepTheirContents();
    void linkTest();
    void closingEndsTheProgram();
    void unreachableParallelPort_data();
    void unreachableParallelPort();
    void statusLineShowsPathAsText_data();
    void statusLineShowsPathAsText();
    void choiceThatCannotBeKeptIsSaidOnce();
};

// A wrong caption, colour or size of the window itself.
void WindowTest::window()
{
    FormFixture f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("VOYANTIX"));
    QCOMPARE(f.form.palette().color(QPalette::Window), QColor(255, 224, 192));
    // At 15 twips to a pixel, 10008 twips is 667.2 pixels, and the width is compared as 667.
    QCOMPARE(f.form.width(), 667);      // 10008 twips
    QVERIFY(f.form.height() >= 449);    // 6732 twips, and the band of the on-screen module
    QCOMPARE(f.port->writes.size(), 0); // start-up writes nothing
}

// A control missing, of the wrong kind, with another text or in another place than the design.
void WindowTest::layout_data()
{
    // One row per control of the design. The member is reached through Form1Controls, and its kind
    // is checked by the exact class name.
    QTest::addColumn<FormControl>("control");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("visibleAtStart");
    // Takes the row's tag from the member's name, so a failure names the control. The class name
    // is widened from Latin-1 to match the QString column.
    const auto row = [](const char* name, FormControl control, const char* className, const QString& text, QRect twips,
                        bool visible) {
        QTest::newRow(name) << control << QString::fromLatin1(className) << text << twips << visible;
    };
// Each row named as its member, which it spells once.
#define ROW(member, ...) row(#member, &Form1Controls::member, __VA_ARGS__)
    // clang-format off
    ROW(Label1, "QLabel", "Relier le module VOYANTIX au port parallèle de l'ordinateur en utilisant le câble imprimante", {480, 120, 8028, 600}, true);
    ROW(Test, "QPushButton", "Test de la liaison", {3720, 840, 1572, 372}, true);
    ROW(Command1, "QPushButton", "Numération", {480, 1560, 1212, 372}, true);
    ROW(Command2, "QPushButton", "Comptage", {480, 2160, 1212, 372}, true);
    ROW(Command3, "QPushButton", "Chenillard", {480, 2760, 1212, 372}, true);
    ROW(Command4, "QPushButton", "Code A.S.C.I.I.", {480, 3600, 1212, 372}, true);
    ROW(Command5, "QPushButton", "Jeu", {480, 4680, 1212, 372}, true);
    ROW(Fin, "QPushButton", "FIN", {480, 6120, 1092, 372}, true);
    // From here on, rows belong to the mode panels, so they start hidden. Label1, the buttons
    // above and FIN are shown from the start.
    ROW(Label2, "QLabel", "Entrer un nombre entier compris entre 0 et 255 :", {2040, 1440, 4812, 252}, false);
    ROW(Text1, "QLineEdit", "0", {7320, 1440, 492, 288}, false);
    ROW(Command6, "QPushButton", "Envoi", {8040, 1440, 1092, 310}, false);
    // The caption holds exactly 23 spaces between its two parts. A different count fails the
    // comparison.
    ROW(Label3, "QLabel", QStringLiteral("Comptage de 1 à N :") + QString(23, ' ') + "saisir N", {3000, 2160, 4212, 372}, false);
    ROW(Text2, "QLineEdit", "10", {7320, 2160, 492, 288}, false);
    ROW(Command7, "QPushButton", "Envoi", {8040, 2160, 1092, 310}, false);
    ROW(Label5, "QLabel", "temporisation", {3000, 2640, 1452, 252}, false);
    ROW(Command9, "QPushButton", "Envoi", {5160, 3000, 1092, 310}, false);
    ROW(Label4, "QLabel", "Saisir la chaîne de caractères constituée des lettres de votre prénom :", {2040, 3600, 6852, 252}, false);
    ROW(Text3, "QLineEdit", "", {3480, 3960, 2892, 372}, false);
    ROW(Command8, "QPushButton", "Voir la suite des codes", {4080, 4920, 1932, 252}, false);
    // Starts empty. The codes shown after Command8 are checked in panelsKeepTheirContents.
    ROW(Label6, "QLabel", "", {2640, 5400, 5052, 492}, false);
    ROW(Command10, "QPushButton", "Règles du jeu", {4080, 5160, 1932, 252}, false);
    ROW(Command11, "QPushButton", "Départ", {4080, 5880, 1932, 252}, false);
    ROW(Command12, "QPushButton", "Première lettre", {2400, 1680, 1932, 252}, false);
    ROW(Command13, "QPushButton", "Deuxième lettre", {2400, 2160, 1932, 252}, false);
    ROW(Command14, "QPushButton", "Troisième lettre", {2400, 2640, 1932, 252}, false);
    ROW(Command15, "QPushButton", "Quatrième lettre", {2400, 3120, 1932, 252}, false);
    // The rules keep their CRLF line ends and the trailing space before one of them. layout()
    // drops the CRs before comparing.
    ROW(Text4, "QPlainTextEdit",
        "Le but du jeu consiste à trouver un MOT de 4 LETTRES.\r\n"
        "Ce mot est tiré au hasard par l'ordinateur.\r\n"
        "Sur le module apparaîtront successivement, pendant quelques secondes, les \r\n"
        "codes ASCII des caractères.\r\n"
        "Munissez-vous d'un code ASCII et notez les codes au fur et à mesure.\r\n",
        {2400, 3600, 5652, 1212}, false);
    ROW(Label8, "QLabel", "Votre mot :", {5280, 2040, 2892, 252}, false);
    ROW(Text5, "QLineEdit", "", {6480, 2040, 492, 324}, false);
    ROW(Command16, "QPushButton", "Résultat", {7080, 2160, 852, 252}, false);
    // clang-format on
#undef ROW
}

// Checks one table row: the widget's class, whether it shows at start, that it is enabled, its
// text, its place and its size.
void WindowTest::layout()
{
    QFETCH(FormControl, control);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(bool, visibleAtStart);
    FormFixture f;
    QWidget* widget = control.in(f.ui());
    // className() is the most derived class, so a subclass of the expected kind would fail here.
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(widget->isVisible(), visibleAtStart);
    QCOMPARE(widget->isEnabled(), true);
    // QAbstractButton covers both QPushButton and QRadioButton. QLabel is tried first, and the
    // plain-text box last.
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(line->text(), text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // Text taken from the box may come back with U+2028 separators between lines. Those become
        // '\n', and the expected CRLF ends become '\n' too, so "a\r\nb" matches "a\nb".
        QCOMPARE(box->toPlainText().replace(QChar(QChar::LineSeparator), '\n'), QString(text).remove('\r'));
        QVERIFY(box->isReadOnly());
    }
    // Uses the same toPixels conversion that the builder passes to setGeometry. This checks the
    // placement, not the arithmetic of the conversion.
    const QRect expected = toPixels(twips);
    QCOMPARE(widget->pos(), expected.topLeft());
    QCOMPARE(widget->width(), expected.width());
    // Label1 wraps its long sentence, so its height only has a lower bound: the height its text
    // needs at the designed width.
    if (widget == f.ui().Label1)
        QVERIFY(widget->height() >= widget->heightForWidth(widget->width())); // grows to hold its lines
    else
        QCOMPARE(widget->height(), expected.height());
}

// A control built without the name of its row, by which the accessibility tree and the screen reader's checks know it.
void WindowTest::controlsCarryTheirRowsNames()
{
    FormFixture f;
    // buildControl sets each widget's objectName from row.name. Every row of the table is walked,
    // pause options included.
    for (const ControlRow& row : layoutTable())
        QCOMPARE(builtFor(f.ui(), row)->objectName(), row.name);
}

// Tab skipping a control, visiting a hidden one, or starting anywhere but "FIN".
void WindowTest::tabOrder_data()
{
    QTest::addColumn<FormControls>("mode");
    QTest::addColumn<FormControls>("order");
    // In every non-game panel, FIN and the link test come first, then the mode buttons.
    const FormControls modes = FormControls{&Form1Controls::Fin, &Form1Controls::Test} + modeButtons;
    QTest::newRow("main") << FormControls{} << modes;
    QTest::newRow("numeration") << FormControls{&Form1Controls::Command1}
                                << modes + FormControls{&Form1Controls::Text1, &Form1Controls::Command6};
    QTest::newRow("counting") << FormControls{&Form1Controls::Command2}
                              << modes
            + FormControls{&Form1Controls::Text2, &Form1Controls::Command7, FormControl::option(0)};
    QTest::newRow("chaser") << FormControls{&Form1Controls::Command3}
                            << modes + FormControls{FormControl::option(0), &Form1Controls::Command9};
    QTest::newRow("codes") << FormControls{&Form1Controls::Command4}
                           << modes + FormControls{&Form1Controls::Text3, &Form1Controls::Command8};
    // During a game the mode buttons are hidden, so Tab skips them. Only the game's two buttons
    // follow FIN and Test.
    QTest::newRow("game") << FormControls{&Form1Controls::Command5}
                          << FormControls{&Form1Controls::Fin, &Form1Controls::Test, &Form1Controls::Command10,
                                          &Form1Controls::Command11};
}

void WindowTest::tabOrder()
{
    QFETCH(FormControls, mode);
    QFETCH(FormControls, order);
    FormFixture f;
    // The window must be active for focus and simulated key presses to reach it.
    QVERIFY(f.activate());
    QCOMPARE(focused(), f.ui().Fin);
    // After clicking into a mode, focus goes back to FIN so that every walk starts from the same
    // control.
    if (!mode.isEmpty()) {
        f.clickInTurn(mode);
        f.ui().Fin->setFocus();
    }
    // The band's controls come after the design's, whichever panel is shown; "Arrêter" first, during a game.
    const FormControls band = f.widgets(mode).contains(f.ui().Command5)
        ? FormControls{&Form1Controls::arreter, &Form1Controls::voyants}
        : FormControls{&Form1Controls::voyants};
    // The expected list ends with FIN again, so the last Tab must wrap round to where the walk
    // began.
    const FormControls expected = order + band
        + FormControls{&Form1Controls::afficherValeur, &Form1Controls::grandEcran, &Form1Controls::exercices,
                       &Form1Controls::Fin};
    QList<QWidget*> walked;
    // Records the focused widget before each press. For N expected controls there are N presses,
    // and the N-th visit is checked to be FIN.
    for (qsizetype step = 0; step < expected.size(); ++step) {
        walked.append(focused());
        press(Qt::Key_Tab);
    }
    COMPARE_CONTROLS(walked, f.widgets(expected));
}

// A mode button that leaves another panel's controls shown, or forgets some of its own.
// clang-format off
void WindowTest::panels_data()
{
    QTest::addColumn<FormControls>("clicks");
    QTest::addColumn<FormControls>("shown");
    const FormControls always = alwaysShown;
    const FormControls modes = modeButtons;
    const FormControls options = pauseOptions;
    QTest::newRow("start") << FormControls{} << always + modes;
    QTest::newRow("numeration") << FormControls{&Form1Controls::Command1} << always + modes + FormControls{&Form1Controls::Label2, &Form1Controls::Text1, &Form1Controls::Command6};
    QTest::newRow("counting") << FormControls{&Form1Controls::Command2} << always + modes + FormControls{&Form1Controls::Label3, &Form1Controls::Text2, &Form1Controls::Command7, &Form1Controls::Label5} + options;
    QTest::newRow("chaser") << FormControls{&Form1Controls::Command3} << always + modes + FormControls{&Form1Controls::Label5} + options + FormControls{&Form1Controls::Command9};
    QTest::newRow("counting after chaser") << FormControls{&Form1Controls::Command3, &Form1Controls::Command2}
                                           << always + modes + FormControls{&Form1Controls::Label3, &Form1Controls::Text2, &Form1Controls::Command7, &Form1Controls::Label5} + options;
    QTest::newRow("codes after counting") << FormControls{&Form1Controls::Command2, &Form1Controls::Command4}
                                          << always + modes + FormControls{&Form1Controls::Label4, &Form1Controls::Text3, &Form1Controls::Command8, &Form1Controls::Label6};
    // Numeration is opened first, to check that the game hides that panel's controls and not just
    // the main mode buttons.
    QTest::newRow("game") << FormControls{&Form1Controls::Command1, &Form1Controls::Command5} << always + FormControls{&Form1Controls::Command10, &Form1Controls::Command11};
    QTest::newRow("rules") << FormControls{&Form1Controls::Command5, &Form1Controls::Command10} << always + FormControls{&Form1Controls::Command10, &Form1Controls::Command11, &Form1Controls::Text4};
    // The link test during a game must leave the rules box and the game buttons as they were.
    QTest::newRow("link test in a game") << FormControls{&Form1Controls::Command5, &Form1Controls::Command10, &Form1Controls::Test}
                                         << always + FormControls{&Form1Controls::Command10, &Form1Controls::Command11, &Form1Controls::Text4};
}
// clang-format on

void WindowTest::panels()
{
    QFETCH(FormControls, clicks);
    QFETCH(FormControls, shown);
    FormFixture f;
    f.clickInTurn(clicks);
    // Both sides are sorted, so only which controls are shown matters, not their order.
    COMPARE_CONTROLS(sorted(f.panelControls()), sorted(f.widgets(shown)));
}

// A mode button or efface that resets what the pupil typed or chose.
void WindowTest::panelsKeepTheirContents()
{
    // Fills each panel, switches away through codes, the game and FIN, then comes back to
    // numeration. Every entry must survive the round trip.
    FormFixture f;
    f.click(f.ui().Command1);
    f.ui().Text1->setText("42");
    f.click(f.ui().Command2);
    f.ui().Text2->setText("7");
    f.option(2)->setChecked(true);
    f.click(f.ui().Command4);
    f.ui().Text3->setText("Léa");
    // The codes of "Léa" appear as their character codes, each after a space: L is 76, é is 233
    // and a is 97.
    f.click(f.ui().Command8);
    f.click(f.ui().Command5);
    f.click(f.ui().Fin);
    f.click(f.ui().Command1);
    QCOMPARE(f.ui().Text1->text(), QStringLiteral("42"));
    QCOMPARE(f.ui().Text2->text(), QStringLiteral("7"));
    QVERIFY(f.option(2)->isChecked());
    QCOMPARE(f.ui().Label6->text(), QStringLiteral(" 76 233 97"));
}

// The link test lighting too briefly, leaving the LEDs on, or changing a control.
void WindowTest::linkTest()
{
    FormFixture f;
    // Counting is opened first, so there is a shown panel to compare before and after the test.
    f.click(f.ui().Command2);
    const QList<QWidget*> before = f.panelControls();
    f.click(f.ui().Test);
    // Each write is a pair of clock time and byte. 255 sets all eight bits at once, and 0 follows
    // 2000 later on the fixture's clock.
    QCOMPARE(f.port->writes, (Writes{{0, 255}, {2000, 0}}));
    COMPARE_CONTROLS(f.panelControls(), before);
    // The on-screen strip ends dark, as the port does.
    QCOMPARE(f.leds()->value(), 0);
}

// Closing the window that writes to the port or leaves the program running.
void WindowTest::closingEndsTheProgram()
{
    FormFixture f;
    f.form.close();
    // Closing must ask exactly once for the program to end, and must not touch the port.
    QCOMPARE(f.endRequests, 1);
    QVERIFY(f.port->writes.isEmpty());
}

// A PC with no parallel port, or one the pupil may not use: the window says why, the LEDs still light on screen.
// clang-format off
void WindowTest::unreachableParallelPort_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "/dev/parport-absent" << "Aucun port parallèle trouvé (/dev/parport-absent)";
    // Refused even to root, so the case holds on every machine that runs the tests.
    QTest::newRow("refused") << "/sys/kernel/notes" << "Accès refusé à /sys/kernel/notes : ajouter l'utilisateur au groupe lp";
}
// clang-format on

void WindowTest::unreachableParallelPort()
{
    // Builds the module and window by hand around a PpdevPort on the row's path, in place of the
    // fixture's recording port.
    QFETCH(QString, path);
    QFETCH(QString, says);
    VirtualClock clock;
    Module_DLL module(std::make_unique<PpdevPort>(QFile::encodeName(path)), clock);
    // An empty end callback, since this case never closes the window.
    Form1 form(module, [] {});
    form.show();
    auto* status = form.controls().etat;
    QVERIFY(status->text().contains(QStringLiteral("Test de la liaison")));
    // Before any failure, the status line keeps the window's usual text colour.
    QCOMPARE(status->palette().color(QPalette::WindowText), form.palette().color(QPalette::WindowText));
    // Records the bytes the module shows on screen. Even though the port fails, the strip must
    // still get 255, then 0.
    const ShownBytes shown(module);
    click(form.controls().Test);
    QCOMPARE(shown.values, (QList<int>{255, 0}));
    // The status text is passed as the failure message, so a mismatch shows what was actually
    // said.
    QVERIFY2(status->text().startsWith(says), qPrintable(status->text()));
    QVERIFY(status->text().contains(QStringLiteral("seulement à l'écran")));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(176, 0, 0)); // stands out
}

// A --port path read as markup (large green letters), or so long that it pushes the reason and
// the advice out of the status line.
// clang-format off
void WindowTest::statusLineShowsPathAsText_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("reason");
    const QByteArray longName(200, 'W'); // within a file name's 255 bytes
    // If the path were read as rich text, this would produce large green letters. The pixel scan
    // below looks for them.
    QTest::newRow("markup") << QByteArray("<font size=7 color=green>VERT") << "n'existe pas : vérifier l'option --port.";
    QTest::newRow("long stream") << "/tmp/" + longName << "n'existe pas : vérifier l'option --port.";
    QTest::newRow("long serial link") << "/dev/serial/by-id/usb-" + longName
                                      << "brancher la carte des voyants ; le module sera recherché de nouveau à la prochaine action.";
    // Each kind of path gets its own advice. The expected reason depends on the row's prefix: a
    // plain file, a serial link or a parallel port.
    QTest::newRow("long parallel port") << "/dev/parport-" + longName << "(modules parport_pc et ppdev chargés).";
    QTest::newRow("line break") << QByteArray("/tmp/a\n\n\nb") << "n'existe pas : vérifier l'option --port.";
}
// clang-format on

void WindowTest::statusLineShowsPathAsText()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, reason);
    VirtualClock clock;
    // choosePort picks the kind of port from the path as --port would give it.
    Module_DLL module(choosePort(path), clock);
    Form1 form(module, [] {});
    form.show();
    click(form.controls().Test);
    auto* status = form.controls().etat;
    // The text must end with the reason and the on-screen sentence. A long path in front must
    // therefore leave both of them in the text.
    QVERIFY2(status->text().endsWith(reason + QStringLiteral(" Les voyants s'allument seulement à l'écran.")),
             qPrintable(status->text()));
    // This is the height the whole text needs when wrapped and centred in the label's contents. It
    // must fit, or the end of the text would be clipped.
    const QRect needed =
        status->fontMetrics().boundingRect(status->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, status->text());
    QVERIFY2(needed.height() <= status->contentsRect().height(), qPrintable(status->text()));
    const QImage shown = status->grab().toImage();
    // Scans every pixel of the rendered label. Strong green with little red and blue would only
    // appear if the markup had been rendered.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            QVERIFY2(!(pixel.green() > 100 && pixel.red() < 80 && pixel.blue() < 80), "green letters");
        }
    }
}

// A choice silently lost at the next start, or a note said again at every click, pushing the module's status away.
void WindowTest::choiceThatCannotBeKeptIsSaidOnce()
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("voyantix.conf"));
    // A folder at the settings file's path makes every attempt to save the choice fail.
    QVERIFY(QDir().mkpath(settings)); // a folder where the file should be
    FormFixture f(settings);
    auto* status = f.ui().etat;
    // The module's status as it was before any click. The note must follow it, not replace it.
    const QString moduleStatus = status->text();
    // Three clicks: the note that the choice cannot be kept must appear only once, however many
    // times the choice changes.
    for (int click = 0; click < 3; ++click)
        f.click(f.ui().afficherValeur);
    QVERIFY2(status->text().startsWith(moduleStatus + QLatin1Char(' ')), qPrintable(status->text()));
    QCOMPARE(status->text().count(QStringLiteral("Choix gardé pour cette fois seulement")), 1);
    QVERIFY(f.ui().valeur->isVisible()); // kept for this run all the same
}

// Builds the main function, which creates the application object and runs every slot of
// WindowTest.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
