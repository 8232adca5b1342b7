#pragma once

#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"

#include "../../support/nx_temp_dir.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// What one drawn quad shows.
struct SceneQuad {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    float a;

    int16_t width() const { return static_cast<int16_t>(right - left); }
};

// A started renderer on the recording backend, a working folder for the
// generated archives, and the archive roots and view size put back after
// each test. The view is 1280 x 720 at scale 1 unless a test changes it.
class SceneryTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        set_view(1280, 720);
        ASSERT_TRUE(start(default_font_paths()));
    }

    void TearDown() override {
        nx_map = NxNode();
        nx_etc = NxNode();
        nx_effect = NxNode();
        nx_skill = NxNode();
        nx_item = NxNode();
        Constants& constants = Constants::get();
        constants.set_viewwidth(1920);
        constants.set_viewheight(1080);
        constants.set_uiscale(1.5f);
        GraphicsGL::get().reinit();
    }

    static void set_view(int16_t width, int16_t height) {
        Constants& constants = Constants::get();
        constants.set_viewwidth(width);
        constants.set_viewheight(height);
        constants.set_uiscale(1.0f);
    }

    // Makes the screen so wide that no copy is clipped away; scenery built
    // before keeps the view size it was built with.
    void wide_screen() {
        set_view(16000, 16000);
        gl().reinit();
    }

    // Saves the archive and returns its root; it stays open for the test.
    NxNode open(const NxWriter& writer) {
        const std::string path = dir.file("Archive" + std::to_string(files.size()) + ".nx");
        writer.save(path);
        files.push_back(std::make_unique<NxFile>(path));
        return files.back()->root();
    }

    // A picture told apart by its width, with its origin at the top-left corner.
    static NxPixels picture(uint16_t width, uint16_t height = 4) { return NxPixels::solid(width, height, 9, 8, 7); }

    // The quads one drawing call appends, in order.
    std::vector<SceneQuad> drawn(const std::function<void()>& draw) {
        gl().begin_frame();
        draw();
        std::vector<SceneQuad> out;
        for (const Quad& q : gl().quads()) {
            const auto& lt = q.vertices[0];
            const auto& rb = q.vertices[2];
            out.push_back({lt.x, lt.y, rb.x, rb.y, lt.a});
        }
        return out;
    }

    std::vector<int16_t> widths(const std::function<void()>& draw) {
        std::vector<int16_t> out;
        for (const SceneQuad& q : drawn(draw)) out.push_back(q.width());
        return out;
    }

    NxTempDir dir;
    std::vector<std::unique_ptr<NxFile>> files;
};

}  // namespace pq::test
