/*
 * Spreads the indexes of a loop over the calling thread and as many extra threads as one
 * process-wide count of idle cores allows, so that nested calls share the same cores.
 */
#include "bake/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores{static_cast<int>(std::thread::hardware_concurrency()) - 1};

// Decrementing before testing keeps two threads from taking the same last core; a failed claim is
// put back.
bool claimCore() {
    if (idleCores-- > 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            // Each index has its own slot, so no lock is needed, and the remaining indexes still
            // run.
            errors[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        while (next + 1 < count && workers.size() < count && claimCore()) {
            workers.emplace_back([&] {
                while (runNext()) continue;
                ++idleCores;
            });
        }
    } while (runNext());

    ++idleCores;  // This thread's core is free while it waits.
    // Joins the workers, which must be done before `errors` is read.
    workers.clear();
    --idleCores;

    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace bake
