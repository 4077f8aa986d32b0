/*
 * Checks the calls the game makes for the engine's looping sound. A MotorSpy takes the platform's
 * place before the run starts, writes each call down as a line of text and answers a start with a
 * fixed loop number. The game passes that number back in later calls, so the tests can count exact
 * lines and see when the sound starts, changes, pauses and resumes.
 */
#include <algorithm>

#include "Classes/core/SoundManager.h"
#include "platform/Calls.h"
#include "tests/play/RunTest.h"

namespace {

/// Stands in for the platform's side and keeps what the car asks of its engine's sound.
class MotorSpy : public platform::Side {
public:
    static constexpr int kLoop = 7;

    MotorSpy() { platform::installSide(this); }
    ~MotorSpy() override { platform::installSide(nullptr); }
    // A copy would uninstall the side when destroyed, while the first spy was still in use.
    MotorSpy(const MotorSpy&) = delete;
    MotorSpy& operator=(const MotorSpy&) = delete;

    std::optional<platform::Value> call(const platform::Method& method, platform::Arguments arguments) override {
        // Builds the method's name followed by its arguments, a space before each. Empty arguments
        // are left out, so pausing loop 7 reads "pauseMotorEffect 7".
        std::string line = method.name;
        for (const platform::Value& argument : arguments) {
            std::visit(
                [&line]<typename T>(const T& value) {
                    if constexpr (!std::is_same_v<T, std::monostate>) line += fmt::format(" {}", value);
                },
                argument);
        }
        calls.push_back(line);
        // The start is the one call whose answer matters here: the number returned turns up in the
        // later calls for the same loop.
        if (line.starts_with("playMotorEffect")) return platform::Value{kLoop};
        return platform::Value{};
    }

    // Matches whole lines, so a call with a different loop number or setting is not counted.
    int count(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    std::vector<std::string> calls;
};

using EngineSound = RunTest;

const std::string kStart = fmt::format("playMotorEffect {} true", SoundManager::getName("car_engine_loop"));
// Whole numbers are written without a decimal point, as fmt does by default, hence "0" here and
// "1" in the plain tune.
const std::string kNitroTune = fmt::format("setMotorEffectOptions {} 1.25 0 1.5", MotorSpy::kLoop);
const std::string kPlainTune = fmt::format("setMotorEffectOptions {} 1 0 1", MotorSpy::kLoop);
const std::string kPause = fmt::format("pauseMotorEffect {}", MotorSpy::kLoop);
const std::string kResume = fmt::format("resumeMotorEffect {}", MotorSpy::kLoop);

TEST_F(EngineSound, StartsTwoSecondsInAndRunsHighWhileAnyNitroIsLeft) {
    MotorSpy spy;
    startRun();
    host->wait(1.9);
    EXPECT_EQ(spy.count(kStart), 0);
    // 1.9 + 0.2 = 2.1 seconds, just past the two-second mark.
    host->wait(0.2);
    EXPECT_EQ(spy.count(kStart), 1);
    host->wait(0.1);
    EXPECT_EQ(spy.count(kNitroTune), 1);

    ASSERT_TRUE(host->until([] { return !isGameStarting; }, 5));
    // Clears what is left of the nitro from the start, so the plain tune has to be asked for.
    nosStarted = false;
    nosAmount = 0;
    host->wait(0.1);
    EXPECT_EQ(spy.count(kPlainTune), 1);
    // Nitro in the tank, though not burning.
    nosAmount = 10;
    host->wait(0.1);
    EXPECT_FALSE(nosStarted);
    EXPECT_EQ(spy.count(kNitroTune), 2);
    // Nothing changes during this second, so the tune must not be sent again. The calls follow
    // changes and not frames.
    host->wait(1);
    EXPECT_EQ(spy.count(kNitroTune), 2);
    EXPECT_EQ(spy.count(kStart), 1);
}

TEST_F(EngineSound, PausesWithTheRunAndForTheWreck) {
    MotorSpy spy;
    startOnTrack();
    host->tap(kPauseButton);
    EXPECT_EQ(spy.count(kPause), 1);
    press("play_nselected");
    host->wait(0.1);
    EXPECT_EQ(spy.count(kResume), 1);

    carDestroyContact = true;
    ASSERT_TRUE(untilRunEnds(1));
    // One pause for the menu and one for the wreck.
    EXPECT_EQ(spy.count(kPause), 2);
    host->wait(3.5);
    // Still the single resume from leaving the menu: the engine stays silent after a wreck.
    EXPECT_EQ(spy.count(kResume), 1);
}

}  // namespace
