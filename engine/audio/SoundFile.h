#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mono or stereo sound of the data folder, decoded piece by piece.
class SoundFile {
public:
    /// Null, after a report, when the file is missing or is not such a sound.
    static std::unique_ptr<SoundFile> open(std::string_view file);

    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    int channels() const { return info.channels; }
    int rate() const { return info.samplerate; }

    /// Appends the next piece, a fifth of a second or so. False at the end; an end that comes early is reported.
    bool readPiece(std::vector<float>& samples);
    void rewind();

private:
    SoundFile(std::string_view file, std::string content);

    std::string name;
    std::string bytes;
    sf_count_t position = 0;
    sf_count_t framesRead = 0;
    SF_INFO info{};
    SNDFILE* decoder = nullptr;
};

}  // namespace engine
