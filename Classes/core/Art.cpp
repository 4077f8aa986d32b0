/*
 * Turns the bare names that screens use into file names for the art size in use, and hands these
 * to the engine's caches. Registered sheets are freed together by ResourceManager, loaded ones by
 * unloadSheet() with the same bare name. Each call reads the HD flag anew, so the flag must not
 * change between loading and unloading.
 */
#include "Classes/core/Art.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "Classes/core/ResourceManager.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

std::string frameListOf(std::string_view sheet) {
    return artName(std::string(sheet) + ".plist");
}

}  // namespace

bool isHdArt() {
    return ResourceManager::instance().getIsHd();
}

float contentScale() {
    return director().contentScale();
}

std::string artName(std::string_view file) {
    std::string name(file);
    // Without a dot rfind() gives npos, which min() turns into the end of the name: "menu" becomes
    // "menu-hd".
    if (isHdArt()) name.insert(std::min(name.rfind('.'), name.size()), "-hd");
    return name;
}

void registerSheet(std::string_view sheet) {
    ResourceManager::instance().addPList(frameListOf(sheet));
}

void loadSheet(std::string_view sheet) {
    frames().loadSheet(frameListOf(sheet));
}

void unloadSheet(std::string_view sheet) {
    textures().remove(artName(std::string(sheet) + ".png"));
    frames().unloadSheet(frameListOf(sheet));
}

std::string numberedName(std::string_view prefix, int number, std::string_view suffix) {
    return fmt::format("{}{:04}{}", prefix, number, suffix);
}

ActionRef numberedAnimation(std::string_view prefix, int first, int last, float secondsPerFrame,
                            std::string_view suffix) {
    Frames pictures;
    // Both ends count: 1 to 3 gives three frames, and a `last` below `first` gives none.
    for (int number = first; number <= last; ++number) {
        pictures.push_back(frames().find(numberedName(prefix, number, suffix)));
    }
    return act::animate(std::move(pictures), secondsPerFrame);
}

void clearToBlueWithoutChecker() {
    if (!isHdArt()) renderer().setClearColour(0, 0.29f, 0.5f);
}

void drawTexturedStrip(const Shader& shader, const Texture& texture, std::span<const Point> positions,
                       std::span<const Point> texCoords, Repeat repeat) {
    renderer().beginDirectDrawing(shader);
    if (texture.isOpaque()) glDisable(GL_BLEND);
    texture.bind();
    // With no vertex buffer bound, GL reads these arrays at the draw call, so both must live until
    // then.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, positions.data());
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0, texCoords.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    if (repeat == Repeat::bothWays) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The shorter array sets the count, which keeps GL from reading past its end.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(std::min(positions.size(), texCoords.size())));
    renderer().countDrawCall();
}
