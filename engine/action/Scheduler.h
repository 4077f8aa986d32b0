#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Frame times are rounded; without this slack, six sixtieths of a second could fall short of a tenth.
inline constexpr double kTimeTolerance = 1e-5;

/// An action under way. Its node and the scheduler share it; once it is stopped, `node` may be gone.
struct RunningAction {
    Node* node = nullptr;
    ActionRef action;
    std::unique_ptr<Action::Run> run;
    int tag = Node::kNoTag;
    bool stopped = false;
};

/// Shared in the same way as a RunningAction.
struct Timer {
    Node* node = nullptr;
    TimerMethod method;
    float interval = 0;
    bool repeats = true;
    double elapsed = 0;
    bool stopped = false;
};

/// Advances all actions and then all timers, each in the order started. One started in a frame begins in the next.
class Scheduler {
public:
    void add(std::shared_ptr<RunningAction> action) { actions.push_back(std::move(action)); }
    void add(std::shared_ptr<Timer> timer) { timers.push_back(std::move(timer)); }
    void update(float seconds);

private:
    static void advance(RunningAction& action, float seconds);
    static void advance(Timer& timer, float seconds);

    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<std::shared_ptr<Timer>> timers;
};

Scheduler& scheduler();

}  // namespace engine
