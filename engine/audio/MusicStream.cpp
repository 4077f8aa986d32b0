/*
 * Streams a track through a ring of six buffers on one source: the constructor fills and queues
 * them, then feed() takes back the played ones and queues new pieces in their place.
 */
#include "engine/audio/MusicStream.h"

namespace engine {

MusicStream::MusicStream(std::unique_ptr<SoundFile> file, float volume) : track(std::move(file)) {
    setVolume(volume);
    for (std::size_t i = 0; i < buffers.size(); ++i) queueNextPiece();
    alSourcePlay(source.id());
}

void MusicStream::setPaused(bool isPaused) {
    paused = isPaused;
    source.setPaused(paused);
}

void MusicStream::feed() {
    // A source that ran dry before the pause counts as ended, and the restart below would break
    // the pause.
    if (paused) return;
    // Asked first: a source that runs dry later still holds played pieces, which a restart would repeat.
    const bool ranDry = source.hasEnded();
    for (ALint played = source.read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source.id(), 1, &buffer);
        queueNextPiece();
    }
    if (ranDry) alSourcePlay(source.id());
}

void MusicStream::queueNextPiece() {
    piece.clear();
    if (!track->readPiece(piece)) {
        track->rewind();
        if (!track->readPiece(piece)) return;
    }
    // OpenAL hands buffers back in the order queued, so the next in the ring is a free one.
    SoundBuffer& buffer = buffers[nextBuffer++ % buffers.size()];
    buffer.fill(piece, *track);
    const ALuint id = buffer.id();
    alSourceQueueBuffers(source.id(), 1, &id);
}

}  // namespace engine
