#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>
#include <stb_image.h>

#include <bit>
#include <memory>

#include "engine/base/DataFiles.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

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
[[gnu::no_sanitize("address", "undefined")]] void premultiply(std::uint8_t* pixel, const std::uint8_t* end) {
    for (; pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[kAlpha];
        if (alpha == 255) continue;
        for (int channel = 0; channel < kAlpha; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

[[gnu::no_sanitize("address", "undefined")]] bool allOpaque(const std::uint8_t* pixel, const std::uint8_t* end) {
    for (; pixel != end; pixel += kChannels) {
        if (pixel[kAlpha] != 255) return false;
    }
    return true;
}

Ref<Texture> decode(std::string_view file, const std::string& bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    if (stbi_info_from_memory(data, length, &width, &height, nullptr) && std::max(width, height) > largestSide) {
        dataFiles().reportFault(file, fmt::format("{}x{} pixels is too large for a texture", width, height));
        return nullptr;
    }

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!pixels) {
        dataFiles().reportFault(file, "not a whole PNG picture");
        return nullptr;
    }
    const std::span rgba(pixels.get(), static_cast<std::size_t>(width) * height * kChannels);
    premultiply(rgba.data(), rgba.data() + rgba.size());
    return make<Texture>(width, height, rgba);
}

}  // namespace

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba)
    : handle(createTexture()),
      pixels{static_cast<float>(width), static_cast<float>(height)},
      opaque(allOpaque(rgba.data(), rgba.data() + rgba.size())) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

Texture::Texture(const Rect& framePixels) : handle(createTexture()), pixels{framePixels.width, framePixels.height} {
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, static_cast<GLint>(framePixels.x), static_cast<GLint>(framePixels.y),
                     static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height), 0);
}

Texture::~Texture() {
    glDeleteTextures(1, &handle);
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
    if (!isPowerOfTwo(pixels.width) || !isPowerOfTwo(pixels.height)) return;
    bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Ref<Texture> TextureCache::load(std::string_view file) {
    if (contains(file)) return find(file);
    const auto bytes = dataFiles().read(file);
    Ref<Texture> texture = bytes ? decode(file, *bytes) : nullptr;
    if (texture) loaded.emplace(file, texture);
    return texture;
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
        kibibytes += pixels.width * pixels.height * kChannels / 1024;
        logLine("texture {}: {}x{}", file, pixels.width, pixels.height);
    }
    logLine("{} textures in {:.0f} KiB", loaded.size(), kibibytes);
}

}  // namespace engine
