/*
 * Declares a GL backend whose public fields are both its controls and its results. A test sets the
 * switches before the renderer makes its calls, then reads the lists and counters. The uploads,
 * draws and blend_changes lists grow until a test empties them, while vertices, the viewport and
 * the uniform values hold only the latest call.
 */
#pragma once

#include "render/gl_backend.h"
#include "render/quad.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

// A GlBackend that performs nothing and remembers every call that matters
// for layout, placement and paint order.
class RecordingGlBackend : public GlBackend {
public:
    struct Upload {
        int32_t x;
        int32_t y;
        int32_t w;
        int32_t h;
        PixelFormat format;
        std::vector<uint8_t> pixels;  // kept when keep_pixels is on
    };

    // A range counted in quads, not vertices, with the blend mode in force when the draw was made.
    struct Draw {
        size_t first;
        size_t count;
        BlendMode blend;
    };

    // Failure switches for the start-up error paths.
    bool fail_functions = false;
    // Each compile switch affects its own stage only, so either log can be provoked alone.
    bool fail_vertex = false;
    bool fail_fragment = false;
    bool fail_link = false;
    bool fail_validate = false;
    // Applies to attributes and uniforms alike, since both are looked up in one table; the lookup
    // then gives -1.
    std::string missing_name;  // a shader variable reported as absent

    // Must be on before the upload happens; while off, Upload::pixels stays empty.
    bool keep_pixels = false;

    std::vector<Upload> uploads;
    // Holds the draws of all frames. The ranges refer to the quad list uploaded at the time, so
    // those of older frames need not fit vertices.
    std::vector<Draw> draws;
    std::vector<Quad> vertices;  // the last uploaded quad list
    // Includes calls that set the mode already in force.
    std::vector<BlendMode> blend_changes;
    int clears = 0;
    int vertex_uploads = 0;
    // Stays -1 until the uniform at the "fontregion" location is set.
    int32_t font_region = -1;
    float screen_width = 0;
    float screen_height = 0;
    // The linear flag of the last bind_atlas.
    bool smooth = false;
    int32_t viewport_width = 0;
    int32_t viewport_height = 0;

    // Draw calls of the last flush only.
    std::vector<Draw> frame_draws() const;

    bool load_functions(std::string& error) override;
    uint32_t compile_shader(ShaderStage stage, const char* source, bool& ok, std::string& log) override;
    void delete_shader(uint32_t) override {}
    uint32_t link_program(uint32_t, uint32_t, bool& ok, std::string& log) override;
    bool validate_program(uint32_t, std::string& log) override;
    int32_t attribute_location(uint32_t, const char* name) override;
    int32_t uniform_location(uint32_t, const char* name) override;
    void use_program(uint32_t) override {}
    void set_uniform(int32_t location, int32_t value) override;
    void set_uniform(int32_t location, float x, float y) override;
    uint32_t create_buffer() override { return 1; }
    uint32_t create_atlas(int32_t) override { return 1; }
    void bind_atlas(uint32_t, bool linear) override { smooth = linear; }
    void upload_texture(int32_t x, int32_t y, int32_t w, int32_t h, PixelFormat format, const void* pixels) override;
    void set_vertex_layout(uint32_t, int32_t, int32_t) override {}
    void enable_blending() override {}
    void set_blend(BlendMode mode) override;
    void clear_screen() override;
    void begin_vertices(uint32_t, int32_t, int32_t, const void* data, size_t bytes) override;
    void draw_quads(size_t first_quad, size_t quad_count) override;
    void end_vertices(int32_t, int32_t) override {}
    void set_viewport(int32_t width, int32_t height) override;
    void read_pixels(int32_t width, int32_t height, uint8_t* rgba) override;

private:
    // Stamped on draws made before the first set_blend, though it never enters blend_changes by
    // itself.
    BlendMode blend_ = BlendMode::NORMAL;
    size_t frame_start_ = 0;
};

}  // namespace pq::test
