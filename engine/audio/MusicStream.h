#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Output.h"

namespace engine {

/// Plays a track over and over, decoding only about a second ahead.
class MusicStream {
public:
    MusicStream(std::unique_ptr<SoundFile> file, float volume);

    void setVolume(float volume) { source.setGain(volume); }
    void setPaused(bool isPaused);
    void feed();

private:
    void queueNextPiece();

    std::unique_ptr<SoundFile> track;
    std::vector<float> piece;
    std::array<SoundBuffer, 6> buffers;
    std::size_t nextBuffer = 0;
    SoundSource source;
    bool paused = false;
};

}  // namespace engine
