#pragma once

#include "Classes/menus/PageId.h"
#include "engine/scene/Layer.h"

/// The scene between runs. It shows one page at a time over the sliding checker, plays the pages' music and keeps
/// the game clock running.
class MenuLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene(PageId page);
    ~MenuLayer() override;

    void initWithMenu(PageId page);
    /// Frees the old page's art and adds the new page; the old one then removes itself.
    void callLayer(PageId page, PageId caller);

private:
    void playSoundsFor(PageId page, PageId caller);
    void playTitleMusic();
    void playShopMusic();
    void addPage(PageId page, PageId caller);

    void tick(float dt);
    void draw() override;
    void dealloc();

    float checkerPhase = 0;
    bool titleMusicOn = false;
    bool shopMusicOn = false;
};
