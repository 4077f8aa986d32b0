#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioOutput {
    device,    ///< the default sound device; silent, with one warning, when there is none
    loopback,  ///< mixes only on request, so that the mix can be measured
};

/// Plays effects and streams music. Names are files of the data folder; a bad one is reported once and is silent.
/// Each start is logged, as "effect FILE", "loop FILE" or "music FILE".
class Audio {
public:
    /// Names a playing loop; 0 is never issued, and an unknown id is ignored.
    using LoopId = int;

    static constexpr int kLoopbackRate = 44100;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Loading is not counted: an effect is loaded or it is not.
    void preloadEffect(std::string_view file);
    /// Stops the file's loops; a single effect under way plays to its end.
    void unloadEffect(std::string_view file);
    bool isEffectLoaded(std::string_view file) const;
    /// Loads the effect first if need be. With every voice busy, the oldest effect gives way.
    void playEffect(std::string_view file);
    /// These three also govern the loops.
    void stopAllEffects();
    void pauseAllEffects();
    /// Resumes only what pauseAllEffects() paused.
    void resumeAllEffects();
    /// 0 to 1; it also governs the loops.
    void setEffectsVolume(float volume);

    LoopId playLoop(std::string_view file, bool repeats);
    void pauseLoop(LoopId id);
    void resumeLoop(LoopId id);
    void stopLoop(LoopId id);
    /// `pan` runs from -1 (left) to 1 (right).
    void setLoopOptions(LoopId id, float pitch, float pan, float gain);

    /// Starts the track from its beginning and repeats it for ever.
    void playMusic(std::string_view file);
    /// Also frees the track.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);

    /// Keeps the music fed; called once a frame.
    void update();
    /// For the loopback output: mixes the next seconds, as left and right samples in turn.
    std::vector<float> render(float seconds);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer;
};

Audio& audio();

}  // namespace engine
