/*
 * Builds the actions from two recipes: a tween, which changes one property, and a sequence, which
 * also serves for repeating. start() makes a run that keeps the progress, and advance() passes one
 * Step down through nested runs. Each run takes the time it uses out of `step.seconds`, so several
 * short steps can follow one another within a single frame. Call-backs are tweens of no length,
 * which lets them stand anywhere in a sequence.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/action/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Changes one property over a time: `read` takes its value at the start, and `apply` is given that value and
/// the fraction of the time that has passed.
template <class Read, class Apply>
class Tween : public Action {
public:
    Tween(float seconds, Read reader, Apply applier)
        : duration(std::max(seconds, 0.0f)), read(std::move(reader)), apply(std::move(applier)) {}

    std::unique_ptr<Run> start() const override { return std::make_unique<TweenRun>(*this); }

private:
    struct TweenRun : Run {
        explicit TweenRun(const Tween& recipe) : tween(recipe) {}

        // A tween of 0.5 s that is given 0.6 s ends with 0.1 s left in the step; one that goes on
        // leaves 0. With a duration of zero it ends at once with a fraction of 1, so the division
        // is not reached.
        bool advance(Step& step) override {
            // Read here because start() is given no node. In a sequence this comes after the
            // earlier steps have made their changes, so a move sets out from where the last one
            // ended.
            if (!from) from = tween.read(step.node);
            elapsed += step.seconds;
            // The tolerance keeps rounding in the summed frame times from costing one more frame.
            // The time left over may then be slightly negative, hence the clamp below.
            const bool ended = elapsed + kTimeTolerance >= tween.duration;
            step.seconds = static_cast<float>(std::max(elapsed - tween.duration, 0.0));
            tween.apply(step.node, *from, ended ? 1.0f : static_cast<float>(elapsed / tween.duration));
            return ended;
        }

        // Only a reference, so the action must outlive its runs.
        const Tween& tween;
        std::optional<std::invoke_result_t<Read, Node&>> from;
        double elapsed = 0;
    };

    float duration;
    Read read;
    Apply apply;
};

template <class Read, class Apply>
ActionRef tween(float seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

/// Plays its steps in order, a number of times over or for ever. Time left over by one step goes to the next.
class Sequence : public Action {
public:
    // Without `times` the sequence goes on for ever; with zero it ends before any step starts.
    Sequence(std::vector<ActionRef> actions, std::optional<int> times) : steps(std::move(actions)), rounds(times) {}

    std::unique_ptr<Run> start() const override { return std::make_unique<SequenceRun>(*this); }

private:
    struct SequenceRun : Run {
        explicit SequenceRun(const Sequence& recipe) : sequence(recipe) {}

        bool advance(Step& step) override {
            while (!sequence.rounds || round < *sequence.rounds) {
                // Only a round that begins in this call can be judged by its time. One resumed
                // from an earlier frame may rightly finish without using any of this step.
                const bool wholeRound = index == 0 && !current;
                const float secondsBefore = step.seconds;
                if (!finishRound(step)) return false;
                if (sequence.rounds) {
                    ++round;
                } else if (wholeRound && step.seconds >= secondsBefore) {
                    return false;  // A round that takes no time would never let the frame end.
                }
            }
            return true;
        }

        bool finishRound(Step& step) {
            for (; index < sequence.steps.size(); ++index) {
                if (!current) current = sequence.steps[index]->start();
                // A call-back may have stopped the action during this very step, and then the next
                // one must not start.
                if (!current->advance(step) || step.stopped) return false;
                // The next step, or the same one in a later round, gets a fresh run. Repeating
                // rotateBy(1, 90) twice therefore turns the node by 180 degrees.
                current.reset();
            }
            index = 0;
            return true;
        }

        const Sequence& sequence;
        std::unique_ptr<Run> current;
        std::size_t index = 0;
        int round = 0;
    };

    std::vector<ActionRef> steps;
    std::optional<int> rounds;
};

/// Lands exactly on `to`.
float between(float from, float to, float fraction) {
    return std::lerp(from, to, fraction);
}

Point between(Point from, Point to, float fraction) {
    return {between(from.x, to.x, fraction), between(from.y, to.y, fraction)};
}

// Returns a number since a tween stores what it reads, and void cannot be stored.
constexpr auto readNothing = [](Node&) { return 0; };
constexpr auto readPosition = [](Node& node) { return node.position(); };
constexpr auto readRotation = [](Node& node) { return node.rotation(); };

// Opacity is cut to a whole number: halfway from 0 to 255 it is 127.
template <class Read>
ActionRef fade(float seconds, Read read, int to) {
    return tween(seconds, read, [to](Node& node, int from, float fraction) {
        node.setOpacity(static_cast<int>(between(static_cast<float>(from), static_cast<float>(to), fraction)));
    });
}

}  // namespace

ActionRef wait(float seconds) {
    return tween(seconds, readNothing, [](Node&, int, float) {});
}

ActionRef moveTo(float seconds, Point position) {
    return tween(seconds, readPosition, [position](Node& node, Point from, float fraction) {
        node.setPosition(between(from, position, fraction));
    });
}

ActionRef scaleTo(float seconds, float scale) {
    // Each axis sets out from its own scale, so a stretched node ends up even.
    const auto readScale = [](Node& node) { return Point{node.scaleX(), node.scaleY()}; };
    return tween(seconds, readScale, [scale](Node& node, Point from, float fraction) {
        node.setScaleX(between(from.x, scale, fraction));
        node.setScaleY(between(from.y, scale, fraction));
    });
}

ActionRef fadeTo(float seconds, int opacity) {
    const auto readOpacity = [](Node& node) { return node.opacity(); };
    return fade(seconds, readOpacity, opacity);
}

ActionRef fadeIn(float seconds) {
    const auto clear = [](Node&) { return 0; };
    return fade(seconds, clear, 255);
}

ActionRef fadeOut(float seconds) {
    const auto opaque = [](Node&) { return 255; };
    return fade(seconds, opaque, 0);
}

ActionRef rotateTo(float seconds, float degrees) {
    return tween(seconds, readRotation, [degrees](Node& node, float from, float fraction) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the
        // rotation passed on at the end is 370, not 10.
        node.setRotation(from + std::remainder(degrees - from, 360.0f) * fraction);
    });
}

ActionRef rotateBy(float seconds, float degrees) {
    return tween(seconds, readRotation,
                 [degrees](Node& node, float from, float fraction) { node.setRotation(from + degrees * fraction); });
}

ActionRef progressTo(float seconds, float percentage) {
    // Throws std::bad_cast on the first advance if the node is no ProgressBar, which is what
    // allows the unchecked cast below.
    const auto readPercentage = [](Node& node) { return dynamic_cast<ProgressBar&>(node).percentage(); };
    return tween(seconds, readPercentage, [percentage](Node& node, float from, float fraction) {
        static_cast<ProgressBar&>(node).setPercentage(between(from, percentage, fraction));
    });
}

ActionRef animate(Frames frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    const auto readSprite = [](Node& node) { return &dynamic_cast<Sprite&>(node); };
    return tween(count * secondsPerFrame, readSprite,
                 [frames = std::move(frames), count](Node&, Sprite* sprite, float fraction) {
                     // With no frames, `frames.size() - 1` would wrap round to a huge index.
                     if (frames.empty()) return;
                     // Of four frames, a fraction of 0.5 picks index 2. The final fraction of 1
                     // would give 4, so it is held to 3.
                     sprite->setFrame(frames[std::min(static_cast<std::size_t>(fraction * count), frames.size() - 1)]);
                 });
}

ActionRef call(std::function<void()> callBack) {
    return callWithNode([callBack = std::move(callBack)](Node*) { callBack(); });
}

ActionRef callWithNode(std::function<void(Node*)> callBack) {
    // Having no length, the tween applies exactly once and leaves the step's time whole for
    // whatever follows.
    return tween(0, readNothing, [callBack = std::move(callBack)](Node& node, int, float) { callBack(&node); });
}

ActionRef sequence(std::vector<ActionRef> steps) {
    return make<Sequence>(std::move(steps), 1);
}

ActionRef repeat(ActionRef action, int times) {
    return make<Sequence>(std::vector{std::move(action)}, times);
}

ActionRef forever(ActionRef action) {
    return make<Sequence>(std::vector{std::move(action)}, std::nullopt);
}

}  // namespace engine::act
