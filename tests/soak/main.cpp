/*
 * Runs soak trials from the command line. main turns the chosen subcommand and the range of seeds
 * into a list of trials, and survives plays them one after another, each in a sitting of its own.
 * A trial passes when no SoakFailure comes out of it and the count of live engine objects returns
 * to where it was. The screens seen are added up in a shared Coverage table, which the random
 * subcommand prints and can be made to insist on.
 */
#include <fmt/core.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "Classes/core/UVAnimation.h"
#include "Classes/play/CarCatalogue.h"
#include "engine/base/Log.h"
#include "tests/soak/Trials.h"
#include "tests/support/Inspect.h"

namespace {

// Exit codes: a trial that failed gives 1; an exception that reaches main, such as a bad argument,
// gives 2.
constexpr int kFault = 1;
constexpr int kBadUse = 2;

/// One sitting, and the arguments that play it alone.
struct Trial {
    unsigned seed;
    std::string arguments;
    std::function<void(Sitting&)> play;
};

/// In how many sittings each screen or event came up.
using Coverage = std::map<std::string, int, std::less<>>;

/// The checker keeps its picture and shader for the life of the process, which must not count as a leak.
void createTheChecker() {
    const Sitting sitting(1);
    UVAnimation::instance();
}

bool survives(const Trial& trial, const std::string& faultPicture, Coverage& coverage) {
    // Written first, since a sanitizer or an assertion ends the process without a word from us.
    const std::string replay = fmt::format("dreadhauler-soak {} --seed {}", trial.arguments, trial.seed);
    fmt::print("{}\n", replay);
    const auto report = [&](std::string_view fault) {
        fmt::print("FAULT with seed {}: {}\nTo replay it: {} --verbose --shot fault.png\n", trial.seed, fault, replay);
        return false;
    };

    const int objectsBefore = engine::Object::liveCount();
    {
        // Lives in a block of its own, so that it is gone before the objects are counted again.
        Sitting sitting(trial.seed);
        try {
            trial.play(sitting);
        } catch (const SoakFailure& fault) {
            if (!faultPicture.empty()) sitting.host.screenshot().savePng(faultPicture);
            return report(fmt::format("in frame {}, {}", sitting.frames(), fault.what()));
        }
        // A sitting with a fault has returned by now and adds nothing to the coverage.
        for (const std::string& name : sitting.watchdog.visited()) ++coverage[name];
    }
    const int leaked = engine::Object::liveCount() - objectsBefore;
    return leaked == 0 || report(fmt::format("{} objects outlive the game", leaked));
}

/// True when nothing was left out.
bool reportCoverage(Coverage coverage) {
    // emplace leaves an existing count alone and gives a name that did not come up a 0, which the
    // last line looks for.
    for (const std::string_view name : allScreenNames()) coverage.emplace(name, 0);
    for (const char* event : {"revive", "market"}) coverage.emplace(event, 0);
    fmt::print("Sittings that reached each screen:\n");
    for (const auto& [name, sittings] : coverage) fmt::print("{:5} {}\n", sittings, name);
    return std::ranges::none_of(coverage, [](const auto& entry) { return entry.second == 0; });
}

}  // namespace

int main(int argc, char** argv) try {
    unsigned firstSeed = 1;
    unsigned seeds = 1;
    std::string faultPicture;
    bool verbose = false;
    std::vector<std::string> carKeys;
    int frames = 10'000;
    bool everyScreen = false;
    int runs = 50;
    // Serves as the default, all cars, and as the list that --car is checked against, so it must
    // be filled before the option is made.
    for (const CarTuning& car : carCatalogue()) carKeys.push_back(car.key);

    CLI::App app("Plays Dreadhauler at length, looking for crashes, leaks and dead ends.");
    // fallthrough lets the common options follow the subcommand, as in the replay line, where
    // --seed comes last.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", firstSeed, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds to play, each in a sitting of its own");
    app.add_option("--shot", faultPicture, "Draw the frame of a fault to a PNG")->type_name("FILE");
    app.add_flag("--verbose", verbose, "Write the game's log and the player's moves");
    CLI::App* cars = app.add_subcommand("cars", "Every run of every car ends");
    cars->add_option("--car", carKeys, "Only this car")->check(CLI::IsMember(carKeys));
    CLI::App* random = app.add_subcommand("random", "No input breaks the game");
    random->add_option("--frames", frames, "Frames of random input for each seed");
    random->add_flag("--every-screen", everyScreen, "Fail unless every screen is reached");
    CLI::App* repeat = app.add_subcommand("repeat", "Nothing piles up from run to run");
    repeat->add_option("--runs", runs, "Runs for each seed");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    engine::setVerboseLog(verbose);
    // Line by line, so that the replay line is out even when the process dies; a pipe would
    // otherwise get it in blocks.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::vector<Trial> trials;
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        if (*random)
            trials.push_back(
                {seed, fmt::format("random --frames {}", frames), [=](Sitting& s) { playAtRandom(s, frames); }});
        if (*repeat)
            trials.push_back({seed, fmt::format("repeat --runs {}", runs), [=](Sitting& s) { repeatRuns(s, runs); }});
        if (!*cars) continue;
        for (const std::string& key : carKeys)
            trials.push_back({seed, "cars --car " + key, [=](Sitting& s) { driveCar(s, key); }});
    }

    createTheChecker();
    Coverage coverage;
    bool sound = true;
    // &= rather than &&, so that the remaining trials are played after a fault.
    for (const Trial& trial : trials) sound &= survives(trial, faultPicture, coverage);
    // reportCoverage stands before everyScreen so that the table is printed without the flag too.
    if (*random && !reportCoverage(coverage) && everyScreen) {
        fmt::print("FAULT: the random player left a screen out\n");
        sound = false;
    }
    return sound ? EXIT_SUCCESS : kFault;
} catch (const std::exception& fault) {
    fmt::print(stderr, "dreadhauler-soak: {}\n", fault.what());
    return kBadUse;
}
