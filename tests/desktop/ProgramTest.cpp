/*
 * Runs the built game as a child process and judges it by its exit status, its captured output and
 * the settings it leaves behind. Each run goes through a shell in the scratch folder with a
 * cleared environment, so the caller's variables cannot sway it. Every run overwrites `output` and
 * `errors`, so a test reads them before it starts the next one.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/storage/SettingsStore.h"
#include "tests/support/BareEngineTest.h"

using testing::HasSubstr;

namespace {

constexpr std::string_view kOffscreen = "SDL_VIDEODRIVER=offscreen";

/// Runs the real program, with no display or sound device and the scratch folder as its home.
class ProgramTest : public BareEngineTest {
protected:
    /// `prefix` holds variables, or a command that starts the program. Gives the exit status.
    int run(std::string_view prefix, std::string_view arguments) {
        // The GL driver leaks when it is unloaded.
        const std::string command = fmt::format(
            "cd '{0}' && env -i PATH=\"$PATH\" HOME='{0}' ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none "
            "timeout 100 env {1} '{2}' {3} >output 2>errors",
            folder.string(), prefix, (programFolder() / "dreadhauler").string(), arguments);
        // This is a wait status, not an exit code: the code can be taken out only after a normal
        // exit, and -1 stands for the rest. A program that hangs is ended by `timeout`, whose
        // status is then 124.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Accepts 1 or 2 only, so a hang or a crash does not pass for a refusal. Counting the line
    // ends holds the message to a single line.
    void expectRefusal(std::string_view prefix, std::string_view arguments, const char* reason) {
        SCOPED_TRACE(arguments);
        EXPECT_THAT(run(prefix, arguments), testing::AnyOf(1, 2));
        const std::string errors = readFile("errors");
        EXPECT_THAT(errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
};

TEST_F(ProgramTest, TheHelpNeedsNoDisplay) {
    EXPECT_EQ(run("", "--help"), 0);
    EXPECT_THAT(readFile("output"), testing::AllOf(HasSubstr("--size"), HasSubstr("Jump")));
}

TEST_F(ProgramTest, ABadOptionIsRefusedInOneLine) {
    expectRefusal("", "--speed 2", "--speed");
    // The first size leaves the option without a value, and the last has a width too large for 32
    // bits.
    for (const char* size : {"", "640", "640x", "0x0", "-640x480", "640x480x2", "99999999999x480"}) {
        expectRefusal("", fmt::format("--size {}", size), "--size");
    }
}

TEST_F(ProgramTest, WhatIsMissingIsNamedInOneLine) {
    // The cleared environment names no display. The next two runs choose a video driver themselves
    // and so get as far as the next thing they lack.
    expectRefusal("", "", "no display");
    expectRefusal("SDL_VIDEODRIVER=dummy", "", "OpenGL");
    expectRefusal(kOffscreen, "--data nowhere", "nowhere");
}

TEST_F(ProgramTest, ASecondCopyOnTheSameSaveRefusesToStart) {
    // The store has to stay open until the program has ended. XDG_DATA_HOME leads the program to
    // this same folder.
    const engine::SettingsStore firstCopy(folder / "share" / "dreadhauler");
    expectRefusal(fmt::format("{} XDG_DATA_HOME='{}/share'", kOffscreen, folder.string()), "", "already running");
}

TEST_F(ProgramTest, InARealWindowAClickReachesTheGameAndClosingQuitsCleanly) {
    // The script gets the program and its options as "$@" and starts it in the background. Its
    // last `wait` passes the program's own exit status on to `run`, and the trap ends the program
    // if the script stops early.
    writeFile("player.sh", R"sh(
        "$@" 2>log & game=$!
        trap 'kill $game 2>/dev/null' EXIT
        until grep -q 'music title' log; do sleep 0.2; done
        window=$(xdotool search --name Dreadhauler)
        # PLAY is in the bottom right corner of the picture, which stands between bars 60 pixels wide.
        until grep -q 'effect .*CLCIKA' log; do xdotool mousemove --window "$window" 490 305 click 1 sleep 0.5; done
        kill $game
        wait $game
    )sh");
    // A picture 480 wide in a window of 600 leaves 120 pixels, 60 on each side, so the click at
    // 490 lands at 430 in the picture.
    ASSERT_EQ(run("xvfb-run -a bash player.sh", "--size 600x320 --verbose"), 0)
        << readFile("errors") << readFile("log");
    EXPECT_THAT(readFile("log"), testing::AllOf(HasSubstr("NON HD MODE 480, 320"), HasSubstr("runs silent")));
    EXPECT_EQ(engine::SettingsStore(folder / ".local/share/dreadhauler").getInt("totalCoins"), 7000);
}

}  // namespace
