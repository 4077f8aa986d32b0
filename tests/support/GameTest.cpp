/*
 * Runs the real game inside a test: it starts and restarts the host, jumps to pages, and acts
 * through taps and drags. launch and startEngine both go through restartHost, so one host exists
 * at a time, and the log runs on across restarts. Sprites are found by frame name, so tests need
 * no coordinates for buttons.
 */
#include "tests/support/GameTest.h"

#include <algorithm>

#include "Classes/core/Art.h"
#include "Classes/core/ResourceManager.h"
#include "Classes/core/SoundManager.h"
#include "Classes/core/StoredSettings.h"
#include "Classes/menus/MenuLayer.h"
#include "tests/support/Shortcuts.h"

using namespace engine;

GameTest::GameTest() : options{.save = saveFolder.path() / "save", .width = 480, .height = 320} {
    setLogSink([this](LogKind, std::string_view line) { log.emplace_back(line); });
}

GameTest::~GameTest() {
    // The host goes first, so that what it logs while ending still reaches `log`; the sink must
    // not outlive this object.
    host.reset();
    setLogSink({});
}

void GameTest::restartHost() {
    // Without this, the new host would be built while the old one still ran.
    host.reset();
    host = std::make_unique<TestHost>(options);
}

Scene& GameTest::startEngine() {
    restartHost();
    const bool isHd = static_cast<float>(options.height) > kWindow.height;
    // Art and scale are chosen before the scene is made, and the frame at the end lets the
    // director take the scene up.
    ResourceManager::instance().setIsHd(isHd);
    director().setContentScale(isHd ? 2 : 1);
    director().setDesignResolution(kWindow);
    director().replaceScene(make<Scene>());
    host->frame();
    return *director().runningScene();
}

void GameTest::launch() {
    restartHost();
    host->launchGame();
    host->frame();
}

void GameTest::killAndLaunch() {
    // A copy taken now holds only what has been flushed.
    const std::filesystem::path flushed = options.save.string() + "+";
    // Copied before launch() ends the old host, so that nothing saved on the way out gets in. Each
    // further kill adds another "+" to the folder's name.
    std::filesystem::copy(options.save, flushed, std::filesystem::copy_options::recursive);
    options.save = flushed;
    launch();
}

void GameTest::openPage(PageId page) {
    if (!host) launch();
    leaveScene(*host);
    director().replaceScene(MenuLayer::scene(page));
    host->frame();
}

void GameTest::startRun(bool tutorialRun) {
    if (!host) launch();
    settings().setBool(stored::tutorialsActive, tutorialRun);
    jumpIntoRun(*host);
}

void GameTest::press(std::string_view frame) {
    const auto sprites = spritesShowing(frame);
    ASSERT_FALSE(sprites.empty()) << frame << " is not on " << screenName();
    // Sprites come in drawing order, so the last is the frontmost.
    host->tap(centreInWindow(*sprites.back()));
    host->wait(0.25);
}

void GameTest::drag(Point from, Point to, int frames) {
    host->down(0, from);
    for (int step = 1; step <= frames; ++step) {
        // Counting from 1 leaves out the starting point, and the last step lands on `to`.
        host->move(0, from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
    }
    host->up(0);
}

int GameTest::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int GameTest::played(std::string_view effect) const {
    // The whole line has to match, unlike in logged(), which accepts a part of it.
    return static_cast<int>(std::ranges::count(log, "effect " + SoundManager::getName(effect)));
}

void engine::PrintTo(const Point& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
}

void engine::PrintTo(const Colour& colour, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", colour.red, colour.green, colour.blue);
}

testing::Matcher<Point> IsNear(Point expected, float distance) {
    using namespace testing;
    // Each axis is checked by itself, so the area is a square: with 0.01, an offset of 0.009 on
    // both axes still matches.
    return AllOf(Field("x", &Point::x, FloatNear(expected.x, distance)),
                 Field("y", &Point::y, FloatNear(expected.y, distance)));
}
