/*
 * Builds the built-in GL programs on demand and makes them current. ShaderCache::find() joins the
 * common fragment preamble to an entry's main function, has Shader compile and link it with the
 * one vertex source, and keeps the result. Attributes sit in fixed slots, so Renderer can set up
 * its arrays without asking a program for locations.
 */
#include "engine/graphics/Shader.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
    uniform mat3 toClipSpace;
    attribute vec2 position;
    attribute vec4 colour;
    attribute vec2 texCoord;
    varying vec4 tint;
    varying vec2 texel;
    void main() {
        gl_Position = vec4((toClipSpace * vec3(position, 1.0)).xy, 0.0, 1.0);
        tint = colour;
        texel = texCoord;
    })";

// Medium precision cannot address the texels of a large sheet.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec4 tint;
    varying vec2 texel;
)";

// The main function relies on the names that kFragmentPreamble declares: picture, tint and texel.
struct BuiltIn {
    std::string_view key;
    const char* fragmentMain;
};

constexpr std::array kBuiltIns{
    BuiltIn{kShaderPositionTexture, "void main() { gl_FragColor = texture2D(picture, texel); }"},
    BuiltIn{kShaderTintedTexture, "void main() { gl_FragColor = tint * texture2D(picture, texel); }"},
};

// A failed compilation is not examined here; it shows up as a failed link in the constructor.
void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached and frees it with the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource) : program(glCreateProgram()) {
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Slots take effect at linking, so they must be bound before glLinkProgram().
    glBindAttribLocation(program, kPositionAttribute, "position");
    glBindAttribLocation(program, kColourAttribute, "colour");
    glBindAttribLocation(program, kTexCoordAttribute, "texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("OpenGL ES refused a shader: ") + reason.data());
    }
    transformUniform = glGetUniformLocation(program, "toClipSpace");
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::use(const Transform& toClipSpace) const {
    const auto& [a, b, c, d, tx, ty] = toClipSpace;
    // GL wants the matrix column by column, and ES 2.0 cannot transpose it. The result is x' = a *
    // x + c * y + tx and y' = b * x + d * y + ty.
    const std::array<float, 9> columns{a, b, 0, c, d, 0, tx, ty, 1};
    // Must come first, as glUniformMatrix3fv() writes to the current program.
    glUseProgram(program);
    glUniformMatrix3fv(transformUniform, 1, GL_FALSE, columns.data());
}

Ref<Shader> ShaderCache::find(std::string_view key) {
    if (const auto found = compiled.find(key); found != compiled.end()) return found->second;
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.key != key) continue;
        const std::string fragmentSource = std::string(kFragmentPreamble) + builtIn.fragmentMain;
        // When the constructor throws, nothing is stored and the exception reaches the caller.
        return compiled.emplace(key, make<Shader>(kVertexSource, fragmentSource.c_str())).first->second;
    }
    return nullptr;
}

}  // namespace engine
