/*
 * Provides two implementations of the GlBackend interface: one issues OpenGL calls through GLEW,
 * the other does nothing and reports success. The real one stores no state of its own; handles go
 * back to the caller, while bindings live in the OpenGL context. Calls therefore depend on what
 * came before: upload_texture writes to the texture last bound by create_atlas or bind_atlas, and
 * draw_quads reads the arrays that begin_vertices set up. load_functions has to succeed before the
 * calls that need its entry points.
 */
#include "render/gl_backend.h"
#include "render/quad.h"

#include <GL/glew.h>

#include <cstddef>

namespace pq {

namespace {

// Counts the terminating null as well, which is why a log holds one character less.
constexpr GLsizei LOG_LIMIT = 512;

std::string shader_log(GLuint shader) {
    char buffer[LOG_LIMIT] = {};
    GLsizei length = 0;
    glGetShaderInfoLog(shader, LOG_LIMIT, &length, buffer);
    // The reported length excludes the null and stays 0 when OpenGL writes nothing, which gives an
    // empty string.
    return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

std::string program_log(GLuint program) {
    char buffer[LOG_LIMIT] = {};
    GLsizei length = 0;
    glGetProgramInfoLog(program, LOG_LIMIT, &length, buffer);
    return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

// The pointer arguments are byte offsets into the buffer bound to GL_ARRAY_BUFFER, and OpenGL
// records that binding during the call, so the buffer must be bound first. Each vertex supplies
// four consecutive shorts starting at x and four consecutive floats starting at r; a change to
// Quad::Vertex must keep both runs intact. The shorts are not normalized, so 300 reaches the
// shader as 300.0.
void attribute_pointers(GLint coord, GLint color) {
    glVertexAttribPointer(static_cast<GLuint>(coord), 4, GL_SHORT, GL_FALSE, sizeof(Quad::Vertex),
                          reinterpret_cast<const void*>(offsetof(Quad::Vertex, x)));
    glVertexAttribPointer(static_cast<GLuint>(color), 4, GL_FLOAT, GL_FALSE, sizeof(Quad::Vertex),
                          reinterpret_cast<const void*>(offsetof(Quad::Vertex, r)));
}

class OpenGlBackend final : public GlBackend {
public:
    bool load_functions(std::string& error) override {
        const GLenum result = glewInit();
        if (result != GLEW_OK) {
            error = reinterpret_cast<const char*>(glewGetErrorString(result));
            return false;
        }
        return true;
    }

    uint32_t compile_shader(ShaderStage stage, const char* source, bool& ok, std::string& log) override {
        const GLuint shader = glCreateShader(stage == ShaderStage::VERTEX ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
        // The null length array makes OpenGL read up to the terminating null, so source must be
        // null-terminated.
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint status = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
        ok = status == GL_TRUE;
        // The log is left untouched on success. The shader handle is returned even after a
        // failure, so releasing it remains the caller's job.
        if (!ok) {
            log = shader_log(shader);
        }
        return shader;
    }

    void delete_shader(uint32_t shader) override { glDeleteShader(shader); }

    uint32_t link_program(uint32_t vertex, uint32_t fragment, bool& ok, std::string& log) override {
        const GLuint program = glCreateProgram();
        // Both shaders stay attached after linking. A later delete_shader only marks them, and
        // OpenGL frees them once no program holds them.
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint status = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &status);
        ok = status == GL_TRUE;
        if (!ok) {
            log = program_log(program);
        }
        return program;
    }

    bool validate_program(uint32_t program, std::string& log) override {
        // Validation judges the program against the current OpenGL state, so the result depends on
        // when this is called.
        glValidateProgram(program);
        GLint status = GL_FALSE;
        glGetProgramiv(program, GL_VALIDATE_STATUS, &status);
        if (status != GL_TRUE) {
            log = program_log(program);
            return false;
        }
        return true;
    }

    int32_t attribute_location(uint32_t program, const char* name) override {
        return glGetAttribLocation(program, name);
    }

    int32_t uniform_location(uint32_t program, const char* name) override {
        // A name that is not an active uniform gives -1, and OpenGL silently ignores a set_uniform
        // to that location.
        return glGetUniformLocation(program, name);
    }

    void use_program(uint32_t program) override { glUseProgram(program); }
    // Both overloads write to the program currently in use, so use_program must come first.
    void set_uniform(int32_t location, int32_t value) override { glUniform1i(location, value); }
    void set_uniform(int32_t location, float x, float y) override { glUniform2f(location, x, y); }

    uint32_t create_buffer() override {
        GLuint buffer = 0;
        // This only reserves a name; the buffer gets its storage when begin_vertices uploads data.
        glGenBuffers(1, &buffer);
        return buffer;
    }

    uint32_t create_atlas(int32_t size) override {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        // The texture remains bound on return, so uploads can follow without a bind_atlas.
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Only level 0 is ever given storage. The default minification filter expects mipmaps, and
        // with it the texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // RGBA texels either way; naming BGRA, the order of every image
        // upload, lets a driver lay the storage out in that order so that an
        // upload is a copy rather than a per-texel swizzle (Mesa's software
        // renderer spends most of a start-up's uploads on that swizzle).
        // Immutable storage (glTexStorage2D) was measured no faster there:
        // the software renderer allocates and zeroes the 256 MiB either way,
        // a third of its start-up.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        return texture;
    }

    void bind_atlas(uint32_t texture, bool smooth) override {
        glBindTexture(GL_TEXTURE_2D, texture);
        // Alignment belongs to the context, not to the texture, so it is set again here. With the
        // default of 4, a RED row 5 pixels wide would be read as 8 bytes and the image would come
        // out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    }

    void upload_texture(int32_t x, int32_t y, int32_t w, int32_t h, PixelFormat format,
                        const void* pixels) override {
        // RED pixels fill just the red channel of the RGBA texels; green and blue become 0 and
        // alpha 1, so a shader must take the value from red.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, format == PixelFormat::BGRA ? GL_BGRA : GL_RED,
                        GL_UNSIGNED_BYTE, pixels);
    }

    void set_vertex_layout(uint32_t buffer, int32_t coord, int32_t color) override {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        attribute_pointers(coord, color);
    }

    void enable_blending() override {
        glEnable(GL_BLEND);
        // The same factors as BlendMode::NORMAL, so drawing starts in that mode.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void set_blend(BlendMode mode) override {
        // Additive keeps the whole destination. A source of 200 at alpha 0.5 over 100 gives 100 +
        // 100 = 200, where normal blending gives 100 + 50 = 150.
        glBlendFunc(GL_SRC_ALPHA, mode == BlendMode::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }

    void clear_screen() override {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void begin_vertices(uint32_t buffer, int32_t coord, int32_t color, const void* data, size_t bytes) override {
        glEnableVertexAttribArray(static_cast<GLuint>(coord));
        glEnableVertexAttribArray(static_cast<GLuint>(color));
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Replaces the buffer's entire storage, so quads from an earlier call are gone afterwards
        // and quad indices start again at 0.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
        attribute_pointers(coord, color);
    }

    void draw_quads(size_t first_quad, size_t quad_count) override {
        // Four vertices make a quad: first_quad 3 with quad_count 2 draws vertices 12 to 19.
        // GL_QUADS, like the matrix calls in set_viewport, needs a context that still offers the
        // compatibility features.
        glDrawArrays(GL_QUADS, static_cast<GLint>(first_quad * 4), static_cast<GLsizei>(quad_count * 4));
    }

    void end_vertices(int32_t coord, int32_t color) override {
        glDisableVertexAttribArray(static_cast<GLuint>(coord));
        glDisableVertexAttribArray(static_cast<GLuint>(color));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    void set_viewport(int32_t width, int32_t height) override {
        glViewport(0, 0, width, height);
        // The projection matrix stays selected afterwards, so later matrix calls would act on it.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }

    void read_pixels(int32_t width, int32_t height, uint8_t* rgba) override {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        // The caller's buffer must hold width x height x 4 bytes.
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
};

// Reports success and hands out 0 for each handle and location, so set-up code runs through
// without taking its error paths.
class NullBackend final : public GlBackend {
public:
    bool load_functions(std::string&) override { return true; }
    uint32_t compile_shader(ShaderStage, const char*, bool& ok, std::string&) override {
        ok = true;
        return 0;
    }
    void delete_shader(uint32_t) override {}
    uint32_t link_program(uint32_t, uint32_t, bool& ok, std::string&) override {
        ok = true;
        return 0;
    }
    bool validate_program(uint32_t, std::string&) override { return true; }
    int32_t attribute_location(uint32_t, const char*) override { return 0; }
    int32_t uniform_location(uint32_t, const char*) override { return 0; }
    void use_program(uint32_t) override {}
    void set_uniform(int32_t, int32_t) override {}
    void set_uniform(int32_t, float, float) override {}
    uint32_t create_buffer() override { return 0; }
    uint32_t create_atlas(int32_t) override { return 0; }
    void bind_atlas(uint32_t, bool) override {}
    void upload_texture(int32_t, int32_t, int32_t, int32_t, PixelFormat, const void*) override {}
    void set_vertex_layout(uint32_t, int32_t, int32_t) override {}
    void enable_blending() override {}
    void set_blend(BlendMode) override {}
    void clear_screen() override {}
    void begin_vertices(uint32_t, int32_t, int32_t, const void*, size_t) override {}
    void draw_quads(size_t, size_t) override {}
    void end_vertices(int32_t, int32_t) override {}
    void set_viewport(int32_t, int32_t) override {}
    void read_pixels(int32_t width, int32_t height, uint8_t* rgba) override {
        // Zero-fills the buffer so that callers read defined pixels. The 64-bit product matters
        // for large sizes: 32768 x 16384 x 4 is 2^31, one more than int32_t can hold.
        for (int64_t i = 0; i < int64_t{width} * height * 4; ++i) {
            rgba[i] = 0;
        }
    }
};

}  // namespace

std::unique_ptr<GlBackend> make_opengl_backend() {
    return std::make_unique<OpenGlBackend>();
}

std::unique_ptr<GlBackend> make_null_backend() {
    return std::make_unique<NullBackend>();
}

}  // namespace pq
