/*
 * Draws a catalogue car as one body sprite and two wheel sprites on a tile. Call addTo first: it
 * stores the wheels that revUp spins, and revUp reaches the tile through the rear wheel's parent.
 */
#include "Classes/menus/showroom/CarPicture.h"

#include <fmt/core.h>

#include "Classes/core/Art.h"
#include "Classes/menus/common/Widgets.h"

using namespace engine;

void CarPicture::addTo(Node& tile, std::string_view carKey, const CarPose& pose, const Stand& stand) {
    registerSheet(carKey);
    tile.add(make<Sprite>(fmt::format("{}-body.png", carKey)),
             {.at = stand.body + pose.body, .scale = stand.bodyScale, .rotation = pose.bodyRotation, .z = 10});

    // The body's offset is added to the wheels as well, so a pose shifts the car as a whole, while
    // bodyRotation turns the body alone.
    const auto addWheel = [&](Point place, float scale) {
        return tile.add(make<Sprite>(fmt::format("{}-wheel.png", carKey)),
                        {.at = place + pose.body, .scale = stand.wheelScale * scale, .z = 10});
    };
    rearWheel = addWheel(stand.rearWheel + pose.rearWheel, pose.rearWheelScale);
    frontWheel = addWheel(stand.frontWheel + pose.frontWheel, pose.frontWheelScale);
}

void CarPicture::revUp(std::function<void()> then) {
    // Two half turns of 0.2 seconds make a full turn every 0.4 seconds.
    const ActionRef turning = act::forever(act::sequence({act::rotateBy(0.2f, 180), act::rotateBy(0.2f, 180)}));
    rearWheel->run(turning);
    frontWheel->run(turning);
    rearWheel->parent()->run(act::sequence({pulse(1.3f), act::call(std::move(then))}));
}
