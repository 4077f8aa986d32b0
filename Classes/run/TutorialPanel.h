#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

enum class TutorialType { holdControls = 1, wipers, fastDrop, nitro, jump, tiltControls, airtime, wellDone };

/// The card that teaches one control over a paused run. Any touch closes it and lets the run go on.
class TutorialPanel : public engine::Layer {
public:
    ~TutorialPanel() override;

    /// The loading screen must have loaded the tutorial's art.
    void initWithType(TutorialType type);

private:
    void touchesBegan(engine::Touches touches) override;
    void dealloc();

    TutorialType panelType = TutorialType::holdControls;
    engine::Sprite* panelSprite = nullptr;
    engine::ActionRef loopAction;
    engine::Label* titleLabel = nullptr;
    engine::Label* textLabel = nullptr;
};
