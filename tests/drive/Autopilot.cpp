#include "tests/drive/Autopilot.h"

void Autopilot::play() {}
