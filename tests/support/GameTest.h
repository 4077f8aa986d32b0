#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/menus/PageId.h"
#include "engine/Engine.h"
#include "engine/base/DataFiles.h"
#include "tests/support/Inspect.h"
#include "tests/support/TestHost.h"

/// A test on the real engine, GL and data set, with a save of its own and the log caught.
/// It uses the normal art, which loads fastest; set `options` before starting for anything else.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// The engine alone, with an empty scene in a window of 480 by 320 points. Returns that scene.
    engine::Scene& startEngine();
    /// The game, at the splash. On a second call it is a restart after a proper quit, with the same save.
    void launch();
    /// As launch(), but then forgets whatever was not flushed, as a kill does.
    void killAndLaunch();

    /// These launch the game if need be, and go straight to the screen.
    void openPage(PageId page);
    /// Loads a run's art and starts a run, which is the tutorial only if asked.
    void startRun(bool tutorialRun = false);

    /// Taps the middle of the frontmost visible sprite that shows the frame, and waits out the button's press.
    void press(std::string_view frame);
    /// Drags finger 0 in equal steps, one a frame, and lifts it.
    void drag(engine::Point from, engine::Point to, int frames);

    /// How many log lines contain the text.
    int logged(std::string_view text) const;
    /// How often the effect, such as "CLCIKA", has been played.
    int played(std::string_view effect) const;

    TemporaryFolder saveFolder;
    TestHost::Options options;
    std::vector<std::string> log;
    std::unique_ptr<TestHost> host;

private:
    void restartHost();
};

namespace engine {

// So that a failed expectation shows numbers.
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Colour& colour, std::ostream* out);

}  // namespace engine

/// Matches a point within the distance.
testing::Matcher<engine::Point> IsNear(engine::Point expected, float distance = 0.01f);
