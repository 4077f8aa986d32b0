/*
 * Shows one lesson from a fixed table as a title, an instruction and a looping animation.
 * initWithType() picks the lesson and has to come first, since it also sets the type that the
 * destructor looks at. A touch goes straight to closeAndResumeRun(), which takes the panel off the
 * run.
 */
#include "Classes/run/TutorialPanel.h"

#include <array>

#include "Classes/core/Art.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/run/RunOverlay.h"

using namespace engine;

namespace {

struct Lesson {
    const char* title;
    const char* instruction;
    const char* frames;
    int lastFrame;
    float pictureScale = 1;
};

/// In the order of TutorialType. The blanks centre the shorter of two lines.
constexpr std::array kLessons{
    Lesson{"CONTROLS", "HOLD BUTTONS TO TILT", "tutorial_button/", 28},
    Lesson{"WIPERS", "ZOMBIE GUTS ON THE SCREEN?\n     SWIPE SCREEN TO CLEAN", "tutorial_wiper/", 33},
    Lesson{"FAST DROP", "          SWIPE DOWN TO DROP FAST\nUSE ON DOWNHILLS FOR A SPEED RUSH", "tutorial_drop/", 16},
    Lesson{"NITRO", "LAND PERFECT FOR NITRO\n       NITRO SAVES GAS", "tutorial_nitro/", 32},
    Lesson{"JUMP", "    WARNING! BRIDGE AHEAD\n SWIPE UP TO JUMP THE GAPS", "tutorial_jump/", 18},
    Lesson{"CONTROLS", "TILT PHONE TO CONTROL CAR", "tutorial_tilt/", 29},
    Lesson{"AIRTIME", "JUMP OFF RAMPS TO GET AIRTIME\n", "tutorial_kicker/", 18},
    Lesson{"", "", "tutorial_welldone/", 3, 1.2f},
};

constexpr float kSecondsPerFrame = 0.075f;

}  // namespace

TutorialPanel::~TutorialPanel() {
    dealloc();
}

void TutorialPanel::initWithType(TutorialType type) {
    Layer::init();
    setTouchEnabled(true);
    panelType = type;
    // The types count from 1 and the table from 0: nitro is 4 and reads entry 3. at() throws for a
    // type without a lesson, so a new type needs its entry at the same place in the table.
    const Lesson& lesson = kLessons.at(static_cast<int>(type) - 1);
    const float s = contentScale();

    panelSprite =
        add(make<Sprite>(textures().find(AssetsManager::kTutorialPanel)), {.at = kWindow.centre(), .scale = 0.5f * s});
    titleLabel = add(make<Label>(lesson.title, font::greyGradient), {.at = Point{240, 240}, .scale = 0.7f * s});
    textLabel = add(make<Label>(lesson.instruction, font::normalOutline), {.at = Point{240, 80}, .scale = 0.3f * s});

    loopAction = act::forever(numberedAnimation(lesson.frames, 0, lesson.lastFrame, kSecondsPerFrame));
    // The sprite starts on frame 0, which is also where the loop begins.
    add(make<Sprite>(numberedName(lesson.frames, 0)), {.at = kWindow.centre(), .scale = lesson.pictureScale})
        ->run(loopAction);
}

void TutorialPanel::touchesBegan(Touches) {
    closeAndResumeRun(*this);
}

void TutorialPanel::dealloc() {
    // The other panels leave the art loaded, because later lessons still need it. A panel that was
    // never given a type keeps the default and removes nothing.
    if (panelType == TutorialType::wellDone) AssetsManager::sharedAssetsManager().removeTutorialAssets();
}
