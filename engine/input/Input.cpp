/*
 * Routes the host's fingers, back key and acceleration to layers. A finger going down opens a
 * contact that records which layers received it; its moves and its end go to those layers alone.
 * Swallowing layers are asked first, and the rest hear of the touch if none claims it. Handlers
 * may change the layer list or cancel touches while they run, so deliver() works on a copy and
 * contacts are held by shared pointers.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/action/Scheduler.h"
#include "engine/scene/Layer.h"

namespace engine {

// A finger that goes down twice has its old contact cancelled first. While input is blocked no
// contact is made, so the later moves and lift of that finger are ignored.
void Input::fingerDown(int finger, Point location) {
    lift(finger, true);
    if (blocked) return;

    const auto contact = std::make_shared<Contact>(Contact{.touch = {finger, location, location}});
    contacts[finger] = contact;
    if (offerToSwallowers(*contact)) return;

    const std::array<const Touch*, 1> touches{&contact->touch};
    deliver(layers, &Layer::takesTouches, [&](Layer& layer) {
        if (layer.swallowPriority) return;
        // Recorded before the call, so that removeLayer() can take the layer out again if its
        // handler leaves the stage.
        contact->receivers.push_back(&layer);
        layer.touchesBegan(touches);
    });
}

bool Input::offerToSwallowers(Contact& contact) {
    std::vector<Layer*> swallowers = layers;
    std::erase_if(swallowers, [](const Layer* layer) { return !layer->swallowPriority; });
    // Stability keeps stage order among equals: priorities 0, -5, 0 are asked as -5, then the two
    // zeros as they came.
    std::ranges::stable_sort(swallowers, {}, [](const Layer* layer) { return *layer->swallowPriority; });

    bool claimed = false;
    deliver(swallowers, &Layer::takesTouches, [&](Layer& layer) {
        if (claimed || !layer.touchBegan(contact.touch)) return;
        claimed = true;
        // A layer that left the stage inside touchBegan() has already been through removeLayer();
        // adding it now would leave a stale pointer.
        if (layer.isOnStage()) contact.receivers.push_back(&layer);
    });
    return claimed;
}

void Input::fingerMoved(int finger, Point location) {
    const auto found = contacts.find(finger);
    if (found == contacts.end()) return;
    const auto contact = found->second;
    Touch& touch = contact->touch;
    touch.previousLocation = std::exchange(touch.location, location);

    const std::array<const Touch*, 1> touches{&touch};
    deliver(contact->receivers, &Layer::takesTouches,
            [&](Layer& layer) { layer.swallowPriority ? layer.touchMoved(touch) : layer.touchesMoved(touches); });
}

void Input::fingerUp(int finger) {
    lift(finger, false);
}

void Input::cancelTouches() {
    while (!contacts.empty()) lift(contacts.begin()->first, true);
}

void Input::lift(int finger, bool cancelled) {
    const auto found = contacts.find(finger);
    if (found == contacts.end()) return;
    const auto contact = found->second;
    // Erased before the handlers run, so a cancelTouches() from inside one does not lift this
    // finger again.
    contacts.erase(found);

    const std::array<const Touch*, 1> touches{&contact->touch};
    deliver(contact->receivers, &Layer::takesTouches, [&](Layer& layer) {
        if (!layer.swallowPriority) {
            cancelled ? layer.touchesCancelled(touches) : layer.touchesEnded(touches);
        } else if (!cancelled) {
            layer.touchEnded(contact->touch);
        }
    });
}

void Input::backKey() {
    if (!blocked) deliver(layers, &Layer::takesBackKey, [](Layer& layer) { layer.backKeyPressed(); });
}

void Input::update(float seconds) {
    sinceAcceleration += seconds;
    if (sinceAcceleration + kTimeTolerance < accelerometerInterval) return;
    // Carrying a little over keeps a slightly short frame from skipping a reading.
    sinceAcceleration = std::min(sinceAcceleration - accelerometerInterval, accelerometerInterval / 2);
    deliver(layers, &Layer::takesAcceleration, [this](Layer& layer) { layer.accelerationChanged(acceleration); });
}

void Input::addLayer(Layer* layer) {
    layers.push_back(layer);
}

void Input::removeLayer(Layer* layer) {
    std::erase(layers, layer);
    // Contacts hold plain pointers too, and a later move would otherwise reach a layer that is
    // gone.
    for (const auto& [finger, contact] : contacts) std::erase(contact->receivers, layer);
}

void Input::deliver(std::vector<Layer*> receivers, bool Layer::*listening, const std::function<void(Layer&)>& event) {
    const auto isDeaf = [listening](const Layer* layer) { return !layer->isOnStage() || !(layer->*listening); };
    // Filtering up front leaves out layers that start listening during this event; the second test
    // skips those that stop.
    std::erase_if(receivers, isDeaf);

    const CallScope scope(nullptr);
    for (Layer* layer : receivers) CallScope::keep(layer);
    for (Layer* layer : receivers) {
        if (!isDeaf(layer)) event(*layer);
    }
}

}  // namespace engine
