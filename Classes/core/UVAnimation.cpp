/*
 * Fills the window with a repeating checker whose texture coordinates slide. The shared instance
 * holds the shader and the texture but no offset: a caller such as MenuLayer keeps its own, steps
 * it with advance() and passes it to draw(). The first call of instance() loads the texture.
 */
#include "Classes/core/UVAnimation.h"

#include <GLES2/gl2.h>

#include <array>
#include <cmath>

#include "Classes/core/Art.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kSecondsPerRepeat = 5;
constexpr float kRepeatsAcross = 3;
constexpr float kRepeatsUp = 2;

// Never destroyed: at exit the GL context of its texture is already gone.
UVAnimation* s_UVAnimation = nullptr;

}  // namespace

UVAnimation& UVAnimation::instance() {
    if (!s_UVAnimation) {
        s_UVAnimation = new UVAnimation;
        s_UVAnimation->init();
    }
    return *s_UVAnimation;
}

// Folding the old offset before adding keeps the number small, so float precision does not fade
// over time. The result may pass 1 for a moment: 0.99 after 0.1 s gives 1.01, and the next call
// folds it to 0.01.
float UVAnimation::advance(float offset, float seconds) {
    return std::fmod(offset, 1.0f) + seconds / kSecondsPerRepeat;
}

void UVAnimation::init() {
    program = shaders().find(kShaderPositionTexture);
    const std::string file = artName("checker.png");
    checkerTexture = textures().load(file);
    logLine("{} Mode Loading {} ", isHdArt() ? "HD" : "NON HD", file);
}

void UVAnimation::draw(float offset) const {
    if (!isHdArt() || !checkerTexture) return;
    constexpr std::array<Point, 4> kCorners{
        {{0, kWindow.height}, {0, 0}, {kWindow.width, kWindow.height}, {kWindow.width, 0}}};
    // An offset of 0.25 makes the first coordinate run from -0.25 to 2.75 and the second from 0.25
    // to 2.25, so the pattern moves diagonally.
    const std::array<Point, 4> texCoords{{{-offset, offset + kRepeatsUp},
                                          {-offset, offset},
                                          {kRepeatsAcross - offset, offset + kRepeatsUp},
                                          {kRepeatsAcross - offset, offset}}};
    drawTexturedStrip(*program, *checkerTexture, kCorners, texCoords, Repeat::bothWays);
    glBindTexture(GL_TEXTURE_2D, 0);
    // glGetError() also returns an error left by an earlier GL call, so a logged error need not
    // come from this draw.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        logLine("OpenGL error 0x{:04X} in {} {} {}", error, __FILE_NAME__, __func__, __LINE__);
    }
}
