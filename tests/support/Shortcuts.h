#pragma once

// Ways to a screen that a player does not have.

#include "tests/support/TestHost.h"

/// Tears the running scene down and leaves an empty one.
void leaveScene(TestHost& host);

/// Loads a run's art at once and starts a run with the stored settings, without the loading screen or a fade.
void jumpIntoRun(TestHost& host);
