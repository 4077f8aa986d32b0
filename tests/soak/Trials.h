#pragma once

// The soak's three trials. Each plays a sitting that has just been launched, and throws SoakFailure on a fault.

#include <string_view>

#include "tests/soak/Sitting.h"

/// Four runs of the car: with each control method, bare and with power-ups and accessories. Every one must end.
void driveCar(Sitting& sitting, std::string_view carKey);

/// That many frames of the random player on a random save, and between spells the proof that the game still answers.
void playAtRandom(Sitting& sitting, int frameCount);

/// Runs that start and end at the main menu, where nothing may pile up from the second run on.
void repeatRuns(Sitting& sitting, int runs);
