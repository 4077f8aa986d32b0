/*
 * Feeds touches, the back key, tilt and time to the engine through the test host and checks which
 * layers hear of them. Listener records each call-back as a letter and can run a reaction inside
 * it, which lets a test change the node tree in the middle of a delivery. TouchTracker follows the
 * touch objects themselves, and TiltReader collects readings. The last test removes nodes from
 * within their own call-backs and counts the living objects afterwards.
 */
#include <functional>
#include <map>
#include <utility>

#include "engine/input/Input.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

/// Writes down what it hears, and does `react` on every kind of call-back.
struct Listener : Layer {
    // Keeps a reference, so the string must outlive the events that the layer hears.
    explicit Listener(std::string& events) : heard(events) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    // The observer made in the last test captures a bare pointer to this node, so it must go when
    // the node does.
    ~Listener() override { notifications().stopObserving(this, "ping"); }

    // The reaction comes first on purpose: it may remove this node, and the next line then still
    // uses a field of it.
    void hear(char event) {
        if (react) react(*this);
        heard += event;
    }

    void touchesBegan(Touches) override { hear('b'); }
    void touchesMoved(Touches) override { hear('m'); }
    void touchesEnded(Touches) override { hear('e'); }
    void touchesCancelled(Touches) override { hear('c'); }
    void backKeyPressed() override { hear('k'); }
    void timer() { hear('t'); }

    std::string& heard;
    std::function<void(Listener&)> react;
};

using Touching = GameTest;

TEST_F(Touching, ALayerGetsMovesAndEndsOnlyOfTouchesThatItSawBegin) {
    Scene& scene = startEngine();
    std::string page;
    std::string dialog;
    Listener* opener = scene.add(make<Listener>(page));
    opener->react = [&](Listener& self) {
        // Adds the dialog while the page is being told of a touch. The check for children keeps
        // later call-backs from adding more.
        if (self.children().empty()) self.add(make<Listener>(dialog));
    };

    drag({10, 10}, {20, 20}, 1);
    EXPECT_EQ(page, "bme");
    // The dialog accepts touches but arrived during this one, so it hears neither the move nor the
    // end.
    EXPECT_EQ(dialog, "");

    // Going to the background cancels the touch; the finger lifted afterwards must not add an "e".
    host->down(1, {10, 10});
    host->enterBackground();
    host->up(1);
    EXPECT_EQ(dialog, "bc");
}

TEST_F(Touching, TouchesAndTheBackKeyAreOffDuringATransition) {
    startEngine();
    std::string heard;
    director().replaceScene(sceneWith(make<Listener>(heard)), Transition::fade(1));
    host->frame();
    host->back();
    host->down(0, {10, 10});
    host->wait(1);
    // The finger came down during the fade, so its end is ignored too, although the fade is over
    // by now.
    host->up(0);
    EXPECT_EQ(heard, "");
    host->back();
    EXPECT_EQ(heard, "k");
}

struct TiltReader : Layer {
    void accelerationChanged(const Acceleration& acceleration) override { readings.push_back(acceleration.x); }

    std::vector<double> readings;
};

/// Checks that each finger's events come with the touch that began it.
struct TouchTracker : Layer {
    TouchTracker() { setTouchEnabled(true); }

    void touchesBegan(Touches touches) override {
        // Keeps the address for comparison; follow() never reads through it.
        for (const Touch* touch : touches) began[touch->finger] = touch;
    }
    void touchesMoved(Touches touches) override {
        follow(touches);
        for (const Touch* touch : touches) lastStep[touch->finger] = {touch->previousLocation, touch->location};
    }
    void touchesEnded(Touches touches) override { follow(touches); }

    void follow(Touches touches) {
        // Once false, the flag stays false. A finger that never began finds a null pointer in the
        // map and fails as well.
        for (const Touch* touch : touches) keptIdentity = keptIdentity && began[touch->finger] == touch;
    }

    std::map<int, const Touch*> began;
    std::map<int, std::pair<Point, Point>> lastStep;
    bool keptIdentity = true;
};

// Finger 2 leaves and finger 3 arrives while finger 1 is still down, so a touch found by its place
// in a list instead of by its finger would be mixed up here.
TEST_F(Touching, EachFingerKeepsItsTouchFromBeginningToEndAmongOthers) {
    const TouchTracker* tracker = startEngine().add(make<TouchTracker>());
    host->down(1, {10, 10});
    host->down(2, {100, 100});
    host->move(1, {20, 20});
    host->move(2, {110, 110});
    host->up(2);
    host->down(3, {50, 50});
    host->move(1, {30, 30});
    host->up(3);
    host->up(1);

    EXPECT_EQ(tracker->began.size(), 3u);
    EXPECT_TRUE(tracker->keptIdentity);
    // Finger 1 moved twice, and its last step starts where the first one ended.
    EXPECT_EQ(tracker->lastStep.at(1), std::pair(Point{20, 20}, Point{30, 30}));
    EXPECT_EQ(tracker->lastStep.at(2), std::pair(Point{100, 100}, Point{110, 110}));
}

using Tilting = GameTest;

TEST_F(Tilting, ReachesOnlyTheLayersThatAskForItOnceAnInterval) {
    Scene& scene = startEngine();
    TiltReader* asking = scene.add(make<TiltReader>());
    asking->setAccelerometerEnabled(true);
    const TiltReader* deaf = scene.add(make<TiltReader>());
    input().setAccelerometerInterval(0.1f);
    host->tilt(0.5);
    host->wait(1);
    // One second at an interval of 0.1 makes ten readings. 0.5 has an exact binary form, so
    // comparing for equality is sound.
    EXPECT_EQ(asking->readings, std::vector<double>(10, 0.5));
    EXPECT_TRUE(deaf->readings.empty());
}

using Lifetime = GameTest;

// Each listener uses its own fields after the removal, so the sanitizers see any early release.
TEST_F(Lifetime, ANodeMayRemoveItselfOrItsParentInAnyCallBack) {
    // Each trigger brings about call-backs of one kind: touch, back key, timer, the node's own
    // action, an action of its child, and a notification. Several would fire again, such as the
    // endless action or the second post, if the removal did not end them.
    const std::vector<std::function<void(Listener*)>> triggers{
        [this](Listener*) {
            host->tap({10, 10});
        },
        [this](Listener*) { host->back(); },
        [](Listener* node) { node->schedule(&Listener::timer); },
        [](Listener* node) { node->run(act::forever(act::call([node] { node->hear('a'); }))); },
        [](Listener* node) { node->add(make<Node>())->run(act::call([node] { node->hear('a'); })); },
        [](Listener* node) {
            notifications().observe(node, "ping", [node](Object*) { node->hear('n'); });
            notifications().post("ping");
            notifications().post("ping");
        },
    };
    Scene& scene = startEngine();
    // Taken with the empty scene running, so each round can be compared with the same count.
    const int objects = Object::liveCount();

    for (const bool removesParent : {false, true}) {
        for (const auto& trigger : triggers) {
            std::string heard;
            Listener* node = scene.add(make<Node>())->add(make<Listener>(heard));
            node->react = [removesParent](Listener& self) {
                (removesParent ? self.parent() : &self)->removeFromParent();
            };
            trigger(node);
            host->wait(0.1);

            // Exactly one event: the first call-back runs to its end after the removal, and none
            // follows it.
            EXPECT_EQ(heard.size(), 1u) << heard;
            // Clears away the plain parent, which is still in the scene when the listener removed
            // just itself. The node pointer may dangle by now and is not used again.
            scene.removeAllChildren();
            EXPECT_EQ(Object::liveCount(), objects);
        }
    }
}

}  // namespace
