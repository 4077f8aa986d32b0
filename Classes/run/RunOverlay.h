#pragma once

#include "engine/scene/Node.h"

/// Clicks, lets the paused run under the overlay go on, and removes the overlay from the run's container.
void closeAndResumeRun(engine::Node& overlay);
