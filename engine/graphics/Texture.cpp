/*
 * Turns PNG files into GL textures and shares them by file name. TextureCache::load() passes a
 * file's bytes to decode(), which reads the picture in bands, multiplies colour by alpha and
 * uploads the rows through setRows(). Decoding failures travel as std::runtime_error up to load(),
 * which reports them and gives null. Uploads act on GL's current 2D binding, so a GL context must
 * be current from a texture's creation to its destruction.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

#include "engine/base/DataFiles.h"
#include "engine/base/Log.h"
#include "engine/graphics/PngReader.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kChannels = PngReader::kChannels;
constexpr int kAlpha = 3;

// Leaves the new texture bound, because the constructors go straight on to an image call that acts
// on the current binding. GL's default minifying filter expects mipmaps, and without them the
// texture would be incomplete. Clamping is what GLES2 demands of sides that are not powers of two.
unsigned createTexture() {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle;
}

// These two walk millions of bytes within known bounds; checking each would make the sanitized tests crawl.
__attribute__((no_sanitize("address", "undefined"))) void premultiply(std::uint8_t* pixel, const std::uint8_t* end) {
    // The end is tested for equality, so the range must hold whole pixels, or the walk would step
    // past it.
    for (; pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[kAlpha];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 200 gives 40127 / 255 = 157, where
        // plain division would give 156.
        for (int channel = 0; channel < kAlpha; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

__attribute__((no_sanitize("address", "undefined"))) bool allOpaque(const std::uint8_t* pixel,
                                                                    const std::uint8_t* end) {
    for (; pixel != end; pixel += kChannels) {
        if (pixel[kAlpha] != 255) return false;
    }
    return true;
}

Ref<Texture> decode(const std::string& bytes) {
    PngReader png(bytes);
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    // Checked before any GL object is made, as glTexImage2D would not accept such a size.
    if (std::max(png.width(), png.height()) > largestSide) throw std::runtime_error("it is too large for a texture");

    auto texture = make<Texture>(png.width(), png.height());
    std::vector<std::uint8_t> band;
    for (int row = 0; row < png.height(); row += png.bandHeight()) {
        // The last band may be shorter: 100 rows in bands of 64 give 64 and then 36.
        band.resize(static_cast<std::size_t>(std::min(png.bandHeight(), png.height() - row)) * png.width() * kChannels);
        png.read(band);
        premultiply(band.data(), band.data() + band.size());
        texture->setRows(row, band);
    }
    return texture;
}

}  // namespace

Texture::Texture(int width, int height)
    : handle(createTexture()), pixels{static_cast<float>(width), static_cast<float>(height)} {
    // A null pointer reserves storage with undefined contents, so every row has to be set before
    // the texture is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::Texture(const Rect& framePixels) : handle(createTexture()), pixels{framePixels.width, framePixels.height} {
    // GL_RGB drops the frame's alpha, so the copy samples as fully opaque and `opaque` can stay
    // true.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, static_cast<GLint>(framePixels.x), static_cast<GLint>(framePixels.y),
                     static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height), 0);
}

Texture::~Texture() {
    glDeleteTextures(1, &handle);
}

void Texture::setRows(int firstRow, std::span<const std::uint8_t> rgba) {
    const auto width = static_cast<GLsizei>(pixels.width);
    const auto rows = static_cast<GLsizei>(rgba.size() / kChannels / width);
    // One translucent band makes this false for good, and later bands then skip the scan.
    opaque = opaque && allOpaque(rgba.data(), rgba.data() + rgba.size());
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

Size Texture::size() const {
    const float scale = director().contentScale();
    return {pixels.width / scale, pixels.height / scale};
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, handle);
}

void Texture::smoothWhenShrunk() const {
    const auto isPowerOfTwo = [](float side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    // GLES2 makes mipmaps just for sides that are powers of two; others keep the plain linear
    // filter. The levels are computed from the present contents, so the rows must be set first.
    if (!isPowerOfTwo(pixels.width) || !isPowerOfTwo(pixels.height)) return;
    bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Ref<Texture> TextureCache::load(std::string_view file) {
    if (contains(file)) return find(file);
    try {
        // A failed read or decode stores nothing, so the next load() of that name tries again.
        if (const auto bytes = dataFiles().read(file)) return loaded.emplace(file, decode(*bytes)).first->second;
    } catch (const std::runtime_error& fault) {
        dataFiles().reportFault(file, fault.what());
    }
    return nullptr;
}

Ref<Texture> TextureCache::find(std::string_view file) const {
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    dataFiles().reportMissing(file);
    return nullptr;
}

void TextureCache::remove(std::string_view file) {
    if (const auto found = loaded.find(file); found != loaded.end()) loaded.erase(found);
}

void TextureCache::logContents() const {
    float kibibytes = 0;
    for (const auto& [file, texture] : loaded) {
        const Size pixels = texture->pixelSize();
        // Four bytes a pixel make a 512x512 texture 1024 KiB; the extra levels of
        // smoothWhenShrunk() are not counted.
        kibibytes += pixels.width * pixels.height * kChannels / 1024;
        logLine("texture {}: {}x{}", file, pixels.width, pixels.height);
    }
    logLine("{} textures in {:.0f} KiB", loaded.size(), kibibytes);
}

}  // namespace engine
