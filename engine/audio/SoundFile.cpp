/*
 * Decodes sounds with libsndfile from bytes held in memory. open() reads the whole file through
 * DataFiles and gives the bytes to a new object, whose callbacks let the decoder read and seek in
 * them. readPiece() then draws samples until the end, and rewind() allows another pass.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/DataFiles.h"
#include "engine/base/QuietScope.h"

namespace engine {
namespace {

constexpr sf_count_t kFramesPerPiece = 8192;

SoundFile& soundAt(void* context) {
    return *static_cast<SoundFile*>(context);
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(std::string_view file) {
    std::optional<std::string> content = dataFiles().read(file);
    if (!content) return nullptr;
    // The decoder keeps this object's address for its callbacks, so the object must stay where it
    // was made.
    std::unique_ptr<SoundFile> sound(new SoundFile(file, std::move(*content)));
    if (sound->decoder && sound->channels() <= 2) return sound;
    dataFiles().reportFault(file, sound->decoder ? "it has more than two channels" : "it is not a sound");
    return nullptr;
}

SoundFile::SoundFile(std::string_view file, std::string content) : name(file), bytes(std::move(content)) {
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* context) -> sf_count_t { return std::ssize(soundAt(context).bytes); },
        .seek =
            [](sf_count_t offset, int whence, void* context) {
                SoundFile& sound = soundAt(context);
                const sf_count_t size = std::ssize(sound.bytes);
                const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? sound.position : size;
                // Keeps the position within the bytes: of 100 bytes, 80 on from 40 ends at 100.
                // Past the end, the copy in `read` would throw.
                return sound.position = origin + std::clamp(offset, -origin, size - origin);
            },
        .read =
            [](void* target, sf_count_t wanted, void* context) {
                SoundFile& sound = soundAt(context);
                const sf_count_t count = sound.bytes.copy(static_cast<char*>(target), wanted, sound.position);
                sound.position += count;
                return count;
            },
        .tell = [](void* context) { return soundAt(context).position; }};
    const QuietScope quiet;
    decoder = sf_open_virtual(&memory, SFM_READ, &info, this);
}

SoundFile::~SoundFile() {
    if (decoder) sf_close(decoder);
}

bool SoundFile::readPiece(std::vector<float>& samples) {
    const std::size_t start = samples.size();
    // Makes room for a full piece, 16384 floats in stereo, and is cut back below to what arrived.
    samples.resize(start + kFramesPerPiece * channels());
    const sf_count_t frames = std::max<sf_count_t>(0, sf_readf_float(decoder, &samples[start], kFramesPerPiece));
    samples.resize(start + frames * channels());
    framesRead += frames;
    // An MP3 file's stated length may be an estimate.
    const bool endsEarly = framesRead == 0 || framesRead < info.frames - info.frames / 20;
    // Of 100000 stated frames, an end at 96000 passes and one at 90000 is reported. A sound that
    // yields nothing is reported whatever its stated length.
    if (frames == 0 && endsEarly) dataFiles().reportFault(name, "it is cut short");
    return frames > 0;
}

void SoundFile::rewind() {
    sf_seek(decoder, 0, SEEK_SET);
    // The check for an early end counts a single pass.
    framesRead = 0;
}

}  // namespace engine
