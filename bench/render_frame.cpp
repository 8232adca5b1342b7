// Renderer costs on a real OpenGL context (run under Xvfb with Mesa):
//  - building and flushing one frame of 5,000 textured quads from 500
//    archive bitmaps plus 200 lines of markup text, with the heap allocations
//    and draw calls of a steady-state frame counted (allocs_per_frame counts
//    the whole process, the OpenGL driver included; build_allocs_per_frame
//    only the building of the frame's quad list);
//  - placing and uploading the first use of those 500 bitmaps;
//  - laying out 10,000 lines of markup text.

#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "nxwrite/nx_writer.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"
#include "render/text.h"
#include "render/texture.h"
#include "support/heap_counter.h"

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starts the renderer on a hidden window with a backend that forwards to OpenGL, then loads a
// generated archive of bitmaps and a set of texts. The benchmarks share this Scene through scene()
// and skip themselves with its error text when the start-up failed. One times whole frames through
// draw_frame, one times add_bitmap on an emptied atlas, and one times create_layout without
// drawing. They all work on the single GraphicsGL instance, so atlas and cache contents carry
// over; the frame benchmark warms up for that reason.
constexpr int BITMAPS = 500;
constexpr int QUADS = 5000;
constexpr int TEXT_LINES = 200;
constexpr int LAYOUT_LINES = 10000;

// Forwards to the real OpenGL layer and counts the draw calls.
class CountingBackend : public pq::GlBackend {
public:
    // Takes over the inner layer, which must not be null: the calls below go through it unchecked.
    explicit CountingBackend(std::unique_ptr<pq::GlBackend> inner) : inner_(std::move(inner)) {}

    // Counts from construction on and is not reset, so a reader takes the difference of two
    // readings.
    int64_t draws = 0;

    bool load_functions(std::string& e) override { return inner_->load_functions(e); }
    // The success flag and the log are references passed straight through, so the inner layer's
    // results reach the caller.
    uint32_t compile_shader(pq::ShaderStage s, const char* src, bool& ok, std::string& log) override {
        return inner_->compile_shader(s, src, ok, log);
    }
    void delete_shader(uint32_t s) override { inner_->delete_shader(s); }
    uint32_t link_program(uint32_t v, uint32_t f, bool& ok, std::string& log) override {
        return inner_->link_program(v, f, ok, log);
    }
    bool validate_program(uint32_t p, std::string& log) override { return inner_->validate_program(p, log); }
    int32_t attribute_location(uint32_t p, const char* n) override { return inner_->attribute_location(p, n); }
    int32_t uniform_location(uint32_t p, const char* n) override { return inner_->uniform_location(p, n); }
    void use_program(uint32_t p) override { inner_->use_program(p); }
    void set_uniform(int32_t l, int32_t v) override { inner_->set_uniform(l, v); }
    void set_uniform(int32_t l, float x, float y) override { inner_->set_uniform(l, x, y); }
    uint32_t create_buffer() override { return inner_->create_buffer(); }
    uint32_t create_atlas(int32_t s) override { return inner_->create_atlas(s); }
    void bind_atlas(uint32_t t, bool s) override { inner_->bind_atlas(t, s); }
    void upload_texture(int32_t x, int32_t y, int32_t w, int32_t h, pq::PixelFormat f, const void* p) override {
        inner_->upload_texture(x, y, w, h, f, p);
    }
    void set_vertex_layout(uint32_t b, int32_t c, int32_t k) override { inner_->set_vertex_layout(b, c, k); }
    void enable_blending() override { inner_->enable_blending(); }
    void set_blend(pq::BlendMode m) override { inner_->set_blend(m); }
    void clear_screen() override { inner_->clear_screen(); }
    void begin_vertices(uint32_t b, int32_t c, int32_t k, const void* d, size_t n) override {
        inner_->begin_vertices(b, c, k, d, n);
    }
    // Adds one per call, whatever the number of quads, so the count shows how well quads are
    // batched.
    void draw_quads(size_t first, size_t count) override {
        ++draws;
        inner_->draw_quads(first, count);
    }
    void end_vertices(int32_t c, int32_t k) override { inner_->end_vertices(c, k); }
    void set_viewport(int32_t w, int32_t h) override { inner_->set_viewport(w, h); }
    void read_pixels(int32_t w, int32_t h, uint8_t* p) override { inner_->read_pixels(w, h, p); }

private:
    std::unique_ptr<pq::GlBackend> inner_;
};

std::string markup_line(int i) {
    return "#bLine " + std::to_string(i) + "# of the #rchat#k log with an icon #i" + std::to_string(2000000 + i) +
           "# and more words\\nsecond row";
}

// A hidden window with the renderer started, and an archive of 500 bitmaps.
struct Scene {
    // Set only at the end of the constructor. The early returns leave it false and put the reason
    // in error, so check it before using the other members.
    bool ok = false;
    std::string error;
    GLFWwindow* window = nullptr;
    // Not owned: the renderer holds the object, and this pointer only gives access to the draw
    // count.
    CountingBackend* backend = nullptr;
    std::filesystem::path folder;
    // Declared before the bitmaps and textures taken from it, so it is destroyed after them.
    std::unique_ptr<pq::NxFile> file;
    std::vector<pq::NxBitmap> bitmaps;
    std::vector<pq::Texture> textures;
    std::vector<pq::Text> texts;

    Scene() {
        if (glfwInit() != GLFW_TRUE) {
            error = "no display (run under xvfb-run)";
            return;
        }
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        window = glfwCreateWindow(1920, 1080, "bench", nullptr, nullptr);
        if (window == nullptr) {
            error = "no OpenGL window";
            return;
        }
        // OpenGL functions can be loaded and called only with a current context, so this comes
        // before the renderer is started.
        glfwMakeContextCurrent(window);
        glfwSwapInterval(0);

        auto counting = std::make_unique<CountingBackend>(pq::make_opengl_backend());
        // Taken before the move below, which leaves the unique_ptr empty.
        backend = counting.get();
        pq::GraphicsGL& gl = pq::GraphicsGL::get();
        gl.set_backend(std::move(counting));
        pq::GraphicsGL::FontPaths fonts{"ROBOTO_REGULAR", "ROBOTO_BOLD", "NOTO_HEBREW", "", ""};
        const pq::InitError result = gl.init(fonts);
        if (result.failed()) {
            error = "renderer start-up failed";
            return;
        }
        gl.backend().set_viewport(1920, 1080);
        // Set before reinit, so the setting is already in place when the renderer starts over.
        gl.smooth = true;
        gl.reinit();

        folder = std::filesystem::temp_directory_path() / ("pq_render_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        pq::NxWriter writer;
        for (int i = 0; i < BITMAPS; ++i) {
            // Since 7 divides 49, only seven sizes occur: 16, 23, 30, 37, 44, 51 and 58. Bitmap 1
            // is 23 wide and 19 high, and bitmap 7 is back at 16 by 16.
            const auto side = static_cast<uint16_t>(16 + (i * 7) % 49);
            auto& node = writer.root()["Effect.img"][std::to_string(i)];
            node = pq::NxPixels::pattern(side, static_cast<uint16_t>(side / 2 + 8), static_cast<uint32_t>(i));
            // Whole-number division: a side of 23 gives the origin 11, 5.
            node["origin"] = pq::NxVector{side / 2, side / 4};
        }
        const std::string path = (folder / "Effect.nx").string();
        writer.save(path);
        file = std::make_unique<pq::NxFile>(path);
        for (int i = 0; i < BITMAPS; ++i) {
            const pq::NxNode node = file->root()["Effect.img"][std::to_string(i)];
            // Each node is kept in two forms: the bitmap goes to add_bitmap in BM_RenderFirstUse,
            // the texture is drawn in draw_frame.
            bitmaps.push_back(node.get_bitmap());
            textures.emplace_back(node);
        }
        for (int i = 0; i < TEXT_LINES; ++i) {
            texts.emplace_back(pq::Text::REGULAR_12, pq::Text::LEFT, pq::Text::WHITE, markup_line(i), 600);
        }
        ok = true;
    }

    // The body runs before the members are destroyed, so the archive object still exists when its
    // file is removed, which POSIX systems permit. Errors are dropped, as a destructor should not
    // throw.
    ~Scene() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Heap allocations and time of building frames (before their flush).
    int64_t build_allocations = 0;
    // Summed over frames by draw_frame. BM_RenderFrame sets both totals to zero after its warm-up,
    // so they cover the measured frames only.
    std::chrono::nanoseconds build_time{0};

    // Builds one complete frame and flushes it. The time and allocation readings enclose the
    // building alone, from begin_frame to the last text, so the flush shows up only in the figures
    // for the whole frame.
    void draw_frame() {
        pq::GraphicsGL& gl = pq::GraphicsGL::get();
        const int64_t allocations_at_start = pq::bench::heap_allocations();
        const auto started = std::chrono::steady_clock::now();
        gl.begin_frame();
        for (int q = 0; q < QUADS; ++q) {
            // Quads 1000 to 1499 and 3000 to 3499 are additive. These four switches cut the quads
            // into five stretches, and the mode is back to normal before the texts are drawn.
            if (q == 1000 || q == 3000) {
                gl.set_additive(true);
            } else if (q == 1500 || q == 3500) {
                gl.set_additive(false);
            }
            // Spreads the quads over x 40 to 1239 and y 40 to 679; quad 100 lands at 140, 220. The
            // positions depend only on q, so each frame is the same.
            const auto x = static_cast<int16_t>(40 + (q * 37) % 1200);
            const auto y = static_cast<int16_t>(40 + (q * 53) % 640);
            // 5,000 quads over 500 bitmaps draw each one ten times. Neighbouring quads use
            // different bitmaps.
            textures[static_cast<size_t>(q % BITMAPS)].draw(pq::DrawParams(pq::Point<int16_t>(x, y)));
        }
        for (int i = 0; i < TEXT_LINES; ++i) {
            // Two columns at x 10 and 610, with rows 7 apart: text 5 goes to 610, 14, and the last
            // row is at 693.
            texts[static_cast<size_t>(i)].draw(
                pq::DrawParams(pq::Point<int16_t>(static_cast<int16_t>(10 + (i % 2) * 600),
                                                  static_cast<int16_t>((i / 2) * 7))));
        }
        // The clock is read before the allocation count and the flush, so neither adds to the
        // build time.
        build_time += std::chrono::steady_clock::now() - started;
        build_allocations += pq::bench::heap_allocations() - allocations_at_start;
        gl.flush(0.9f);
    }
};

// The first benchmark to ask starts the window and the renderer. A failed start is kept as well
// and is not tried again.
Scene& scene() {
    static Scene s;
    return s;
}

void BM_RenderFrame(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    // Warm-up: every bitmap placed, every glyph cached, every buffer grown.
    for (int i = 0; i < 3; ++i) {
        s.draw_frame();
    }
    // Waits until the warm-up frames are finished, so their remaining work does not run into the
    // measured ones.
    glFinish();
    const int64_t allocations_before = pq::bench::heap_allocations();
    // The count already includes the warm-up, so only the growth from here is reported.
    const int64_t draws_before = s.backend->draws;
    s.build_allocations = 0;
    s.build_time = {};
    int64_t frames = 0;
    for (auto _ : state) {
        s.draw_frame();
        ++frames;
    }
    // The timed loop has ended by now, so this wait is not in the time. Allocations the driver
    // makes during it still count, as the heap is read afterwards.
    glFinish();
    state.counters["quads"] = static_cast<double>(pq::GraphicsGL::get().quads().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(pq::bench::heap_allocations() - allocations_before) / static_cast<double>(frames);
    state.counters["build_allocs_per_frame"] =
        static_cast<double>(s.build_allocations) / static_cast<double>(frames);
    state.counters["build_ms_per_frame"] =
        std::chrono::duration<double, std::milli>(s.build_time).count() / static_cast<double>(frames);
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(s.backend->draws - draws_before) / static_cast<double>(frames);
    state.SetLabel("5000 bitmap quads (2 additive runs) + 200 markup lines, faded");
}
// Process CPU time includes threads the driver may run, while real time is what decides the number
// of iterations.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RenderFirstUse(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    int64_t texels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied off the clock before each pass, so add_bitmap has to place every bitmap again
        // and cannot return an earlier place.
        gl.clear_atlas();
        state.ResumeTiming();
        for (const pq::NxBitmap& bitmap : s.bitmaps) {
            const pq::GraphicsGL::Offset offset = gl.add_bitmap(bitmap);
            // Adds up the area each bitmap was given, which also puts the result of add_bitmap to
            // use.
            texels += (offset.right - offset.left) * (offset.bottom - offset.top);
        }
        // Inside the timed part, so a pass ends only when its uploads are finished, not merely
        // queued.
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * BITMAPS);
    state.counters["texels_per_pass"] = static_cast<double>(texels) / static_cast<double>(state.iterations());
    state.SetLabel("500 bitmaps decoded, doubled, bordered, placed and uploaded");
}
BENCHMARK(BM_RenderFirstUse)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderLayout(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    // The strings are built before the loop, so the time covers the layout and not the string
    // building.
    std::vector<std::string> lines;
    lines.reserve(LAYOUT_LINES);
    for (int i = 0; i < LAYOUT_LINES; ++i) {
        lines.push_back(markup_line(i));
    }
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            // The result is dropped each time, so freeing a layout is part of the cost. The width
            // of 600 is the one the scene's texts use.
            benchmark::DoNotOptimize(gl.create_layout(line, pq::Text::REGULAR_12, pq::Text::LEFT, 600, true, 0, false));
            bytes += static_cast<int64_t>(line.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * LAYOUT_LINES);
    // The bytes were summed inside the loop and already cover all iterations, unlike the item
    // count, which has to be multiplied.
    state.SetBytesProcessed(bytes);
    state.SetLabel("10000 markup lines per iteration");
}
BENCHMARK(BM_RenderLayout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
