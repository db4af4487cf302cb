/*
 * Compiles a vertex and a fragment shader, links them with fixed attribute slots and looks up the
 * uniform locations the renderer uses. build() first drops any earlier program and stores the new
 * one only after a successful link, so a failure leaves id() at 0. Both build() and destroy() make
 * GL calls and need the owning context current.
 */
#include "engine/render/gl/GLProgram.h"

#include <vector>

#include "engine/base/Log.h"

namespace vx {

namespace shaders {
// Positions are world units with z towards the viewer; u_projection maps the current target.
const char* const kVertex = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
)";

// The precision line only where GLSL ES wants it, so a desktop GL context compiles these too.
const char* const kTexturedFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Has no sampler, so its u_texture location is -1 and build() skips the texture unit setup.
const char* const kColoredFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";
}  // namespace shaders

namespace {

GLuint compile(GLenum type, const char* source, const char* name) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so the log is a valid string even when the driver reports no
        // length.
        std::vector<char> log(size_t(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        logError("Shader %s (%s) failed to compile: %s", name,
                 type == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GLProgram::build(const char* name, const char* vertexSource, const char* fragmentSource) {
    destroy();
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Both stages are compiled before this test, so errors in either are logged in one go; the one
    // that succeeded is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Bindings take effect only at link time, so they come before it. Equal slots in both programs
    // let one vertex layout serve either.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        logError("Shader %s failed to link: %s", name, log);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    uProjection_ = glGetUniformLocation(program, "u_projection");
    uTexture_ = glGetUniformLocation(program, "u_texture");
    // A new program has no matrix yet; resetting the version makes the renderer upload one.
    projectionVersion = 0;
    if (uTexture_ >= 0) {
        // glUniform1i acts on the program in use, so it is selected briefly. This leaves program 0
        // in use, which code tracking GL state must allow for.
        glUseProgram(program);
        glUniform1i(uTexture_, 0);
        glUseProgram(0);
    }
    return true;
}

void GLProgram::destroy() {
    if (program_) glDeleteProgram(program_);
    // Zeroing the name makes a repeated call do nothing; the uniform locations keep their old
    // values until the next build.
    program_ = 0;
}

}  // namespace vx
