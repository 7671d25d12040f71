// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_game.h"

#include "code_page.h"
#include "tempo.h"

#include <QCoreApplication>
#include <algorithm>

QString WordGame::rules()
{
    return QCoreApplication::translate("WordGame",
                                       "Le but du jeu consiste à trouver un MOT de 4 LETTRES.\r\n"
                                       "Ce mot est tiré au hasard par l'ordinateur.\r\n"
                                       "Sur le module apparaîtront successivement, pendant quelques secondes, les \r\n"
                                       "codes ASCII des caractères.\r\n"
                                       "Munissez-vous d'un code ASCII et notez les codes au fur et à mesure.\r\n");
}

void WordGame::startUp(quint64 seed)
{
    // Both halves of the seed count, so seeds that differ only in their high half
    // still draw different series.
    const quint32 halves[] = {quint32(seed), quint32(seed >> 32)};
    random = QRandomGenerator(halves);
    // Each language has its own thirty words, chosen by its translator rather than translated one by one.
    //: Thirty words of four letters A to Z that pupils know, nothing rude, one space between two: the game's
    //: own list for the language, not these French words translated.
    words = QCoreApplication::translate("WordGame",
                                        "INCA RHUM RIEN CHEF BOIS DENT IDEE MALT MODE STAR "
                                        "RAID MIEL LUNE TETE RAIL EMIR TSAR ONDE MAGE STOP "
                                        "BETE BASE PIED TOIT ECHO PLAN MINE IMAM RIVE SCIE")
                .split(QLatin1Char(' '));
}

void WordGame::draw()
{
    word = wordFor(random.generateDouble());
}

QString WordGame::wordFor(double r) const
{
    const int k = std::clamp(int(r * words.size() + 1), 1, int(words.size()));
    return words.at(k - 1);
}

Sequence WordGame::letter(int n) const
{
    Sequence steps;
    steps.write(std::uint8_t(toCodePage1252(word).value(n - 1)));
    steps.attendre(letterTempo);
    steps.write(0);
    return steps;
}

bool WordGame::isComplete(const QString& answer)
{
    return toCodePage1252(answer).size() == wordLength;
}

bool WordGame::isRight(const QString& answer) const
{
    return toCodePage1252(word) == toCodePage1252(answer.toUpper());
}
