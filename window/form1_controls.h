// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of Form1 as a typed member, named as the window's code knows it.
#pragma once

#include <array>

class LedStrip;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Filled by buildControls() from the layout table, as a form class generated from a design is.
struct Form1Controls {
    QLabel* Label1 = nullptr;
    QPushButton* Test = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Fin = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command7 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    QPushButton* Command9 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command15 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command16 = nullptr;
    // The band under the design's layout.
    LedStrip* voyants = nullptr;
    QLabel* etat = nullptr;
    QPushButton* exercices = nullptr;
    QPushButton* grandEcran = nullptr;
    QPushButton* arreter = nullptr;
    QCheckBox* afficherValeur = nullptr;
    QLabel* valeur = nullptr;
};
