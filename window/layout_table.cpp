// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

#include "tempo.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

namespace {

// Value-initialised: the controls given it keep FontRow's default members instead of naming a face
// and a size of their own.
constexpr FontRow window{};
// Face, size and boldness in FontRow's order, named once here because many rows below share each
// of them.
constexpr FontRow comic{"Comic Sans MS", 10.2, false};
// Differs from sansBold only in its last member, so the rows that take it are not bold.
constexpr FontRow sans{"MS Sans Serif", 7.8, false};
constexpr FontRow sansBold{"MS Sans Serif", 7.8, true};
// The larger size of the same face, given to the number boxes Text1 and Text2.
constexpr FontRow sansEntry{"MS Sans Serif", 9.6, false};

// The text colour of the three Option1 rows, which all pass windowColour as their background.
const QColor grey{64, 64, 64};

// The captions of Option1, in the order of the pauses they choose; the check below reads the French ones.
constexpr std::array<const char*, tempoOptions.size()> pauseCaptions{QT_TRANSLATE_NOOP("Form1", "1 s"),
                                                                     QT_TRANSLATE_NOOP("Form1", "0,5 s"),
                                                                     QT_TRANSLATE_NOOP("Form1", "0,1 s")};

// The pause a caption reads: "0,5 s" is 0.5 seconds.
constexpr double pauseIn(std::string_view caption)
{
    // digits gathers every digit with the comma skipped; scale grows tenfold for each digit after
    // the comma, so the division below puts the comma back.
    long digits = 0;
    // Stays 1 for a caption without a comma, so that caption reads as a whole number.
    double scale = 1;
    // Becomes true at the comma, so only the digits after it raise the scale.
    bool decimals = false;
    // Only the text before the first space is read, so the unit " s" is left out; with no space,
    // find gives npos and substr keeps the whole caption.
    for (const char c : caption.substr(0, caption.find(' '))) {
        if (c == ',') {
            decimals = true;
            // The comma adds no digit; it only starts the counting of decimals.
            continue;
        }
        // For "0,5" the loop reads '0' (digits 0), skips ',', then reads '5' (digits 5, scale 10).
        digits = digits * 10 + (c - '0');
        // A digit before the comma leaves the scale alone, so "1" keeps scale 1.
        if (decimals)
            scale *= 10;
    }
    // "0,5" gives 5 / 10 = 0.5, "0,1" gives 1 / 10 = 0.1 and "1" gives 1 / 1 = 1.
    return digits / scale;
}

// Evaluated at compile time, so a caption and its pause cannot drift apart in a build that
// succeeds.
constexpr bool captionsReadTheirPauses()
{
    // pauseCaptions is sized by tempoOptions.size(), so both arrays have the same number of
    // entries and the same index pairs a caption with its pause.
    for (std::size_t index = 0; index < tempoOptions.size(); ++index) {
        // The first caption whose number differs from its pause makes the whole check false.
        if (pauseIn(pauseCaptions[index]) != tempoOptions[index])
            return false;
    }
    // Reached only once every caption has matched its pause.
    return true;
}
// Fails the build if a French caption of Option1 is edited, or if tempo.h reorders or changes its
// pauses, without the other following.
static_assert(captionsReadTheirPauses(), "each caption of Option1 must read the pause it chooses, in tempo.h's order");

} // namespace

// Built on the first call and kept to the program's end as a function-local static, so the
// returned reference stays valid. Each row fills ControlRow's members in order and leaves the rest
// at their defaults: a row ending at its font has no panel, tab place 0 and Plain settings. The
// three Option1 rows share a name and tab place 12 and differ by PauseOption's index. The texts
// are only marked by QT_TRANSLATE_NOOP; translation happens where the control is built. voyants's
// top of 6780 twips gives (13560 + 15) / 30 = 452 pixels, at least the 449 of clientTwips's 6732,
// so inBand puts it in the band.
const QList<ControlRow>& layoutTable()
{
    using enum Setting;
    using enum Panel;
    using C = Form1Controls;
    // One row per control, however long: the formatter leaves the table as it is.
    // clang-format off
    static const QList<ControlRow> rows{
        {&C::Label1, "Label1",
         QT_TRANSLATE_NOOP("Form1", "Relier le module VOYANTIX au port parallèle de l'ordinateur en utilisant le câble imprimante"),
         {480, 120, 8028, 600}, {"Comic Sans MS", 10.2, true}, None, 0, Centred | WordWrap | AutoSize, {}, QColor(0, 0, 255)},
        {&C::Test, "Test", QT_TRANSLATE_NOOP("Form1", "Test de la liaison"), {3720, 840, 1572, 372}, sans, None, 2, Graphical, QColor(192, 255, 255)},
        {&C::Command1, "Command1", QT_TRANSLATE_NOOP("Form1", "Numération"), {480, 1560, 1212, 372}, sans, Modes, 3, Graphical},
        {&C::Command2, "Command2", QT_TRANSLATE_NOOP("Form1", "Comptage"), {480, 2160, 1212, 372}, sans, Modes, 4, Graphical},
        {&C::Command3, "Command3", QT_TRANSLATE_NOOP("Form1", "Chenillard"), {480, 2760, 1212, 372}, sans, Modes, 5, Graphical},
        {&C::Command4, "Command4", QT_TRANSLATE_NOOP("Form1", "Code A.S.C.I.I."), {480, 3600, 1212, 372}, sans, Modes, 6, Graphical},
        {&C::Command5, "Command5", QT_TRANSLATE_NOOP("Form1", "Jeu"), {480, 4680, 1212, 372}, sans, Modes, 7, Graphical},
        {&C::Fin, "Fin", QT_TRANSLATE_NOOP("Form1", "FIN"), {480, 6120, 1092, 372}, sans, None, 1},
        {&C::Label7, "Label7", QT_TRANSLATE_NOOP("Form1", "© 2026 équipe VOYANTIX"), {7680, 6360, 2172, 252}, window},
        {&C::Label2, "Label2", QT_TRANSLATE_NOOP("Form1", "Entrer un nombre entier compris entre 0 et 255 :"), {2040, 1440, 4812, 252}, comic, Numeration, 0, WordWrap},
        {&C::Text1, "Text1", "0", {7320, 1440, 492, 288}, sansEntry, Numeration, 8, Plain, {}, {}, QT_TRANSLATE_NOOP("Form1", "Nombre à afficher")},
        {&C::Command6, "Command6", QT_TRANSLATE_NOOP("Form1", "Envoi"), {8040, 1440, 1092, 310}, sans, Numeration, 9},
        {&C::Label3, "Label3", QT_TRANSLATE_NOOP("Form1", "Comptage de 1 à N :                       saisir N"), {3000, 2160, 4212, 372}, comic, Counting},
        {&C::Text2, "Text2", "10", {7320, 2160, 492, 288}, sansEntry, Counting, 10, Plain, {}, {}, QT_TRANSLATE_NOOP("Form1", "N, dernier nombre du comptage")},
        {&C::Command7, "Command7", QT_TRANSLATE_NOOP("Form1", "Envoi"), {8040, 2160, 1092, 310}, sans, Counting, 11},
        {&C::Label5, "Label5", QT_TRANSLATE_NOOP("Form1", "temporisation"), {3000, 2640, 1452, 252}, comic, Counting | Chaser},
        {PauseOption{0}, "Option1", pauseCaptions[0], {4680, 2640, 732, 372}, sansBold, Counting | Chaser, 12, Plain, windowColour, grey},
        {PauseOption{1}, "Option1", pauseCaptions[1], {5400, 2640, 732, 372}, sansBold, Counting | Chaser, 12, Plain, windowColour, grey},
        {PauseOption{2}, "Option1", pauseCaptions[2], {6120, 2640, 732, 372}, sansBold, Counting | Chaser, 12, Plain, windowColour, grey},
        {&C::Command9, "Command9", QT_TRANSLATE_NOOP("Form1", "Envoi"), {5160, 3000, 1092, 310}, sans, Chaser, 15},
        {&C::Label4, "Label4", QT_TRANSLATE_NOOP("Form1", "Saisir la chaîne de caractères constituée des lettres de votre prénom :"),
         {2040, 3600, 6852, 252}, comic, Codes},
        {&C::Text3, "Text3", "", {3480, 3960, 2892, 372}, comic, Codes, 13, Plain, {}, {}, QT_TRANSLATE_NOOP("Form1", "Prénom")},
        {&C::Command8, "Command8", QT_TRANSLATE_NOOP("Form1", "Voir la suite des codes"), {4080, 4920, 1932, 252}, window, Codes, 14},
        {&C::Label6, "Label6", "", {2640, 5400, 5052, 492}, {"Comic Sans MS", 7.8, true}, Codes, 0, Opaque, QColor(255, 255, 192), {}, QT_TRANSLATE_NOOP("Form1", "Codes des caractères")},
        {&C::Command10, "Command10", QT_TRANSLATE_NOOP("Form1", "Règles du jeu"), {4080, 5160, 1932, 252}, window, Game, 16},
        {&C::Command11, "Command11", QT_TRANSLATE_NOOP("Form1", "Départ"), {4080, 5880, 1932, 252}, window, Game, 17},
        {&C::Command12, "Command12", QT_TRANSLATE_NOOP("Form1", "Première lettre"), {2400, 1680, 1932, 252}, window, GameProgress, 19},
        {&C::Command13, "Command13", QT_TRANSLATE_NOOP("Form1", "Deuxième lettre"), {2400, 2160, 1932, 252}, window, GameProgress, 20},
        {&C::Command14, "Command14", QT_TRANSLATE_NOOP("Form1", "Troisième lettre"), {2400, 2640, 1932, 252}, window, GameProgress, 21},
        {&C::Command15, "Command15", QT_TRANSLATE_NOOP("Form1", "Quatrième lettre"), {2400, 3120, 1932, 252}, window, GameProgress, 22},
        // Its text is the game's rules, in the language of the round's words.
        {&C::Text4, "Text4", "", {2400, 3600, 5652, 1212}, window, GameProgress, 18, Plain, {}, {}, QT_TRANSLATE_NOOP("Form1", "Règles du jeu")},
        {&C::Label8, "Label8", QT_TRANSLATE_NOOP("Form1", "Votre mot :"), {5280, 2040, 2892, 252}, comic, GameProgress},
        // Four upper-case letters of the window's font only just fit in its 492 twips.
        {&C::Text5, "Text5", "", {6480, 2040, 492, 324}, window, GameProgress, 23, FullWidth, {}, {}, QT_TRANSLATE_NOOP("Form1", "Votre mot")},
        {&C::Command16, "Command16", QT_TRANSLATE_NOOP("Form1", "Résultat"), {7080, 2160, 852, 252}, window, GameProgress, 24},
        // The band under the design's layout: the on-screen module, where it is driven, and what
        // stays at hand during a sequence.
        {&C::voyants, "voyants", "", {2040, 6780, 5400, 900}, comic, Band, 26},
        // Under the LEDs, where the widest names of a character, such as 173's, have room.
        {&C::valeur, "valeur", "", {2040, 7680, 5400, 390}, {"Comic Sans MS", 12, true}, Band, 0, Centred},
        {&C::etat, "etat", "", {480, 8100, 9048, 420}, window, Band, 0, Centred | WordWrap},
        {&C::exercices, "exercices", QT_TRANSLATE_NOOP("Form1", "Exercices"), {480, 6810, 1320, 340}, sans, Band, 29},
        {&C::grandEcran, "grandEcran", QT_TRANSLATE_NOOP("Form1", "Grand écran"), {480, 7200, 1320, 340}, sans, Band, 28},
        {&C::arreter, "arreter", QT_TRANSLATE_NOOP("Form1", "Arrêter"), {480, 7590, 1320, 340}, sans, Band, 25},
        {&C::afficherValeur, "afficherValeur", QT_TRANSLATE_NOOP("Form1", "Afficher la valeur"), {7560, 6810, 2340, 288}, window, Band, 27},
    };
    // clang-format on
    return rows;
}
