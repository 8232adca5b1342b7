/*
 * Answers the renderer without drawing: each call either reports what the failure switches ask for
 * or leaves a trace in the public fields. Start-up calls hand out fixed ids and name-based
 * locations, and set_uniform uses those same locations to recognise which value it is given.
 * Afterwards clear_screen marks where a frame's draws start, set_blend chooses the mode stamped on
 * later draws, and draw_quads appends them.
 */
#include "render_recording_backend.h"

#include <cstring>

namespace pq::test {

namespace {

// Locations handed out for the shader variables by name.
constexpr const char* NAMES[] = {"coord", "color", "texture", "atlassize", "screensize", "yoffset", "fontregion"};

// The position in NAMES is the location: "screensize" gives 4 and "fontregion" gives 6.
// set_uniform compares against these numbers, so reordering NAMES breaks it. The name picked as
// missing and names not in the table give -1.
int32_t location_of(const char* name, const std::string& missing) {
    if (missing == name) {
        return -1;
    }
    // The bound is the length of NAMES and has to grow with it.
    for (int32_t i = 0; i < 7; ++i) {
        if (std::strcmp(NAMES[i], name) == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// Copies from the index stored by the last clear_screen to the end, or everything if there was no
// clear yet. The draws list must not be shortened between that clear and this call.
std::vector<RecordingGlBackend::Draw> RecordingGlBackend::frame_draws() const {
    return std::vector<Draw>(draws.begin() + static_cast<std::ptrdiff_t>(frame_start_), draws.end());
}

bool RecordingGlBackend::load_functions(std::string& error) {
    if (fail_functions) {
        error = "Missing GL version";
        return false;
    }
    return true;
}

uint32_t RecordingGlBackend::compile_shader(ShaderStage stage, const char*, bool& ok, std::string& log) {
    ok = !(stage == ShaderStage::VERTEX ? fail_vertex : fail_fragment);
    if (!ok) {
        log = stage == ShaderStage::VERTEX ? "vertex log" : "fragment log";
    }
    // The id comes back on failure too; only ok tells the caller the result.
    return stage == ShaderStage::VERTEX ? 1 : 2;
}

uint32_t RecordingGlBackend::link_program(uint32_t, uint32_t, bool& ok, std::string& log) {
    ok = !fail_link;
    if (!ok) {
        log = "link log";
    }
    return 3;
}

bool RecordingGlBackend::validate_program(uint32_t, std::string& log) {
    if (fail_validate) {
        log = "validate log";
        return false;
    }
    return true;
}

int32_t RecordingGlBackend::attribute_location(uint32_t, const char* name) {
    return location_of(name, missing_name);
}

int32_t RecordingGlBackend::uniform_location(uint32_t, const char* name) {
    return location_of(name, missing_name);
}

void RecordingGlBackend::set_uniform(int32_t location, int32_t value) {
    if (location == 6) {
        font_region = value;
    }
}

void RecordingGlBackend::set_uniform(int32_t location, float x, float y) {
    if (location == 4) {
        screen_width = x;
        screen_height = y;
    }
}

void RecordingGlBackend::upload_texture(int32_t x, int32_t y, int32_t w, int32_t h, PixelFormat format,
                                        const void* pixels) {
    Upload upload{x, y, w, h, format, {}};
    // A null pointer still records the upload, with no pixels. A 30 x 30 BGRA upload copies 3600
    // bytes, any other format 900.
    if (keep_pixels && pixels != nullptr) {
        const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * (format == PixelFormat::BGRA ? 4 : 1);
        const auto* begin = static_cast<const uint8_t*>(pixels);
        upload.pixels.assign(begin, begin + bytes);
    }
    uploads.push_back(std::move(upload));
}

void RecordingGlBackend::set_blend(BlendMode mode) {
    blend_ = mode;
    blend_changes.push_back(mode);
}

void RecordingGlBackend::clear_screen() {
    ++clears;
    // Earlier draws stay in the list; only the start index moves.
    frame_start_ = draws.size();
}

void RecordingGlBackend::begin_vertices(uint32_t, int32_t, int32_t, const void* data, size_t bytes) {
    ++vertex_uploads;
    const auto* quads = static_cast<const Quad*>(data);
    // Replaces the previous list; bytes that do not fill a whole Quad are dropped by the division.
    vertices.assign(quads, quads + bytes / sizeof(Quad));
}

void RecordingGlBackend::draw_quads(size_t first_quad, size_t quad_count) {
    draws.push_back({first_quad, quad_count, blend_});
}

void RecordingGlBackend::set_viewport(int32_t width, int32_t height) {
    viewport_width = width;
    viewport_height = height;
}

void RecordingGlBackend::read_pixels(int32_t width, int32_t height, uint8_t* rgba) {
    // The caller's buffer must hold width * height * 4 bytes.
    std::memset(rgba, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

}  // namespace pq::test
