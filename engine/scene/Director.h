#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// How one scene gives way to the next. Both run meanwhile, and touches and the back key are off.
struct Transition {
    enum class Kind { cut, fade, crossFade };

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::fade, seconds}; }
    static constexpr Transition crossFade(float seconds) { return {Kind::crossFade, seconds}; }

    Kind kind = Kind::cut;
    float seconds = 0;
};

/// Runs and draws the scene on top of its stack. A change of scene takes effect between frames.
class Director {
public:
    /// The size of the host's surface at start-up, in pixels.
    Size frameSize() const { return framePixels; }
    void setFrameSize(Size pixels) { framePixels = pixels; }
    /// The window in points; it is stretched over the whole game area.
    Size windowSize() const { return designSize; }
    void setDesignResolution(Size points) { designSize = points; }
    /// Pixels of the art per point.
    float contentScale() const { return artScale; }
    void setContentScale(float scale) { artScale = scale; }
    /// The seconds that the host should leave between frames.
    double frameInterval() const { return interval; }
    void setFrameInterval(double seconds) { interval = seconds; }

    /// Takes the place of the scene on top, or becomes the first one.
    void replaceScene(Ref<Scene> scene, Transition how = {});
    void pushScene(Ref<Scene> scene, Transition how = {});
    /// Lets go of every scene that waits under the top one.
    void dropCoveredScenes();
    Scene* runningScene() const { return running; }
    int stackDepth() const { return static_cast<int>(stack.size()); }
    bool isInTransition() const { return outgoing; }

    /// A paused director still draws, but no time passes.
    void pause() { paused = true; }
    void resume() { paused = false; }
    /// Whether the host should run frames at all.
    bool isAnimating() const { return animating; }
    void startAnimation() { animating = true; }
    void stopAnimation() { animating = false; }

    /// Runs one frame. The time is kept above 0 and capped, so a stall is not made up for.
    void update(float seconds);
    void draw();
    /// Takes every scene off the stage.
    void end();

private:
    void changeScene();
    void finishTransition();
    void drawTransition();

    Size framePixels;
    Size designSize;
    float artScale = 1;
    double interval = 1.0 / 60;
    std::vector<Ref<Scene>> stack;
    Ref<Scene> running;
    Ref<Scene> outgoing;
    Transition nextTransition;
    Transition transition;
    float transitionTime = 0;
    bool paused = false;
    bool animating = true;
};

Director& director();

}  // namespace engine
