// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

#include "tempo.h"
#include "word_game.h"

#include <array>
#include <string_view>

namespace {

constexpr FontRow window{};
constexpr FontRow comic{"Comic Sans MS", 10.2, false};
constexpr FontRow sans{"MS Sans Serif", 7.8, false};
constexpr FontRow sansBold{"MS Sans Serif", 7.8, true};
constexpr FontRow sansEntry{"MS Sans Serif", 9.6, false};

const QColor grey{64, 64, 64};

// The captions of Option1, in the order of the pauses they choose.
constexpr std::array<const char*, tempoOptions.size()> pauseCaptions{"1 s", "0,5 s", "0,1 s"};

// The pause a caption reads: "0,5 s" is 0.5 seconds.
constexpr double pauseIn(std::string_view caption)
{
    long digits = 0;
    double scale = 1;
    bool decimals = false;
    for (const char c : caption.substr(0, caption.find(' '))) {
        if (c == ',') {
            decimals = true;
            continue;
        }
        digits = digits * 10 + (c - '0');
        if (decimals)
            scale *= 10;
    }
    return digits / scale;
}

constexpr bool captionsReadTheirPauses()
{
    for (std::size_t index = 0; index < tempoOptions.size(); ++index) {
        if (pauseIn(pauseCaptions[index]) != tempoOptions[index])
            return false;
    }
    return true;
}
static_assert(captionsReadTheirPauses(), "each caption of Option1 must read the pause it chooses, in tempo.h's order");

} // namespace

const QList<ControlRow>& layoutTable()
{
    using enum Setting;
    // One row per control, however long: the formatter leaves the table as it is.
    // clang-format off
    static const QList<ControlRow> rows{
        {"Label1", Kind::Label,
         "Relier le module VOYANTIX au port parallèle de l'ordinateur en utilisant le câble imprimante",
         {480, 120, 8028, 600}, {"Comic Sans MS", 10.2, true}, Centred | WordWrap | AutoSize, {}, QColor(0, 0, 255)},
        {"Test", Kind::Button, "Test de la liaison", {3720, 840, 1572, 372}, sans, Graphical, QColor(192, 255, 255)},
        {"Command1", Kind::Button, "Numération", {480, 1560, 1212, 372}, sans, Graphical},
        {"Command2", Kind::Button, "Comptage", {480, 2160, 1212, 372}, sans, Graphical},
        {"Command3", Kind::Button, "Chenillard", {480, 2760, 1212, 372}, sans, Graphical},
        {"Command4", Kind::Button, "Code A.S.C.I.I.", {480, 3600, 1212, 372}, sans, Graphical},
        {"Command5", Kind::Button, "Jeu", {480, 4680, 1212, 372}, sans, Graphical},
        {"Fin", Kind::Button, "FIN", {480, 6120, 1092, 372}, sans},
        {"Label7", Kind::Label, "© 2026 équipe VOYANTIX", {7680, 6360, 2172, 252}, window},
        {"Label2", Kind::Label, "Entrer un nombre entier compris entre 0 et 255 :", {2040, 1440, 4812, 252}, comic, WordWrap},
        {"Text1", Kind::TextBox, "0", {7320, 1440, 492, 288}, sansEntry},
        {"Command6", Kind::Button, "Envoi", {8040, 1440, 1092, 310}, sans},
        {"Label3", Kind::Label, "Comptage de 1 à N :                       saisir N", {3000, 2160, 4212, 372}, comic},
        {"Text2", Kind::TextBox, "10", {7320, 2160, 492, 288}, sansEntry},
        {"Command7", Kind::Button, "Envoi", {8040, 2160, 1092, 310}, sans},
        {"Label5", Kind::Label, "temporisation", {3000, 2640, 1452, 252}, comic},
        {"Option1", Kind::Option, pauseCaptions[0], {4680, 2640, 732, 372}, sansBold, Plain, windowColour, grey},
        {"Option1", Kind::Option, pauseCaptions[1], {5400, 2640, 732, 372}, sansBold, Plain, windowColour, grey},
        {"Option1", Kind::Option, pauseCaptions[2], {6120, 2640, 732, 372}, sansBold, Plain, windowColour, grey},
        {"Command9", Kind::Button, "Envoi", {5160, 3000, 1092, 310}, sans},
        {"Label4", Kind::Label, "Saisir la chaîne de caractères constituée des lettres de votre prénom :",
         {2040, 3600, 6852, 252}, comic},
        {"Text3", Kind::TextBox, "", {3480, 3960, 2892, 372}, comic},
        {"Command8", Kind::Button, "Voir la suite des codes", {4080, 4920, 1932, 252}, window},
        {"Label6", Kind::Label, "", {2640, 5400, 5052, 492}, {"Comic Sans MS", 7.8, true}, Opaque, QColor(255, 255, 192)},
        {"Command10", Kind::Button, "Règles du jeu", {4080, 5160, 1932, 252}, window},
        {"Command11", Kind::Button, "Départ", {4080, 5880, 1932, 252}, window},
        {"Command12", Kind::Button, "Première lettre", {2400, 1680, 1932, 252}, window},
        {"Command13", Kind::Button, "Deuxième lettre", {2400, 2160, 1932, 252}, window},
        {"Command14", Kind::Button, "Troisième lettre", {2400, 2640, 1932, 252}, window},
        {"Command15", Kind::Button, "Quatrième lettre", {2400, 3120, 1932, 252}, window},
        {"Text4", Kind::RulesBox, WordGame::rules, {2400, 3600, 5652, 1212}, window},
        {"Label8", Kind::Label, "Votre mot :", {5280, 2040, 2892, 252}, comic},
        // Four upper-case letters of the window's font only just fit in its 492 twips.
        {"Text5", Kind::TextBox, "", {6480, 2040, 492, 324}, window, FullWidth},
        {"Command16", Kind::Button, "Résultat", {7080, 2160, 852, 252}, window},
        // The band under the design's layout: the on-screen module and where it is driven.
        {"voyants", Kind::Leds, "", {2040, 6780, 5400, 900}, comic},
        {"etat", Kind::Label, "", {480, 7740, 9048, 420}, window, Centred | WordWrap},
        {"grandEcran", Kind::Button, "Grand écran", {480, 6960, 1320, 372}, sans},
        {"afficherValeur", Kind::CheckBox, "Afficher la valeur", {7560, 6810, 2340, 288}, window},
        {"valeur", Kind::Label, "", {7560, 7110, 2340, 420}, {"Comic Sans MS", 12, true}},
    };
    // clang-format on
    return rows;
}

const QHash<QString, QString>& purposes()
{
    static const QHash<QString, QString> names{
        {"Text1", "Nombre à afficher"},
        {"Text2", "N, dernier nombre du comptage"},
        {"Text3", "Prénom"},
        {"Label6", "Codes des caractères"},
        {"Text4", "Règles du jeu"},
        {"Text5", "Votre mot"},
    };
    return names;
}

const QStringList& tabOrder()
{
    static const QStringList order{
        "Fin",       "Test",      "Command1",  "Command2", "Command3",       "Command4",   "Command5",
        "Text1",     "Command6",  "Text2",     "Command7", "Option1",        "Text3",      "Command8",
        "Command9",  "Command10", "Command11", "Text4",    "Command12",      "Command13",  "Command14",
        "Command15", "Text5",     "Command16", "voyants",  "afficherValeur", "grandEcran",
    };
    return order;
}
