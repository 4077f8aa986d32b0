#pragma once

#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

/// Draws the sliding checker behind the menus and the results. With normal art it draws nothing.
class UVAnimation {
public:
    static UVAnimation& instance();
    /// The offset after another `seconds`: the pattern moves one repeat in five seconds.
    static float advance(float offset, float seconds);

    /// Call it from a node's draw(). Offsets one apart give the same picture.
    void draw(float offset) const;

private:
    void init();

    engine::Ref<engine::Shader> program;
    engine::Ref<engine::Texture> checkerTexture;
};
