#pragma once

#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

/// Draws the sky: a slice of the sky picture, from behind the skyline up to the top of the window.
class UVScroll {
public:
    void init();

    /// Call it from a node's draw(). `offset` is where the slice begins, as a fraction of the picture's height.
    /// Without a texture it draws nothing.
    void draw(const engine::Size& size, const engine::Texture* texture, float offset) const;

private:
    engine::Ref<engine::Shader> program;
};
