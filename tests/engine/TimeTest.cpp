/*
 * Drives actions, timers and scene changes by stepping a test host through time, then compares
 * what nodes report with values worked out by hand. The host runs 60 frames a second, so the calls
 * of an every-frame timer count frames. `Ticker` counts its timer calls and keeps the last frame
 * time it was given.
 */
#include "tests/engine/SampleData.h"

using namespace engine;

namespace {

struct Ticker : Layer {
    void count(float seconds) {
        ++calls;
        lastSeconds = seconds;
    }

    int calls = 0;
    float lastSeconds = 0;
};

using Actions = SampleDataTest;

TEST_F(Actions, EachEndsExactlyWhereItShouldAndIsHalfWayAtHalfTime) {
    Node* node = startEngine().add(make<Node>(), {.at = Point{10, 10}, .rotation = 10, .opacity = 55});
    for (const auto& action :
         {act::moveTo(1, {30, 50}), act::scaleTo(1, 3), act::fadeTo(1, 255), act::rotateTo(1, 350)}) {
        node->run(action);
    }
    host->wait(0.5);
    EXPECT_THAT(node->position(), IsNear({20, 30}));
    EXPECT_NEAR(node->scale(), 2, 1e-3);
    // Opacity goes from 55 to 255, hence 155 half way; rotation from 10 to 350 passes 0, 20
    // degrees instead of 340.
    EXPECT_NEAR(node->opacity(), 155, 1);
    EXPECT_NEAR(node->rotation(), 0, 1e-3) << "the shorter way round";

    host->wait(0.5);
    EXPECT_EQ(node->position(), (Point{30, 50}));
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_FALSE(node->isRunningAction());
}

TEST_F(Actions, AKeptActionStartsAfreshAndRepeatsLoseNoTime) {
    Node* node = startEngine().add(make<Node>());
    const ActionRef turn = act::rotateBy(0.025f, 1);
    // One turn and 39 repeats of 0.025 s fill the second exactly. A frame lasts about 0.0167 s, so
    // turns end in mid-frame, and dropping the rest of the frame would leave the node short of 40
    // degrees. The same action object serves both places.
    node->run(act::sequence({turn, act::repeat(turn, 39)}));
    host->wait(1);
    EXPECT_NEAR(node->rotation(), 40, 1e-3);
    EXPECT_FALSE(node->isRunningAction());
}

TEST_F(Actions, AnAnimationLoopsThroughItsFramesAndCanBeStoppedAlone) {
    Sprite* sprite = startWithSheet().add(make<Sprite>());
    const ActionRef loop = act::forever(act::animate({frames().find("red"), frames().find("green")}, 0.1f));
    sprite->run(loop);
    // Takes no time itself, so repeating it within one frame would never end.
    sprite->run(act::forever(act::call([] {})), 7);

    // Half a picture's time puts the looks in the middle of the pictures: 0.05, 0.15 and 0.25 s.
    host->wait(0.05);
    for (const char* expected : {"red", "green", "red"}) {
        EXPECT_EQ(sprite->frame()->name, expected);
        host->wait(0.1);
    }
    sprite->stopAction(loop);
    EXPECT_TRUE(sprite->isRunningAction());
    sprite->stopActionWithTag(7);
    EXPECT_FALSE(sprite->isRunningAction());
}

TEST_F(Actions, ANodeIsBusyUntilItsLastCallBackReturnsAndAStopEndsTheSequence) {
    Node* node = startEngine().add(make<Node>());
    std::vector<bool> busy;
    const ActionRef look = act::call([&] { busy.push_back(node->isRunningAction()); });
    node->run(look);
    host->frame();
    node->run(act::sequence({act::call([&] { node->stopAllActions(); }), look}));
    host->frame();
    // One entry: `look` saw its own node busy, and the stopped sequence never reached its second
    // step.
    EXPECT_EQ(busy, std::vector{true});
}

using Timers = SampleDataTest;

TEST_F(Timers, FireAtMostOnceAFrameAndOnlyOnStageAndUnpaused) {
    Scene& scene = startEngine();
    const auto ticker = make<Ticker>();
    ticker->schedule(&Ticker::count, 0.001f);
    host->wait(1);
    EXPECT_EQ(ticker->calls, 0);

    scene.pause();
    scene.add(ticker);
    host->wait(1);
    EXPECT_EQ(ticker->calls, 60) << "a node added under a paused parent runs";

    ticker->pause();
    host->wait(1);
    ticker->resume();
    ticker->schedule(&Ticker::count, 0.5f);
    host->wait(1);
    // Scheduling again replaces the interval: two calls at 0.5 s, none from the paused second.
    EXPECT_EQ(ticker->calls, 62);

    ticker->unschedule(&Ticker::count);
    ticker->scheduleOnce(&Ticker::count, 0.1f);
    host->wait(1);
    EXPECT_EQ(ticker->calls, 63);
}

TEST_F(Timers, TheFrameTimeIsAboveZeroAndCapped) {
    Ticker* ticker = startEngine().add(make<Ticker>());
    ticker->schedule(&Ticker::count);
    director().update(0);
    EXPECT_GT(ticker->lastSeconds, 0);
    director().update(30);
    EXPECT_LE(ticker->lastSeconds, 0.1f);
}

TEST_F(Timers, NoTimePassesWhileTheDirectorIsPausedOrItsAnimationStopped) {
    Ticker* ticker = startEngine().add(make<Ticker>());
    ticker->schedule(&Ticker::count);
    director().pause();
    host->wait(1);
    EXPECT_EQ(ticker->calls, 0);

    director().resume();
    director().stopAnimation();
    host->wait(1);
    EXPECT_EQ(ticker->calls, 0);

    director().startAnimation();
    host->wait(1);
    EXPECT_EQ(ticker->calls, 60);
    EXPECT_LE(ticker->lastSeconds, 0.02f) << "the pause is not made up for";
}

using Scenes = SampleDataTest;

TEST_F(Scenes, ChangeBetweenFramesAndBothRunDuringATransition) {
    Scene* first = &startEngine();
    const auto ticker = make<Ticker>();
    ticker->schedule(&Ticker::count);
    director().pushScene(sceneWith(ticker), Transition::fade(1));
    // The push has only been asked for; it takes effect with a later frame.
    EXPECT_EQ(director().runningScene(), first);

    host->wait(0.5);
    EXPECT_EQ(ticker->calls, 30);
    EXPECT_TRUE(first->isOnStage());
    host->wait(0.5);
    EXPECT_FALSE(first->isOnStage());
    EXPECT_EQ(director().stackDepth(), 2);

    const int objects = Object::liveCount();
    director().dropCoveredScenes();
    // One object fewer is the covered scene itself, so `first` must not be used after this.
    EXPECT_EQ(Object::liveCount(), objects - 1);
}

}  // namespace
