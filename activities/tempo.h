// SPDX-License-Identifier: GPL-3.0-or-later
// The lengths of the holds, in seconds.
#pragma once

#include <array>

// Chosen by the option buttons "1 s", "0,5 s" and "0,1 s", in that order; the window checks
// at compile time that each caption reads its pause.
inline constexpr std::array<double, 3> tempoOptions{1.0, 0.5, 0.1};
inline constexpr double linkTestTempo = 2.0;
inline constexpr double letterTempo = 4.0;

// The hold of the first selected option, tested in the order 0, 1, 2.
template <typename IsSelected>
double tempo(IsSelected isSelected)
{
    for (std::size_t index = 0; index < tempoOptions.size(); ++index) {
        if (isSelected(int(index)))
            return tempoOptions[index];
    }
    return tempoOptions[0];
}
