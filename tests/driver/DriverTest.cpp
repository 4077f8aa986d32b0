// The driver as a program: every scenario rests on its verdicts.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "tests/support/BareEngineTest.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

// Plays scripts through the driver as a child process and reads back its status, output and
// errors. Each run overwrites those two files, so they have to be read before the next one.
class DriverTest : public BareEngineTest {
protected:
    /// Runs the driver in the scratch folder and gives the exit status.
    int run(std::string_view arguments) {
        // Changing the folder first puts relative names from scripts and options, such as
        // `run.png` and `save`, in the scratch folder.
        const std::string command = fmt::format("cd '{}' && '{}' --size 480x320 {} >output 2>errors", folder.string(),
                                                (programFolder() / "dreadhauler-drive").string(), arguments);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Plays the script from standard input.
    int drive(std::string_view script, std::string_view options = "") {
        // Going through a file keeps the quotes and # signs of a script away from the shell.
        writeFile("script", script);
        return run(fmt::format("{} - <script", options));
    }
};

TEST_F(DriverTest, AScriptThatHoldsExitsWithZero) {
    // Covers a comment after a quoted word, a search text with a blank in it, and 9 matching 9.0
    // because both are numbers.
    constexpr std::string_view kScript = R"(# a comment
        set stored.name "two words"  # another
        expect stored.name has "o w"
        set carLife 9
        expect carLife < 10
        expect carLife == 9.0
        until screen == MainMenu
        print stored.totalCoins
        print stored.nothing
        expect missing == 0
    )";
    EXPECT_EQ(drive(kScript), 0) << readFile("errors");
    // A setting that was never stored prints nothing after the equals sign.
    EXPECT_EQ(readFile("output"), "stored.totalCoins=7000\nstored.nothing=\n");
    EXPECT_EQ(readFile("errors"), "") << "the game's log is quiet unless asked for";
}

TEST_F(DriverTest, AFailedCheckExitsWithOneAndTellsTheLineAndTheValueFound) {
    // The empty output shows that the script stops at the failed check and `print` is not reached.
    EXPECT_EQ(drive("\n# lines count from 1\nexpect stored.totalCoins > 7000\nprint screen"), 1);
    EXPECT_THAT(readFile("errors"), AllOf(HasSubstr("line 3:"), HasSubstr("found \"7000\"")));
    EXPECT_EQ(readFile("output"), "");

    // The 2 at the end replaces the default patience, and it runs out while the starting scene is
    // still up.
    EXPECT_EQ(drive("wait 1\nuntil screen == MainMenu 2"), 1);
    EXPECT_THAT(readFile("errors"), AllOf(HasSubstr("line 2:"), HasSubstr("found \"StartingScene\"")));
}

TEST_F(DriverTest, ABadScriptExitsWithTwoAndTellsTheLine) {
    // Each line breaks another rule, such as too few values, a negative time, a fraction for a
    // finger, a finger above 99 or a single `=` as operator. The unclosed quote is found while the
    // script loads, before the game starts; the others fail when their command is carried out.
    for (const char* line : {"fly", "tap 1", "wait soon", "wait -1", "up 0.5", "down 100 1 1", "print nothing",
                             "expect screen = MainMenu", "autopilot maybe", "expect labels has \"open"}) {
        EXPECT_EQ(drive(fmt::format("wait 0\n{}", line)), 2) << line;
        EXPECT_THAT(readFile("errors"), HasSubstr("line 2:")) << line;
    }
    // The dot names the folder itself, which opens on some systems but holds no script.
    EXPECT_EQ(run("."), 2);
    EXPECT_THAT(readFile("errors"), HasSubstr("cannot read"));
}

TEST_F(DriverTest, AKillFlushesNothingButTheBackgroundAndAnEndDo) {
    // Three runs share one save folder. The first ends normally and leaves 1. The second finds it,
    // saves 2 by going to the background, then loses the 3 to `kill`, so the last run must find 2.
    ASSERT_EQ(drive("set stored.totalCoins 1", "--save save"), 0);
    ASSERT_EQ(drive("expect stored.totalCoins == 1\nset stored.totalCoins 2\nbackground\nset stored.totalCoins 3\n"
                    "kill\nprint screen",
                    "--save save"),
              0)
        << readFile("errors");
    EXPECT_EQ(readFile("output"), "");
    EXPECT_EQ(drive("expect stored.totalCoins == 2", "--save save"), 0) << readFile("errors");
}

TEST_F(DriverTest, TheSeedAloneDecidesTheOutputAndThePicture) {
    // Each tap waits for its page, so it cannot fall on the scene before. The endless autopilot
    // refuels and rights the car, which lets the run get past 900 whatever the seed does to the
    // road.
    constexpr std::string_view kRun = R"(
        set stored.tutorialsActive false
        set stored.notFirstTime true
        set stored.controlsShown 2
        set stored.rustbucketIsUnlocked true
        until screen == MainMenu
        tap 430 16
        until screen == CarPicker
        tap 80 215
        until screen == PowerUpsPage
        tap 430 16
        autopilot endless
        until distance_ > 900
        print carPositionY
        print currentCoins
        print labels
        shot run.png
    )";
    const auto play = [&](int seed) {
        EXPECT_EQ(drive(kRun, fmt::format("--seed {}", seed)), 0) << readFile("errors");
        // The picture is compared by its hash, so a mismatch prints a number instead of the bytes
        // of an image.
        return std::pair(readFile("output"), std::hash<std::string>()(readFile("run.png")));
    };
    const auto first = play(5);
    // Equal seeds must agree on both parts. For another seed the text and the picture are compared
    // apart, because a difference in one alone would already make the pairs unequal.
    EXPECT_EQ(play(5), first);
    const auto other = play(6);
    EXPECT_NE(other.first, first.first);
    EXPECT_NE(other.second, first.second);
}

}  // namespace
