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

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void window();
    void layout_data();
    void layout();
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
    QCOMPARE(f.form.width(), 667);      // 10008 twips
    QVERIFY(f.form.height() >= 449);    // 6732 twips, and the band of the on-screen module
    QCOMPARE(f.port->writes.size(), 0); // start-up writes nothing
}

// A control missing, of the wrong kind, with another text or in another place than the design.
void WindowTest::layout_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("visibleAtStart");
    const auto row = [](const char* name, const char* className, const QString& text, QRect twips, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(className) << text << twips << visible;
    };
    // clang-format off
    row("Label1", "QLabel", "Relier le module VOYANTIX au port parallèle de l'ordinateur en utilisant le câble imprimante", {480, 120, 8028, 600}, true);
    row("Test", "QPushButton", "Test de la liaison", {3720, 840, 1572, 372}, true);
    row("Command1", "QPushButton", "Numération", {480, 1560, 1212, 372}, true);
    row("Command2", "QPushButton", "Comptage", {480, 2160, 1212, 372}, true);
    row("Command3", "QPushButton", "Chenillard", {480, 2760, 1212, 372}, true);
    row("Command4", "QPushButton", "Code A.S.C.I.I.", {480, 3600, 1212, 372}, true);
    row("Command5", "QPushButton", "Jeu", {480, 4680, 1212, 372}, true);
    row("Fin", "QPushButton", "FIN", {480, 6120, 1092, 372}, true);
    row("Label2", "QLabel", "Entrer un nombre entier compris entre 0 et 255 :", {2040, 1440, 4812, 252}, false);
    row("Text1", "QLineEdit", "0", {7320, 1440, 492, 288}, false);
    row("Command6", "QPushButton", "Envoi", {8040, 1440, 1092, 310}, false);
    row("Label3", "QLabel", QStringLiteral("Comptage de 1 à N :") + QString(23, ' ') + "saisir N", {3000, 2160, 4212, 372}, false);
    row("Text2", "QLineEdit", "10", {7320, 2160, 492, 288}, false);
    row("Command7", "QPushButton", "Envoi", {8040, 2160, 1092, 310}, false);
    row("Label5", "QLabel", "temporisation", {3000, 2640, 1452, 252}, false);
    row("Command9", "QPushButton", "Envoi", {5160, 3000, 1092, 310}, false);
    row("Label4", "QLabel", "Saisir la chaîne de caractères constituée des lettres de votre prénom :", {2040, 3600, 6852, 252}, false);
    row("Text3", "QLineEdit", "", {3480, 3960, 2892, 372}, false);
    row("Command8", "QPushButton", "Voir la suite des codes", {4080, 4920, 1932, 252}, false);
    row("Label6", "QLabel", "", {2640, 5400, 5052, 492}, false);
    row("Command10", "QPushButton", "Règles du jeu", {4080, 5160, 1932, 252}, false);
    row("Command11", "QPushButton", "Départ", {4080, 5880, 1932, 252}, false);
    row("Command12", "QPushButton", "Première lettre", {2400, 1680, 1932, 252}, false);
    row("Command13", "QPushButton", "Deuxième lettre", {2400, 2160, 1932, 252}, false);
    row("Command14", "QPushButton", "Troisième lettre", {2400, 2640, 1932, 252}, false);
    row("Command15", "QPushButton", "Quatrième lettre", {2400, 3120, 1932, 252}, false);
    row("Text4", "QPlainTextEdit",
        "Le but du jeu consiste à trouver un MOT de 4 LETTRES.\r\n"
        "Ce mot est tiré au hasard par l'ordinateur.\r\n"
        "Sur le module apparaîtront successivement, pendant quelques secondes, les \r\n"
        "codes ASCII des caractères.\r\n"
        "Munissez-vous d'un code ASCII et notez les codes au fur et à mesure.\r\n",
        {2400, 3600, 5652, 1212}, false);
    row("Label8", "QLabel", "Votre mot :", {5280, 2040, 2892, 252}, false);
    row("Text5", "QLineEdit", "", {6480, 2040, 492, 324}, false);
    row("Command16", "QPushButton", "Résultat", {7080, 2160, 852, 252}, false);
    // clang-format on
}

void WindowTest::layout()
{
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(bool, visibleAtStart);
    FormFixture f;
    QWidget* widget = f.control(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(widget->isVisible(), visibleAtStart);
    QCOMPARE(widget->isEnabled(), true);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(line->text(), text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        QCOMPARE(box->toPlainText().replace(QChar(QChar::LineSeparator), '\n'), QString(text).remove('\r'));
        QVERIFY(box->isReadOnly());
    }
    const QRect expected = toPixels(twips);
    QCOMPARE(widget->pos(), expected.topLeft());
    QCOMPARE(widget->width(), expected.width());
    if (QTest::currentDataTag() == QByteArrayLiteral("Label1"))
        QVERIFY(widget->height() >= widget->heightForWidth(widget->width())); // grows to hold its lines
    else
        QCOMPARE(widget->height(), expected.height());
}

// Tab skipping a control, visiting a hidden one, or starting anywhere but "FIN".
void WindowTest::tabOrder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("order");
    const QStringList modes = QStringList{"Fin", "Test"} + modeButtons;
    QTest::newRow("main") << "" << modes;
    QTest::newRow("numeration") << "Command1" << modes + QStringList{"Text1", "Command6"};
    QTest::newRow("counting") << "Command2" << modes + QStringList{"Text2", "Command7", "Option1"};
    QTest::newRow("chaser") << "Command3" << modes + QStringList{"Option1", "Command9"};
    QTest::newRow("codes") << "Command4" << modes + QStringList{"Text3", "Command8"};
    QTest::newRow("game") << "Command5" << QStringList{"Fin", "Test", "Command10", "Command11"};
}

void WindowTest::tabOrder()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, order);
    FormFixture f;
    QVERIFY(f.activate());
    QCOMPARE(focusedName(), QStringLiteral("Fin"));
    if (!mode.isEmpty()) {
        f.click(mode);
        f.control("Fin")->setFocus();
    }
    // The band's controls come after the design's, whichever panel is shown; "Arrêter" first, during a game.
    const QStringList band =
        mode == QLatin1String("Command5") ? QStringList{"arreter", "voyants"} : QStringList{"voyants"};
    const QStringList expected = order + band + QStringList{"afficherValeur", "grandEcran", "exercices", "Fin"};
    QStringList walked;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        walked.append(focusedName());
        press(Qt::Key_Tab);
    }
    QCOMPARE(walked, expected);
}

// A mode button that leaves another panel's controls shown, or forgets some of its own.
// clang-format off
void WindowTest::panels_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    const QStringList always = alwaysShown;
    const QStringList modes = modeButtons;
    const QStringList options{"Option1", "Option1", "Option1"};
    QTest::newRow("start") << QStringList{} << always + modes;
    QTest::newRow("numeration") << QStringList{"Command1"} << always + modes + QStringList{"Label2", "Text1", "Command6"};
    QTest::newRow("counting") << QStringList{"Command2"} << always + modes + QStringList{"Label3", "Text2", "Command7", "Label5"} + options;
    QTest::newRow("chaser") << QStringList{"Command3"} << always + modes + QStringList{"Label5"} + options + QStringList{"Command9"};
    QTest::newRow("counting after chaser") << QStringList{"Command3", "Command2"}
                                           << always + modes + QStringList{"Label3", "Text2", "Command7", "Label5"} + options;
    QTest::newRow("codes after counting") << QStringList{"Command2", "Command4"}
                                          << always + modes + QStringList{"Label4", "Text3", "Command8", "Label6"};
    QTest::newRow("game") << QStringList{"Command1", "Command5"} << always + QStringList{"Command10", "Command11"};
    QTest::newRow("rules") << QStringList{"Command5", "Command10"} << always + QStringList{"Command10", "Command11", "Text4"};
    QTest::newRow("link test in a game") << QStringList{"Command5", "Command10", "Test"}
                                         << always + QStringList{"Command10", "Command11", "Text4"};
}
// clang-format on

void WindowTest::panels()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    FormFixture f;
    f.clickInTurn(clicks);
    QCOMPARE(sorted(f.panelControls()), sorted(shown));
}

// A mode button or efface that resets what the pupil typed or chose.
void WindowTest::panelsKeepTheirContents()
{
    FormFixture f;
    f.click("Command1");
    f.control<QLineEdit>("Text1")->setText("42");
    f.click("Command2");
    f.control<QLineEdit>("Text2")->setText("7");
    f.option(2)->setChecked(true);
    f.click("Command4");
    f.control<QLineEdit>("Text3")->setText("Léa");
    f.click("Command8");
    f.click("Command5");
    f.click("Fin");
    f.click("Command1");
    QCOMPARE(f.control<QLineEdit>("Text1")->text(), QStringLiteral("42"));
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), QStringLiteral("7"));
    QVERIFY(f.option(2)->isChecked());
    QCOMPARE(f.control<QLabel>("Label6")->text(), QStringLiteral(" 76 233 97"));
}

// The link test lighting too briefly, leaving the LEDs on, or changing a control.
void WindowTest::linkTest()
{
    FormFixture f;
    f.click("Command2");
    const QStringList before = f.panelControls();
    f.click("Test");
    QCOMPARE(f.port->writes, (Writes{{0, 255}, {2000, 0}}));
    QCOMPARE(f.panelControls(), before);
    QCOMPARE(f.leds()->value(), 0);
}

// Closing the window that writes to the port or leaves the program running.
void WindowTest::closingEndsTheProgram()
{
    FormFixture f;
    f.form.close();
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
    QFETCH(QString, path);
    QFETCH(QString, says);
    VirtualClock clock;
    Module_DLL module(std::make_unique<PpdevPort>(QFile::encodeName(path)), clock);
    Form1 form(module, [] {});
    form.show();
    auto* status = controlOf<QLabel>(form, "etat");
    QVERIFY(status->text().contains(QStringLiteral("Test de la liaison")));
    QCOMPARE(status->palette().color(QPalette::WindowText), form.palette().color(QPalette::WindowText));
    const ShownBytes shown(module);
    click(form, "Test");
    QCOMPARE(shown.values, (QList<int>{255, 0}));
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
    QTest::newRow("markup") << QByteArray("<font size=7 color=green>VERT") << "n'existe pas : vérifier l'option --port.";
    QTest::newRow("long stream") << "/tmp/" + longName << "n'existe pas : vérifier l'option --port.";
    QTest::newRow("long serial link") << "/dev/serial/by-id/usb-" + longName
                                      << "brancher la carte des voyants ; le module sera recherché de nouveau à la prochaine action.";
    QTest::newRow("long parallel port") << "/dev/parport-" + longName << "(modules parport_pc et ppdev chargés).";
    QTest::newRow("line break") << QByteArray("/tmp/a\n\n\nb") << "n'existe pas : vérifier l'option --port.";
}
// clang-format on

void WindowTest::statusLineShowsPathAsText()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, reason);
    VirtualClock clock;
    Module_DLL module(choosePort(path), clock);
    Form1 form(module, [] {});
    form.show();
    click(form, "Test");
    auto* status = controlOf<QLabel>(form, "etat");
    QVERIFY2(status->text().endsWith(reason + QStringLiteral(" Les voyants s'allument seulement à l'écran.")),
             qPrintable(status->text()));
    const QRect needed =
        status->fontMetrics().boundingRect(status->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, status->text());
    QVERIFY2(needed.height() <= status->contentsRect().height(), qPrintable(status->text()));
    const QImage shown = status->grab().toImage();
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
    QVERIFY(QDir().mkpath(settings)); // a folder where the file should be
    FormFixture f(settings);
    auto* status = f.control<QLabel>("etat");
    const QString moduleStatus = status->text();
    for (int click = 0; click < 3; ++click)
        f.click("afficherValeur");
    QVERIFY2(status->text().startsWith(moduleStatus + QLatin1Char(' ')), qPrintable(status->text()));
    QCOMPARE(status->text().count(QStringLiteral("Choix gardé pour cette fois seulement")), 1);
    QVERIFY(f.control("valeur")->isVisible()); // kept for this run all the same
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
