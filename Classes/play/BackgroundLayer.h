#pragma once

#include <array>

#include "Classes/core/Cities.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class Terrain;

/// The far skyline: two panels that leapfrog each other at a tenth of the camera's pace.
/// Its wraps decide when the next city begins, and it then starts the bridge, the sky and the warning.
class BackgroundLayer : public engine::Layer {
public:
    bool init() override;

    /// Scrolls by one frame's movement of the camera.
    void updateWithPlayerPosition(engine::Point previous, engine::Point current, Terrain* terrain);

private:
    float backwardDrift() const;
    void transitionBackground();
    void wrapPanelA(float dx, Terrain& terrain);
    void wrapPanelB(float dx);
    void scrollPanels(float dx);
    engine::Sprite* addPanel(std::string_view frame, engine::Point position);
    float widthOf(const engine::Sprite& panel) const;
    float rightEdge(const engine::Sprite& panel) const;

    engine::SpriteBatch* cityBatch = nullptr;
    engine::Sprite* panelA = nullptr;
    engine::Sprite* panelB = nullptr;
    engine::Sprite* transitionSprite = nullptr;  ///< slid in between two cities
    float panelScale = 1.45f;

    int city = kFirstCity;
    int previousCity = kFirstCity;
    int transitionCountdown = 0;  ///< the panels that still show the previous city
    std::array<int, kCityCycle.size()> wrapsPerCity{3, 3, 3, 3, 3, 3, 3, 3};
    std::size_t cycleStep = 0;
    int wrapCount = 0;  ///< of panel B since the last change ended
};
