/*
 * The command line around the driver. It reads the options and the whole script before it launches
 * the game, then carries out the commands in order and stops at the first that fails. The exit
 * status is the verdict: 0 when the script holds or ends in `kill`, 1 for a failed check, 2 for a
 * bad script, bad options or another exception.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/base/Log.h"
#include "tests/drive/Driver.h"

namespace {

constexpr int kFailedCheck = 1;
constexpr int kBadScript = 2;

std::vector<Command> loadScript(const std::string& file) {
    if (file == "-") return readScript(std::cin);
    std::ifstream script(file);
    // Opening a directory can succeed on Linux, so the stream's state alone would not reveal one.
    if (!script || std::filesystem::is_directory(file)) throw BadScript("cannot read " + file);
    return readScript(script);
}

int report(const Command& command, const std::exception& fault, int status) {
    std::cerr << "line " << command.line << ": " << command.text << ": " << fault.what() << '\n';
    return status;
}

int play(const std::vector<Command>& script, TestHost::Options options) {
    // Declared before the host so that it is destroyed after it: the host can still use the folder
    // while it shuts down.
    std::optional<TemporaryFolder> freshSave;
    if (options.save.empty()) options.save = freshSave.emplace().path();

    TestHost host(options);
    host.launchGame();
    Driver driver(host, std::cout);
    // `_Exit` runs no destructors, so the host gets no orderly end in which to save. The fresh
    // folder would be left behind as well, so it is dropped by hand; with `--save` there is none
    // and the reset does nothing. Printed values are already out, since `print` flushes each line.
    driver.onKill = [&freshSave] {
        freshSave.reset();
        std::_Exit(EXIT_SUCCESS);
    };
    for (const Command& command : script) {
        // Other exceptions pass through to `main`, which reports them without a command.
        try {
            driver.execute(command);
        } catch (const FailedCheck& fault) {
            return report(command, fault, kFailedCheck);
        } catch (const BadScript& fault) {
            return report(command, fault, kBadScript);
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    TestHost::Options options;
    // The library fills a pair from one option, so `960x640` gives 960 and 640, each checked
    // against the range. The pair starts with the defaults, which therefore survive when the
    // option is not given.
    std::pair size{options.width, options.height};
    std::string script;
    bool verbose = false;

    CLI::App app("Plays Dreadhauler from a script, without a display or a sound device.");
    app.add_option("--save", options.save, "Folder of the saved settings (a fresh one)")->type_name("DIR");
    app.add_option("--data", options.data, "Folder of the data set")->type_name("DIR");
    app.add_option("--size", size, "Size of the frame in pixels (960x640)")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, 8192));
    app.add_option("--seed", options.seed, "Seed of all randomness");
    app.add_option("--now", options.now, "Calendar time at the start")->type_name("EPOCH");
    app.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only for `shot`");
    app.add_flag("--verbose", verbose, "Write the game's log");
    app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    std::tie(options.width, options.height) = size;
    engine::setVerboseLog(verbose);
    return play(loadScript(script), options);
} catch (const std::exception& fault) {
    std::cerr << "dreadhauler-drive: " << fault.what() << '\n';
    return kBadScript;
}
