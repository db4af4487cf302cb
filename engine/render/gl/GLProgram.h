#pragma once
// One linked GLSL ES program with the renderer's fixed attribute layout.
#include <GLES2/gl2.h>

#include <string>

namespace vx {

class GLProgram {
  public:
    enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

    GLProgram() = default;
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;
    ~GLProgram() { destroy(); }

    // Compiles and links; false (with one log line naming `name`) on failure.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    // Deletes the program if it belongs to the current context; forget() drops it without GL
    // calls (the context that owned it is gone).
    void destroy();
    void forget() { program_ = 0; }

    GLuint id() const { return program_; }
    GLint projectionLocation() const { return uProjection_; }
    GLint textureLocation() const { return uTexture_; }
    // Which projection was last uploaded to this program (the renderer compares versions).
    unsigned projectionVersion = 0;

  private:
    GLuint program_ = 0;
    GLint uProjection_ = -1;
    GLint uTexture_ = -1;
};

namespace shaders {
extern const char* const kVertex;
extern const char* const kTexturedFragment;
extern const char* const kColoredFragment;
}  // namespace shaders

}  // namespace vx
