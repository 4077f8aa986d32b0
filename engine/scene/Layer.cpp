/*
 * Registers a layer with Input while it is on stage; Input keeps plain pointers, so a layer has to
 * be removed before it is destroyed.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchor({0.5f, 0.5f});
}

bool Layer::init() {
    setContentSize(director().windowSize());
    return true;
}

void Layer::enteredStage() {
    input().addLayer(this);
}

void Layer::leftStage() {
    input().removeLayer(this);
}

Ref<Scene> sceneWith(const Ref<Layer>& layer) {
    auto scene = make<Scene>();
    scene->add(layer);
    return scene;
}

}  // namespace engine
