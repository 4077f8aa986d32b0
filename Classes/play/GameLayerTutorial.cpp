// The lessons of the first run.

#include "Classes/core/RunState.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/play/FullLayer.h"
#include "Classes/play/GameLayer.h"
#include "Classes/run/TutorialPanel.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

struct TutorialStep {
    float pastMetres;
    TutorialType panel;
};

// A row's index is also its place in tutorialShown, so the two must match in order and length.
// Distances rise, so the earliest lesson due is found first.
constexpr std::array<TutorialStep, 7> kTutorialSteps{{
    {70, TutorialType::holdControls},
    {210, TutorialType::nitro},
    {330, TutorialType::jump},
    {500, TutorialType::airtime},
    {550, TutorialType::fastDrop},
    {680, TutorialType::wipers},
    {760, TutorialType::wellDone},
}};

TutorialType forControlsInUse(TutorialType panel) {
    const bool tilts = storedControlMethod() != ControlMethod::tap;
    return panel == TutorialType::holdControls && tilts ? TutorialType::tiltControls : panel;
}

}  // namespace

void GameLayer::showNextTutorialPanel() {
    // At most one panel opens per call. At 560 metres with both airtime and fastDrop unseen,
    // airtime opens now and fastDrop on a later call.
    for (std::size_t index = 0; index < kTutorialSteps.size(); ++index) {
        const TutorialStep& step = kTutorialSteps[index];
        if (tutorialShown[index] || distance_ <= step.pastMetres) continue;

        haltScene();
        const auto panel = make<TutorialPanel>();
        panel->initWithType(forControlsInUse(step.panel));
        // This runs as the panel opens, not as it closes. A finger still down loses its hold and
        // has to press again to steer.
        afterTutorial();
        container().add(panel, {.z = kDialogZ});
        tutorialShown[index] = true;

        if (step.panel == TutorialType::jump) notifications().post(notice::warningPoint);
        if (step.panel == TutorialType::wellDone) {
            tutorial = false;
            settings().setBool(stored::tutorialsActive, false);
        }
        return;
    }
}

void GameLayer::afterTutorial() {
    releaseAllZones();
    touchStarts->removeAllObjects();
}
