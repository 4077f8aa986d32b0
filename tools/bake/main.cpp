/*
 * Reads the command line, turns the manifest in the art folder into jobs and runs them. Faults of
 * single jobs come back in the outcome and are printed one by one, while anything thrown, such as
 * a fault in the manifest, ends the run in `main`. Either way the exit code tells of the failure.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "bake/Job.h"
#include "bake/Manifest.h"
#include "bake/Text.h"

namespace {

std::vector<bake::Job> allJobs(const bake::Options& options) {
    return bake::parseManifest(bake::readFile(options.art / "manifest.txt"));
}

/// Parses the command line and bakes; any fault it can't report itself escapes to `main`.
int runBake(int argc, char** argv) {
    bake::Options options;
    CLI::App app("Turns Dreadhauler's art sources into the game's data files.");
    app.add_option("--art", options.art, "Folder of the sources")->capture_default_str();
    app.add_option("--out", options.out, "Folder for the data files")->capture_default_str();
    app.add_option("--only", options.only, "Bake only these sheets or files");
    app.add_option("--contact", options.contact, "Also write a labelled contact sheet of each sheet to this folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help also arrive as a parse error; `exit` prints what is due and gives the
        // matching code.
        return app.exit(error);
    }
    // The fingerprint of the running program itself, so a changed build bakes everything again.
    options.toolVersion = bake::fingerprint(bake::readFile("/proc/self/exe"));
    const std::vector<bake::Job> jobs = allJobs(options);
    const bake::Outcome outcome = bake::runJobs(jobs, options);
    for (const std::string& fault : outcome.faults) fmt::print(stderr, "bake: error: {}\n", fault);
    if (!outcome.baked.empty()) fmt::print("bake: made {} of {}\n", outcome.baked.size(), jobs.size());
    return outcome.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runBake(argc, argv);
    } catch (const std::exception& error) {
        // `fputs` doesn't throw, so nothing can escape from this handler.
        std::fputs("bake: error: ", stderr);
        std::fputs(error.what(), stderr);
        std::fputs("\n", stderr);
    } catch (...) {
        std::fputs("bake: error: unknown fault\n", stderr);
    }
    return EXIT_FAILURE;
}
