/*
 * Turns channels of samples into the bytes of a compressed sound file. libsndfile writes through a
 * file descriptor into a temporary file, which is then read back whole into a string. Ogg output
 * gets one more pass that overwrites the serial number, so that equal sound gives equal bytes.
 */
#include "bake/sound/Encoder.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <sndfile.hh>
#include <span>

#include "bake/Text.h"

namespace bake {
namespace {

// Needs at least one channel, and all must be equally long. libsndfile takes them interleaved, so
// in stereo left and right samples alternate. The encoder's destructor completes the file on
// return, which has to happen before `encode` reads it.
void writeSound(std::FILE* file, const Channels& channels, int format, double compression) {
    constexpr size_t kFramesPerWrite = 4096;
    SndfileHandle encoder(fileno(file), false, SFM_WRITE, format, static_cast<int>(channels.size()), kSampleRate);
    if (encoder.error()) throw Fault("cannot encode: {}", encoder.strError());
    encoder.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const size_t length = channels[0].size();
    for (size_t start = 0; start < length; start += kFramesPerWrite) {
        Signal frames;
        for (size_t i = start; i < std::min(start + kFramesPerWrite, length); ++i) {
            for (const Signal& channel : channels) frames.push_back(channel[i]);
        }
        if (encoder.write(frames.data(), std::ssize(frames)) != std::ssize(frames)) {
            throw Fault("cannot encode: {}", encoder.strError());
        }
    }
}

/// `compression` runs from 0, the best sound, to 1, the smallest file.
std::string encode(const Channels& channels, int format, double compression) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    if (!file) throw Fault("cannot make a temporary file");
    writeSound(file.get(), channels, format, compression);
    std::fseek(file.get(), 0, SEEK_END);
    std::string bytes(std::ftell(file.get()), '\0');
    std::rewind(file.get());
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw Fault("cannot read the sound back");
    return bytes;
}

/// The encoder draws the stream's serial number at random and puts it on every page.
void fixSerialNumber(std::string& ogg) {
    constexpr size_t kSerialAt = 14;
    constexpr size_t kSegmentCountAt = 26;
    constexpr std::string_view kSerial = "haul";
    // `rest` views the string itself, so the edits land in `ogg`. A page with segments of 255, 255
    // and 10 bytes has a header of 27 + 3 = 30 bytes and a body of 520, so the next page starts
    // 550 bytes on.
    for (std::span rest(reinterpret_cast<unsigned char*>(ogg.data()), ogg.size()); !rest.empty();) {
        const auto segmentSizes = rest.subspan(kSegmentCountAt + 1, rest[kSegmentCountAt]);
        const long headerSize = kSegmentCountAt + 1 + segmentSizes.size();
        const long bodySize = std::accumulate(segmentSizes.begin(), segmentSizes.end(), 0L);
        std::ranges::copy(kSerial, &rest[kSerialAt]);
        ogg_page page{rest.data(), headerSize, rest.data() + headerSize, bodySize};
        // The checksum covers the serial number, so a decoder would reject the page without this.
        ogg_page_checksum_set(&page);
        rest = rest.subspan(headerSize + bodySize);
    }
}

}  // namespace

std::string encodeOgg(const Channels& channels) {
    std::string bytes = encode(channels, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.2);
    fixSerialNumber(bytes);
    return bytes;
}

std::string encodeMp3(const Channels& channels) {
    return encode(channels, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0.3);
}

}  // namespace bake
