#include <fmt/core.h>
#include <malloc.h>

#include <cstdio>
#include <stdexcept>

#include "desktop/DesktopHost.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadOption = 2;
constexpr int kLargeAllocation = 128 * 1024;

}  // namespace

int main(int argc, char** argv) {
    // Left to itself, the C library learns to keep freed pictures and sounds instead of giving them back.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
    try {
        const std::optional<Options> options = parseOptions(argc, argv);
        if (!options) return 0;
        engine::setVerboseLog(options->verbose);
        DesktopHost(*options).run();
        return 0;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "dreadhauler: {} (see --help)\n", error.what());
        return kBadOption;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "dreadhauler: {}\n", error.what());
        return kCannotStart;
    }
}
