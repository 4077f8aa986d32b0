#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

inline constexpr unsigned kPositionAttribute = 0;
inline constexpr unsigned kColourAttribute = 1;
inline constexpr unsigned kTexCoordAttribute = 2;

inline constexpr std::string_view kShaderPositionTexture = "ShaderPositionTexture";
inline constexpr std::string_view kShaderTintedTexture = "ShaderTintedTexture";

/// A linked GL program. A node that draws through GL itself hands it to Renderer::beginDirectDrawing().
class Shader : public Object {
public:
    /// Throws std::runtime_error when GL refuses the sources.
    Shader(const char* vertexSource, const char* fragmentSource);
    ~Shader() override;

    /// Makes it the current program, with the map from its vertices to GL's clip space.
    void use(const Transform& toClipSpace) const;

private:
    unsigned program = 0;
    int transformUniform = -1;
};

/// The built-in programs, each compiled when it is first asked for.
class ShaderCache {
public:
    /// Null for an unknown key.
    Ref<Shader> find(std::string_view key);

private:
    std::map<std::string, Ref<Shader>, std::less<>> compiled;
};

ShaderCache& shaders();

}  // namespace engine
