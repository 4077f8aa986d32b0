/*
 * Offers the two ways out of a paused run, judged by the first touch alone. A hit on a button
 * hands it the method to run. Going on starts the music again and leaves the rest to
 * closeAndResumeRun(); quitting empties the run's container and replaces the scene with the main
 * menu.
 */
#include "Classes/run/PauseMenu.h"

#include "Classes/core/Art.h"
#include "Classes/core/SoundManager.h"
#include "Classes/menus/MenuLayer.h"
#include "Classes/run/RunOverlay.h"
#include "engine/Engine.h"

using namespace engine;

bool PauseMenu::init() {
    Layer::init();
    registerSheet("pause_menu");
    setTouchEnabled(true);

    modalPicture = add(make<Sprite>("game_paused_modal.png"), {.at = kWindow.centre()});
    resumeButton = add(SpriteWSel::spriteWSelected("play_selected.png", "play_nselected.png"),
                       {.at = Point{170, 140}, .anchor = anchor::bottom, .scale = 0.9f});
    quitButton = add(SpriteWSel::spriteWSelected("quit_pause_selected.png", "quit_pause.png"),
                     {.at = Point{320, 140}, .anchor = anchor::bottom});
    return true;
}

void PauseMenu::touchesBegan(Touches touches) {
    const Point location = touches.front()->location;
    if (resumeButton->touchRect.contains(location))
        resumeButton->selectandRunActionWithTarget(this, &PauseMenu::resume);
    if (quitButton->touchRect.contains(location)) quitButton->selectandRunActionWithTarget(this, &PauseMenu::exit);
}

void PauseMenu::resume() {
    audio().resumeMusic();
    closeAndResumeRun(*this);
}

void PauseMenu::exit() {
    // The container is fetched first because this menu leaves it on the next line. The other
    // children of the run then go with removeAllChildren().
    Node* container = parent();
    removeFromParent();
    container->removeAllChildren();
    removeAllChildren();
    playClick();
    unscheduleAll();
    director().replaceScene(MenuLayer::scene(pageMainMenu));
}
