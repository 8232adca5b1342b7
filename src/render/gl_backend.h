#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pq {

enum class ShaderStage { VERTEX, FRAGMENT };
enum class PixelFormat { BGRA, RED };
enum class BlendMode { NORMAL, ADDITIVE };

// The OpenGL calls of the renderer, the window and the screenshot, one thin
// layer so that everything above it can run against a recording fake.
class GlBackend {
public:
    virtual ~GlBackend() = default;

    // Loads the entry points beyond OpenGL 1.1 (the context must be current).
    virtual bool load_functions(std::string& error) = 0;

    // Compiles one stage; ok says whether the compile status is true, log
    // holds the info log (at most 511 characters).
    virtual uint32_t compile_shader(ShaderStage stage, const char* source, bool& ok, std::string& log) = 0;
    virtual void delete_shader(uint32_t shader) = 0;
    virtual uint32_t link_program(uint32_t vertex, uint32_t fragment, bool& ok, std::string& log) = 0;
    virtual bool validate_program(uint32_t program, std::string& log) = 0;
    virtual int32_t attribute_location(uint32_t program, const char* name) = 0;
    virtual int32_t uniform_location(uint32_t program, const char* name) = 0;
    virtual void use_program(uint32_t program) = 0;
    virtual void set_uniform(int32_t location, int32_t value) = 0;
    virtual void set_uniform(int32_t location, float x, float y) = 0;

    virtual uint32_t create_buffer() = 0;
    // Generates and binds a size x size RGBA texture without data, unpack
    // alignment 1, linear filters.
    virtual uint32_t create_atlas(int32_t size) = 0;
    // Binds the atlas; linear minifying filter, magnifying filter linear when
    // smooth, else nearest; unpack alignment 1.
    virtual void bind_atlas(uint32_t texture, bool smooth) = 0;
    // Writes w x h pixels of one byte (RED) or four bytes (BGRA) each at (x, y).
    virtual void upload_texture(int32_t x, int32_t y, int32_t w, int32_t h, PixelFormat format,
                                const void* pixels) = 0;

    // Sets the two vertex attribute pointers for the quad layout on the buffer.
    virtual void set_vertex_layout(uint32_t buffer, int32_t coord, int32_t color) = 0;
    virtual void enable_blending() = 0;
    virtual void set_blend(BlendMode mode) = 0;
    virtual void clear_screen() = 0;
    // Enables both attribute arrays, binds the buffer, uploads the vertices
    // (stream usage) and sets the attribute pointers.
    virtual void begin_vertices(uint32_t buffer, int32_t coord, int32_t color, const void* data,
                                size_t bytes) = 0;
    virtual void draw_quads(size_t first_quad, size_t quad_count) = 0;
    // Disables both attribute arrays and unbinds the buffer.
    virtual void end_vertices(int32_t coord, int32_t color) = 0;

    // Viewport over the drawable and an identity projection.
    virtual void set_viewport(int32_t width, int32_t height) = 0;
    // Reads the back buffer as RGBA rows, bottom row first.
    virtual void read_pixels(int32_t width, int32_t height, uint8_t* rgba) = 0;
};

// The backend that makes the real OpenGL calls through GLEW.
std::unique_ptr<GlBackend> make_opengl_backend();

// A backend that does nothing: in use before a context exists, so objects
// built then (textures of the process-wide objects) never touch OpenGL.
std::unique_ptr<GlBackend> make_null_backend();

}  // namespace pq
