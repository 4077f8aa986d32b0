// The nitro's flames and the engine's sound.

#include "Classes/core/Art.h"
#include "Classes/core/Helpers.h"
#include "Classes/core/MotorEffectAudio.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/play/Car.h"

using namespace engine;

namespace {

constexpr std::string_view kFireball = "FX_Car_Nitro_Fireball/";
constexpr std::string_view kGroundFlame = "FX_Car_Nitro_GroundFlame/";
constexpr float kIgnitionFlare = 1.8f;
constexpr float kFlashDip = 0.1f;
constexpr float kGroundFlameInterval = 0.05f;
constexpr float kGroundFlameDrop = 40;  // points below the wheel's hub

constexpr int kFramesPerTuning = 3;

ActionRef flare(float peak, float rest) {
    return act::sequence({act::scaleTo(0.1f, peak), act::scaleTo(0.2f, rest)});
}

}  // namespace

void Car::createFlames() {
    nitroFlameAction = act::forever(numberedAnimation(kFireball, 0, 6, 0.02f));
    // Anchored by its right edge to the exhaust, so it grows towards the rear. It starts at scale
    // 0 with no action, which updateExhaustFlame() reads as unlit.
    nitroFlameSprite = bodySprite->add(make<Sprite>(numberedName(kFireball, 0)),
                                       {.at = exhaustPoint, .anchor = anchor::right, .scale = 0, .z = -1});
    groundFlameAnimate = numberedAnimation(kGroundFlame, 0, 16, 0.03f);
}

void Car::updateExhaustFlame() {
    // Any running action counts as lit. The looping animation keeps this true between flares.
    const bool lit = nitroFlameSprite->isRunningAction();
    const float size = nitroFlameScale * flameScaleFactor;
    if (nosStarted && !lit) {
        nitroFlameSprite->run(flare(size * kIgnitionFlare, size));
        nitroFlameSprite->run(nitroFlameAction);
    } else if (nitroFlash && lit) {
        // A boost chained onto a burning one makes the flame dip to a tenth and swell back. The
        // flag is then cleared, so that the flash does not restart in every frame.
        nitroFlameSprite->run(flare(nitroFlameScale * kFlashDip, size));
        nitroFlash = false;
    } else if (nosAmount <= 0 && lit) {
        nitroFlameSprite->run(act::sequence({act::scaleTo(0.1f, 0), act::call([this] { stopNitroAnimation(); })}));
    }
}

// The wheel's own action serves as the timer: while one runs, no second is started. Another action
// on the wheel would be stopped here too, or would keep the flames from starting.
void Car::updateGroundFlames(Sprite& wheel, bool onGround, void (Car::*emit)()) {
    if (!nosStarted || !onGround) {
        wheel.stopAllActions();
    } else if (nitroSaving == kStrongNitroSaving && !wheel.isRunningAction()) {
        const ActionRef emitOne = act::call([this, emit] { (this->*emit)(); });
        // The wait comes first, so the first flame appears 0.05 seconds after the loop starts,
        // then about 20 a second.
        wheel.run(act::forever(act::sequence({act::wait(kGroundFlameInterval), emitOne})));
    }
}

void Car::emitFire(const Sprite& wheel) {
    const Point foot = wheel.position() - Point{0, kGroundFlameDrop * scaleFactor};
    // The flame goes into a batch beside the car, not onto the wheel, so it does not move along
    // with it.
    Node* batch = parent()->childWithTag(ObjectTag::flameBatch);
    Sprite* flame = batch->add(make<Sprite>(numberedName(kGroundFlame, 0)),
                               {.at = foot, .anchor = anchor::bottomRight, .scale = randomBelow(150) / 50.0f});
    flame->run(groundFlameAnimate);
    flame->run(act::sequence({act::scaleTo(0.2f, 0), act::callWithNode(removeDust)}));
}

void Car::updateEngineSound() {
    // The first call starts the motor even during a pause, and the test below pauses it at once;
    // that way engineSoundId is set from then on.
    if (!engineSoundStarted) {
        playEngineSound();
        engineSoundStarted = true;
    }
    if (gameEnd || isPaused) {
        stopEngineSound();
    } else {
        playEngineSound();
    }
}

/// The engine runs high for as long as there is nitro in the tank, burning or not.
void Car::tuneEngineSound() {
    if (++soundFrameCount < kFramesPerTuning) return;
    soundFrameCount = 0;
    const EngineSound mode = nosAmount > 0 ? EngineSound::nitro : EngineSound::normal;
    if (mode == engineSoundMode) return;
    engineSoundMode = mode;
    if (mode == EngineSound::nitro) {
        setEngineSoundOptions(1.25f, 0, 1.5f);
    } else {
        setEngineSoundOptions(1, 0, 1);
    }
}

void Car::playEngineSound() {
    if (engineSoundPlaying) return;
    engineSoundPlaying = true;
    // Here -1 means that the motor has not been started yet. Later calls resume the same sound,
    // since stopEngineSound() only pauses it.
    if (engineSoundId == -1) {
        engineSoundId = MotorEffectAudio::playMotorEffect(SoundManager::getName(RunEffectSet::kMotor), true);
    } else {
        MotorEffectAudio::resumeMotorEffect(engineSoundId);
    }
}

void Car::stopEngineSound() {
    if (!engineSoundPlaying) return;
    engineSoundPlaying = false;
    MotorEffectAudio::pauseMotorEffect(engineSoundId);
}

void Car::setEngineSoundOptions(float pitch, float pan, float gain) {
    MotorEffectAudio::setMotorEffectOptions(engineSoundId, pitch, pan, gain);
}
