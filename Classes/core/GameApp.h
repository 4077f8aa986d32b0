#pragma once

#include "engine/base/Object.h"
#include "engine/runtime/Runtime.h"

class KRVEventHandler;

enum class RunPhase {
    none,     ///< any other screen, and a run's opening and end
    driving,  ///< the car answers to the player
    paused,   ///< an overlay holds the run
};

/// The game's entry point: it chooses the art, sets the outside services up and shows the splash.
class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    /// For a host that has other controls than touch and tilt.
    static RunPhase runPhase();

    bool startUp() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    void openStore();

    engine::Ref<KRVEventHandler> purchaseHandler;
};
