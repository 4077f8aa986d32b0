#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Frame.h"

namespace engine {

class Node;

/// A recipe for changing a node over time. It holds no progress of its own, so one action may be kept and run
/// again, or by many nodes at once; each run starts afresh from where its node then stands.
class Action : public Object {
public:
    /// One node's way through an action.
    class Run {
    public:
        struct Step {
            Node& node;
            float seconds;        ///< time still to be spent; a run that ends leaves what it did not need
            const bool& stopped;  ///< a call-back has stopped the action
        };

        virtual ~Run() = default;
        /// True once the run has ended.
        virtual bool advance(Step& step) = 0;
    };

    virtual std::unique_ptr<Run> start() const = 0;
};

using ActionRef = Ref<Action>;

/// The actions. Every change is linear in time.
namespace act {

ActionRef wait(float seconds);
ActionRef moveTo(float seconds, Point position);
ActionRef scaleTo(float seconds, float scale);
ActionRef fadeTo(float seconds, int opacity);
/// From fully clear to fully opaque, whatever the node's opacity was.
ActionRef fadeIn(float seconds);
/// From fully opaque to fully clear, whatever the node's opacity was.
ActionRef fadeOut(float seconds);
/// By the shorter way round.
ActionRef rotateTo(float seconds, float degrees);
ActionRef rotateBy(float seconds, float degrees);
/// For a ProgressBar.
ActionRef progressTo(float seconds, float percentage);
/// For a Sprite, which is left on the last frame.
ActionRef animate(Frames frames, float secondsPerFrame);

ActionRef call(std::function<void()> callBack);
/// The call-back is given the node that runs the action.
ActionRef callWithNode(std::function<void(Node*)> callBack);

ActionRef sequence(std::vector<ActionRef> steps);
ActionRef repeat(ActionRef action, int times);
ActionRef forever(ActionRef action);

}  // namespace act
}  // namespace engine
