// The impound yard, whose gate the car bursts through at the start of every run.

#include <utility>

#include "Classes/core/Art.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/Car.h"
#include "Classes/play/GameLayer.h"

using namespace engine;

namespace {

constexpr int kYardTag = 394;
constexpr int kLightTag = 395;
constexpr std::string_view kLight = "impound_light.swf/";
constexpr float kSecondsPerFrame = 0.03f;
constexpr int kLastGateFrame = 62;
constexpr float kExplosionScale = 3;

constexpr float kImpactReach = 160;  // points from the middle of the car to the gate
constexpr float kOutOfSight = 480;   // points from the gate to the camera

}  // namespace

// Pairs a set of frames with the two members of GameLayer that belong to it. The members are named
// by pointer to member, so a single loop can build, start or remove all seven pieces.
struct GameLayer::GatePiece {
    std::string_view frames;
    Sprite* GameLayer::*sprite;
    ActionRef GameLayer::*animation;
};

const std::array<GameLayer::GatePiece, 7> GameLayer::kGatePieces{{
    {"impound_gate_explosion_small.swf/", &GameLayer::gateExplosion, &GameLayer::gateExplosionAnim},
    {"impound_gate_gate1.swf/", &GameLayer::gate1, &GameLayer::gate1Anim},
    {"impound_gate_gate2.swf/", &GameLayer::gate2, &GameLayer::gate2Anim},
    {"impound_gate_particles1.swf/", &GameLayer::gateParticles1, &GameLayer::gateParticles1Anim},
    {"impound_gate_particles2.swf/", &GameLayer::gateParticles2, &GameLayer::gateParticles2Anim},
    {"impound_gate_particles3.swf/", &GameLayer::gateParticles3, &GameLayer::gateParticles3Anim},
    {"impound_gate_particles4.swf/", &GameLayer::gateParticles4, &GameLayer::gateParticles4Anim},
}};

// The picture is anchored at its bottom left, so its x is the yard's left edge; gateEdge counts on
// that.
void GameLayer::buildYard() {
    const Point corner = Point{0, -3} * layoutFactor;
    impound = add(make<Sprite>("impound.png"),
                  {.at = corner, .anchor = anchor::bottomLeft, .scale = gateScale, .z = 102, .tag = kYardTag});
}

void GameLayer::initAnimations() {
    impoundLightLoop = act::forever(numberedAnimation(kLight, 0, 14, kSecondsPerFrame));
    impoundLight = add(make<Sprite>(numberedName(kLight, 0)),
                       {.at = Point{200, 123} * layoutFactor, .scale = gateScale, .z = 103, .tag = kLightTag});
    impoundLight->run(impoundLightLoop);

    const Point foot{gateEdge(), 0};
    for (const GatePiece& piece : kGatePieces) {
        this->*piece.animation = numberedAnimation(piece.frames, 0, kLastGateFrame, kSecondsPerFrame);
        // These pieces share one place and scale, so that their pictures fit together as one gate.
        // The explosion is built in the same loop and is moved and enlarged afterwards.
        this->*piece.sprite = add(make<Sprite>(numberedName(piece.frames, 0)),
                                  {.at = foot + Point{97, 175} * layoutFactor, .scale = gateScale, .z = 105});
    }
    gateExplosion->setPosition(foot + Point{190, 303} * layoutFactor);
    gateExplosion->setScale(kExplosionScale);
}

// The right edge of the scaled yard picture: from x = 0, a picture 300 points wide ends at 300 *
// 1.8 = 540. The yard must still exist, since impound is dereferenced.
float GameLayer::gateEdge() const {
    return impound->position().x + impound->contentSize().width * gateScale;
}

// Runs in each frame while the game is starting. The flag lets the crash go off once, when the
// car's front gets there: with the gate at 540, that is when the car's middle reaches 380.
void GameLayer::playIntro(float cameraX) {
    followCar(cameraX);
    if (!gateImpactPlayed && car->getPositionA().x + kImpactReach >= gateEdge()) {
        gateImpactPlayed = true;
        playEffect("GateImpact_01");
        for (const GatePiece& piece : kGatePieces) (this->*piece.sprite)->run(this->*piece.animation);
    }
    // From here on moveWorld steers the camera and the distance counts.
    if (gateEdge() <= cameraX) isGameStarting = false;
}

void GameLayer::removeYardOnceBehind(float cameraX) {
    // With the edge at 540 the yard goes once the camera reaches 1020, well after playIntro has
    // ended the intro and stopped asking for the edge. gateBroken has to be tested first, because
    // gateEdge would read a null impound after the removal.
    if (gateBroken || gateEdge() + kOutOfSight > cameraX) return;
    // Each member is set to null as its sprite is removed, so no pointer to a removed sprite is
    // left behind.
    for (const GatePiece& piece : kGatePieces) remove(std::exchange(this->*piece.sprite, nullptr));
    remove(std::exchange(impound, nullptr));
    remove(std::exchange(impoundLight, nullptr));
    gateBroken = true;
}
