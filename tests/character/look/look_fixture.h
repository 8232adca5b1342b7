#pragma once

// Archives for the look tests: written into a fresh folder, mounted as the
// process-wide Character.nx and String.nx roots, and drawn on the recording
// renderer.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"

#include "../../support/look_tables.h"
#include "../../support/nx_temp_dir.h"
#include "../../support/render_fixture.h"

namespace pq::look_test {

// A screen box of one drawn quad.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.top << " " << box.width << "x" << box.height << ")";
}

// A sprite node: a solid bitmap of that size with its origin, an optional z
// text and the named vectors of its "map".
inline NxWriter::Node& sprite(NxWriter::Node& node, uint16_t width, uint16_t height, NxVector origin,
                              const std::map<std::string, NxVector>& map = {}, const char* z = nullptr) {
    node = NxPixels::solid(width, height, 40, 80, 120);
    node["origin"] = origin;
    for (const auto& [name, vector] : map) {
        node["map"][name] = vector;
    }
    if (z != nullptr) {
        node["z"] = z;
    }
    return node;
}

class LookArchives : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        test::reset_look_tables();
        ASSERT_TRUE(start(test::default_font_paths()));
        gl().begin_frame();
    }

    void TearDown() override {
        test::reset_look_tables();
        nx_character = NxNode();
        nx_string = NxNode();
    }

    // Saves the archive in the test's folder and opens it for the rest of the
    // process (textures keep pointing into it).
    NxNode mount(const NxWriter& writer, const std::string& name) {
        writer.save(dir_.file(name));
        return nx_add_file(dir_.file(name));
    }

    void mount_character(const NxWriter& writer) { nx_character = mount(writer, "Character.nx"); }
    void mount_string(const NxWriter& writer) { nx_string = mount(writer, "String.nx"); }

    // The boxes drawn since the last call, in paint order.
    std::vector<Box> drawn() {
        std::vector<Box> boxes;
        for (const Quad& quad : gl().quads()) {
            boxes.push_back({quad.vertices[0].x, quad.vertices[0].y, quad.vertices[2].x - quad.vertices[0].x,
                             quad.vertices[2].y - quad.vertices[0].y});
        }
        gl().begin_frame();
        return boxes;
    }

private:
    test::NxTempDir dir_;
};

}  // namespace pq::look_test
