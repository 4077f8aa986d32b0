/*
 * Spends each frame's time on the running actions first and then on the timers. Jobs are only
 * marked as stopped while the lists are being walked, and are swept out of them at the end of
 * update().
 */
#include "engine/action/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

template <class Job>
bool isDue(const Job& job) {
    // A job whose node is inactive stays in the list and gathers no time.
    return !job.stopped && job.node->isActive();
}

template <class Job>
void dropStopped(std::vector<std::shared_ptr<Job>>& jobs) {
    std::erase_if(jobs, [](const auto& job) { return job->stopped; });
}

}  // namespace

void Scheduler::update(float seconds) {
    // By index, because call-backs append to both lists.
    const std::size_t actionCount = actions.size();
    // Counted before any action runs, so a timer that an action's call-back adds waits for the
    // next update.
    const std::size_t timerCount = timers.size();
    for (std::size_t i = 0; i < actionCount; ++i) {
        if (isDue(*actions[i])) advance(*actions[i], seconds);
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (isDue(*timers[i])) advance(*timers[i], seconds);
    }
    dropStopped(actions);
    dropStopped(timers);
}

void Scheduler::advance(RunningAction& action, float seconds) {
    const CallScope scope(action.node);
    Action::Run::Step step{*action.node, seconds, action.stopped};
    if (!action.run->advance(step)) return;
    action.stopped = true;
    // The node lets go of the job now; the scheduler's list still holds it, so `action` stays
    // valid until the sweep.
    dropStopped(action.node->actions);
}

void Scheduler::advance(Timer& timer, float seconds) {
    timer.elapsed += seconds;
    if (timer.elapsed + kTimeTolerance < timer.interval) return;
    // Time beyond the interval is handed to the method, not carried over: at an interval of 1 s,
    // 1.2 s gives one call with 1.2.
    const auto elapsed = static_cast<float>(std::exchange(timer.elapsed, 0));

    Node& node = *timer.node;
    const CallScope scope(&node);
    // Stopped before the call, since stopping afterwards would also end a timer that the method
    // had just set for itself.
    if (!timer.repeats) node.stopTimer(timer.method);
    if (const auto* withSeconds = std::get_if<0>(&timer.method)) {
        (node.**withSeconds)(elapsed);
    } else {
        (node.*std::get<1>(timer.method))();
    }
}

}  // namespace engine
