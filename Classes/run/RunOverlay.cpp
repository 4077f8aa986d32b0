/*
 * Serves both the pause menu and the tutorial panel; the overlay is removed last because its
 * parent is needed to resume the run.
 */
#include "Classes/run/RunOverlay.h"

#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/FullLayer.h"

void closeAndResumeRun(engine::Node& overlay) {
    playClick();
    FullLayer::resumeSchedulerAndActionsRecursive(overlay.parent());
    isPaused = false;
    overlay.removeFromParent();
}
