#pragma once

#include "engine/base/Object.h"
#include "engine/runtime/Runtime.h"

class KRVEventHandler;

/// The game's entry point: it chooses the art, sets the outside services up and shows the splash.
class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    bool startUp() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    void openStore();

    engine::Ref<KRVEventHandler> purchaseHandler;
};
