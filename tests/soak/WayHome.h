#pragma once

#include "tests/soak/Sitting.h"

/// Proves that the game still answers: from wherever it is, it gets to the main menu by the buttons on the screen,
/// without the back key, then into the settings and out again. Throws SoakFailure when a screen will not be left.
void findTheWayHome(Sitting& sitting);
