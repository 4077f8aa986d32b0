#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Takes the host's input and hands it to the layers on stage, in the order in which they came on.
/// Positions are the window's points. The host sends at most one move per finger per frame.
class Input {
public:
    void fingerDown(int finger, Point location);
    void fingerMoved(int finger, Point location);
    void fingerUp(int finger);
    void cancelTouches();
    void backKey();
    /// The reading that the layers are given from now on, once every interval.
    void setAcceleration(const Acceleration& reading) { acceleration = reading; }
    void setAccelerometerInterval(float seconds) { accelerometerInterval = seconds; }

private:
    friend class Layer;
    friend class Director;

    struct Contact {
        Touch touch;
        std::vector<Layer*> receivers;
    };

    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    void update(float seconds);
    void lift(int finger, bool cancelled);
    bool offerToSwallowers(Contact& contact);
    /// Calls the receivers that are on stage with `listening` set, both now and when their turn comes.
    static void deliver(std::vector<Layer*> receivers, bool Layer::*listening,
                        const std::function<void(Layer&)>& event);

    std::vector<Layer*> layers;
    std::map<int, std::shared_ptr<Contact>> contacts;
    Acceleration acceleration;
    float accelerometerInterval = 0;
    float sinceAcceleration = 0;
    bool blocked = false;
};

Input& input();

}  // namespace engine
