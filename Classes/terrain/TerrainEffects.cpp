// What is seen and heard when the car hits something, and the rewards that float beside it.

#include <algorithm>
#include <cmath>

#include "Classes/core/Helpers.h"
#include "Classes/core/ObjectTag.h"
#include "Classes/core/OffsetNodes.h"
#include "Classes/core/RunState.h"
#include "Classes/core/SoundManager.h"
#include "Classes/terrain/Terrain.h"
#include "engine/base/Log.h"

using namespace engine;

/// How a floating coin and its amount first appear.
struct Terrain::RewardStyle {
    // Lasts until picukpObjects() next runs, which works out x from the car instead.
    float labelX;
    // Also a first value: picukpObjects() replaces the label's scale without looking at this one.
    float labelScale;
    float seconds;  ///< until the label goes and the coin bursts
    int iconTag = ObjectTag::rewardIcon;
    int labelTag = ObjectTag::rewardLabel;
};

namespace {

struct Voice {
    int kindCode;
    std::string_view effects;  ///< the prefix of their names, which count from 1
    int count;
};

// A zombie whose kind code is not listed here stays silent, because playZombieSound() finds no
// entry for it.
constexpr std::array kVoices{
    Voice{300, "zombie-2-granny_", 4},
    Voice{301, "zombie-1-guy1_", 3},
    Voice{305, "zombie-6-bigguy_", 3},
    Voice{306, "zombie-7-guy2_", 3},
};
constexpr float kSecondsBetweenVoices = 2;

constexpr std::array kFlipNotes{"NOTE_A", "NOTE_B", "NOTE_C", "NOTE_D", "NOTE_E"};
constexpr int kCoinsPerFlip = 10;
constexpr int kCoinsPerZombie = 5;
constexpr int kCoinsPerStompedZombie = 10;
/// A zombie is stomped by a car that falls at least this fast, in metres per second.
constexpr float kStompVelocity = -2;

constexpr int kSplats = 5;
constexpr int kBlastZ = 40;
constexpr float kBlastScale = 1.8f;
constexpr int kZapZ = 1000;

constexpr float kRewardIconScale = 0.8f;
constexpr float kRewardBehindCar = 16;
constexpr float kRewardLabelShift = 32;
/// A reward rises this much further each frame than in the one before.
constexpr float kRewardRise = 0.2f;

}  // namespace

void Terrain::initAnimations() {
    int built = 0;
    // Hands the animation through unchanged and logs a running count of those built so far.
    const auto counted = [&built](ActionRef animation) {
        logLine("{}", ++built);
        return animation;
    };

    for (std::size_t kind = 0; kind < kZombieKinds.size(); ++kind) {
        // The slot is the index into kZombieKinds. spawnZombies() uses the same index to pick a
        // zombie's animation, so this method has to run before it.
        animations[kind] = counted(act::forever(numberedAnimation(kZombieKinds[kind].frames, 1, 20, 0.1f, ".png")));
    }
    animations[carWreck] = counted(numberedAnimation("FX_CarWreck3.swf/", 3, 23, 0.05f));
    animations[carExplosion] = counted(numberedAnimation("FX_Car_Explosion.swf/", 2, 22, 0.085f));
    // Loops without end, so it must not be passed to playOnce() or stand before other steps in a
    // sequence, as they would never be reached. showReward() runs it beside its sequence.
    animations[coinSpin] = counted(act::forever(numberedAnimation("Coin_Spin.swf/", 0, 10, 0.075f)));
    animations[coinSparkle] = counted(numberedAnimation("Coin_Collect.swf/", 0, 13, 0.02f));
    animations[roadBlockBurst] = counted(numberedAnimation("FX_RoadBlock1/", 1, 22, 0.04f));
    animations[lightningBolt] = numberedAnimation("FX_Lightning.swf/", 0, 4, 0.016f);
    animations[electrocution] = counted(numberedAnimation("FX_ZombieElectrocuted.swf/", 0, 24, 0.016f));
}

void Terrain::playZombieSound(const Zombie& zombie) {
    const auto voice = std::ranges::find(kVoices, zombie.getKindCode(), &Voice::kindCode);
    if (isI9100 || voice == kVoices.end()) return;

    const int number = randomBelow(voice->count) + 1;
    // A zombie that turns up while the flag is set gets no voice, and its sound is not queued. The
    // flag stays set for kSecondsBetweenVoices, until soundIsOver() is called.
    if (zombieVoiceBusy) return;
    playEffect(fmt::format("{}{}", voice->effects, number));
    zombieVoiceBusy = true;
    scheduleOnce(&Terrain::soundIsOver, kSecondsBetweenVoices);
}

void Terrain::backFlip(Point car) {
    // Raised before use, so the first flip counts as 1 in the note, the coins and the label.
    ++flips;
    // Each flip takes the next note until the fifth, and later ones repeat the last: flips = 7 is
    // held at 5 and gives index 4. The subtraction needs flips to be at least 1, as the line above
    // provides.
    playEffect(kFlipNotes[std::min<std::size_t>(flips, kFlipNotes.size()) - 1]);
    // The pay grows with the count: the first flip brings 10, the second 20 and the third 30,
    // which makes 60 for the three.
    currentCoins += kCoinsPerFlip * flips;
    ++currentSpin;
    showReward({.labelX = 0,
                .labelScale = 1.2f,
                .seconds = 0.3f,
                .iconTag = ObjectTag::flipIcon,
                .labelTag = ObjectTag::flipLabel},
               kCoinsPerFlip * flips, car.y);
}

void Terrain::zapperAnimation(Point from, Point to) {
    const Point reach = to - from;
    Sprite* bolt = add(make<Sprite>("FX_Lightning.swf/0000"), {.at = from, .anchor = anchor::left, .z = kZapZ});
    // With x given first, atan2 measures from straight up, and taking off 90 makes it fit a
    // picture that points right. A target straight to the right gives 0, and one straight above
    // gives -90.
    bolt->setRotation(std::atan2(reach.x, reach.y) * kDegreesPerRadian - 90);
    // Stretches the bolt from its left anchor until it spans the gap: a reach of 300 with a
    // picture 150 wide gives 2. The lower limit of 1 avoids dividing by a width of zero.
    bolt->setScaleX(reach.length() / std::max(bolt->contentSize().width, 1.f));
    // Ends in zappFinished() rather than explodeFinished(), because the bolt is also listed in
    // lightnings and the entry must go with it.
    bolt->run(
        act::sequence({animations[lightningBolt], act::callWithNode([this](Node* done) { zappFinished(done); })}));
    lightnings.emplace_back(bolt);

    playOnce(*this, "FX_ZombieElectrocuted.swf/0000", animations[electrocution],
             {.at = to, .anchor = anchor::left, .z = kZapZ});
    playEffect("zap_electric");
    // Only shows the amount. Unlike backFlip(), this method does not add to currentCoins, and
    // neither does zombieExplode().
    showReward({.labelX = -10, .labelScale = 0.6f, .seconds = 0.3f}, kCoinsPerZombie, from.y);
}

void Terrain::zombieExplode(Point at) {
    const std::string splat = fmt::format("Splat_0{}", randomBelow(kSplats) + 1);
    playOnce(*batchIngame, numberedName(splat, 1, ".png"), numberedAnimation(splat, 1, 9, 0.05f, ".png"),
             {.at = at + Point{45, 0}, .scale = 4.f, .z = kBlastZ});
    logLine("squash");
    playEffect(fmt::format("squash_0{}", randomBelow(isI9100 ? 2 : 4) + 1));

    logLine("coin spin");
    // Falling speeds are negative, so a faster fall is a smaller number: in the air, -3 counts as
    // a stomp and shows 10 coins, while -1 shows 5. A car on the ground never stomps.
    const bool stomped = !isGrounded && carVelocityY <= kStompVelocity;
    showReward({.labelX = -10, .labelScale = 0.55f, .seconds = 0.5f},
               stomped ? kCoinsPerStompedZombie : kCoinsPerZombie, at.y + 10);
}

void Terrain::dynamiteBoomMethod(Point at) {
    logLine("dynamiteBoomMethod");
    playOnce(*batchIngame, "FX_Car_Explosion.swf/0000", animations[carExplosion],
             {.at = at + Point{0, 50}, .scale = kBlastScale, .z = kBlastZ});
}

void Terrain::carExplodeMethod(Point at) {
    playOnce(*batchIngame, "FX_CarWreck3.swf/0003", animations[carWreck],
             {.at = at, .scale = kBlastScale, .z = kBlastZ});
}

void Terrain::destroyRoadBlock(Point at, int tag) {
    logLine("destroyRoadBlock");
    if (tag != ObjectTag::roadBlock) return;
    playOnce(*batchIngame2, "FX_RoadBlock1/0000", animations[roadBlockBurst], {.at = at, .scale = 1.6f});
}

/// Adds a sprite that goes again when its animation ends.
void Terrain::playOnce(Node& parent, std::string_view frame, const ActionRef& animation, const Placement& placement) {
    // The animation must come to an end, because the sprite is removed by the step after it. With
    // a looping one the sprite would stay in its parent for good.
    parent.add(make<Sprite>(frame), placement)->run(act::sequence({animation, act::callWithNode(explodeFinished)}));
}

void Terrain::showReward(const RewardStyle& style, int amount, float height) {
    // The rewards are children of this layer and shrink or grow with its parent, so their scales
    // are divided by the parent's scale to cancel that out.
    const float zoom = parent()->scale();
    const ActionRef finish = act::callWithNode([this](Node* reward) { moveFinished(reward); });

    Node* icon = add(make<SpriteWithOffset>("Coin_Spin.swf/0000"),
                     {.at = Point{0, height}, .scale = kRewardIconScale / zoom, .z = 101, .tag = style.iconTag});
    icon->run(animations[coinSpin]);
    // Runs alongside the spin. The icon waits as long as the label, then sounds, sparkles and
    // removes itself, so it outlasts the label by the length of the sparkle.
    icon->run(act::sequence(
        {act::wait(style.seconds), act::call([this] { playCoinCollectSound(); }), animations[coinSparkle], finish}));
    rewards.emplace_back(icon);

    Node* amountLabel = add(make<BitmapLabelWithOffset>(fmt::format("x{}", amount), font::gold),
                            {.at = Point{style.labelX, height},
                             .scale = contentScale() * style.labelScale / zoom,
                             .z = 100,
                             .tag = style.labelTag});
    amountLabel->run(act::sequence({act::wait(style.seconds), finish}));
    rewards.emplace_back(amountLabel);
}

/// Undoes the layer's zoom, so that a reward keeps its size on screen.
void Terrain::picukpObjects(Point car) {
    const float zoom = parent()->scale();
    for (Node* reward : rewards) {
        // Tells the flip label from the rest: its offset is set to the same value each time, while
        // the others, the flip icon included, add to theirs on each call.
        const bool risesSteadily = reward->tag() == ObjectTag::flipLabel;
        const bool isLabel = risesSteadily || reward->tag() == ObjectTag::rewardLabel;
        const float shift = isLabel ? kRewardLabelShift / zoom : 0;
        // Takes x from the car and keeps the node's own y, so rewards follow the car along the
        // road but not up and down. At zoom 0.5 the icon sits 8 behind the car and a label 56
        // ahead of it.
        reward->setPosition({car.x - kRewardBehindCar * zoom + shift, reward->position().y});
        reward->setScale((isLabel ? vertexScale : kRewardIconScale) / zoom);

        // A cast to a reference throws when it fails, so whatever is put into rewards has to be a
        // PickupOffset, as the two node types made in showReward() must be.
        auto& rising = dynamic_cast<PickupOffset&>(*reward);
        rising.setOffsetForPickup((risesSteadily ? 0 : rising.getOffsetForPickup()) + kRewardRise);
    }
}

void Terrain::zappFinished(Node* bolt) {
    bolt->removeFromParent();
    std::erase_if(lightnings, [bolt](const Sprite* flying) { return flying == bolt; });
}

void Terrain::explodeFinished(Node* effect) {
    effect->removeFromParent();
}

void Terrain::moveFinished(Node* reward) {
    reward->removeFromParent();
    // Drops the entry along with the node, so that picukpObjects() does not go on moving a reward
    // that has left the screen.
    std::erase_if(rewards, [reward](const Node* floating) { return floating == reward; });
}
