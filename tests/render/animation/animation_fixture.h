#pragma once

#include "data/nx/nx_file.h"
#include "nxwrite/nx_writer.h"
#include "render/draw_params.h"
#include "render/graphics_gl.h"

#include "../../support/nx_temp_dir.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// What one drawn quad shows: its box and its colour.
struct DrawnQuad {
    int16_t left;
    int16_t top;
    int16_t width;
    int16_t height;
    float r;
    float g;
    float b;
    float a;
};

// A started renderer on the recording backend and a fresh working folder for
// the generated archive. Frames are told apart by the width of their image:
// frame_image(w) is a w x 4 bitmap with its origin at the top-left corner.
class AnimationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(default_font_paths()));
    }

    // Saves the archive and returns its root; it stays open for the test.
    NxNode open(const NxWriter& writer) {
        const std::string path = dir.file("Effect" + std::to_string(files.size()) + ".nx");
        writer.save(path);
        files.push_back(std::make_unique<NxFile>(path));
        return files.back()->root();
    }

    static NxPixels frame_image(uint16_t width) { return NxPixels::solid(width, 4, 10, 20, 30); }

    // The quads appended by one drawing call, in order.
    std::vector<DrawnQuad> drawn(const std::function<void()>& draw) {
        gl().begin_frame();
        draw();
        std::vector<DrawnQuad> out;
        for (const Quad& q : gl().quads()) {
            const auto& lt = q.vertices[0];
            const auto& rb = q.vertices[2];
            out.push_back({lt.x, lt.y, static_cast<int16_t>(rb.x - lt.x), static_cast<int16_t>(rb.y - lt.y), lt.r,
                           lt.g, lt.b, lt.a});
        }
        return out;
    }

    // The widths of the quads one drawing call appends.
    std::vector<int16_t> widths(const std::function<void()>& draw) {
        std::vector<int16_t> out;
        for (const DrawnQuad& q : drawn(draw)) out.push_back(q.width);
        return out;
    }

    NxTempDir dir;
    std::vector<std::unique_ptr<NxFile>> files;
};

}  // namespace pq::test
