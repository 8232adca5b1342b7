/*
 * Lets widget tests draw made-up pictures and read back what was drawn by name. A test builds
 * nodes with put_picture, opens them as a file, and labels their textures with name, which stores
 * each label under the texture's atlas position. After drawing, drawn turns the renderer's quads
 * into named rectangles by looking up the same position.
 */
#include "ui_widget_fixture.h"

#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"

#include <cstdio>

namespace pq::test {

namespace {

uint8_t next_shade() {
    // Shared by all pictures of the process and not reset between tests; the first shade is 1.
    static uint8_t shade = 0;
    return ++shade;
}

}  // namespace

void WidgetTest::SetUp() {
    RenderTest::SetUp();
    ASSERT_TRUE(start(default_font_paths()));
    new_frame();
}

void WidgetTest::use_view(ViewSize size) {
    Constants& c = Constants::get();
    c.set_viewwidth(size.width);
    c.set_viewheight(size.height);
    // A refused scale ends this method here, before the renderer is set up again for the new size.
    ASSERT_TRUE(c.set_uiscale(Constants::scale_for_width(size.width)));
    GraphicsGL::get().reinit();
}

void WidgetTest::TearDown() {
    nx_ui = NxNode();
    nx_character = NxNode();
    nx_skill = NxNode();
    nx_string = NxNode();
    nx_item = NxNode();
    nx_etc = NxNode();
}

NxNode WidgetTest::open(const NxWriter& writer, const std::string& file) {
    writer.save(dir.file(file));
    // The file is kept in files, so it stays open after this call while the test uses its nodes.
    files.push_back(std::make_unique<NxFile>(dir.file(file)));
    return files.back()->root();
}

void WidgetTest::name(NxNode bitmap_node, const std::string& label) { name(Texture(bitmap_node), label); }

void WidgetTest::name(const Texture& texture, const std::string& label) {
    const GraphicsGL::Offset* offset = gl().find_offset(texture.get_bitmap().id());
    // A texture without an atlas place gets no label, and its quads would read "?" in drawn.
    if (offset != nullptr) {
        names_[{offset->left, offset->top}] = label;
    }
}

void WidgetTest::new_frame() { gl().begin_frame(); }

std::vector<DrawnQuad> WidgetTest::drawn() const {
    std::vector<DrawnQuad> out;
    const int16_t font_rows = GraphicsGL::get().font_region();
    for (const Quad& q : GraphicsGL::get().quads()) {
        DrawnQuad d;
        d.left = q.vertices[0].x;
        d.top = q.vertices[0].y;
        d.right = q.vertices[2].x;
        d.bottom = q.vertices[2].y;
        d.color = Color(q.vertices[0].r, q.vertices[0].g, q.vertices[0].b, q.vertices[0].a);
        // The first vertex's v tells the kinds apart. With a font region of 100 rows, 0 is a box,
        // 1 to 100 a glyph, and 101 or more a picture; the zero test must come first, since 0 also
        // lies within the font rows.
        if (q.vertices[0].v == 0) {
            d.name = "box";
        } else if (q.vertices[0].v <= font_rows) {
            d.name = "glyph";
        } else {
            auto it = names_.find({q.vertices[0].u, q.vertices[0].v});
            d.name = it == names_.end() ? "?" : it->second;
        }
        out.push_back(d);
    }
    return out;
}

std::vector<DrawnQuad> WidgetTest::drawn_pictures() const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& d : drawn()) {
        if (d.name != "glyph") {
            out.push_back(d);
        }
    }
    return out;
}

std::vector<std::string> WidgetTest::drawn_names() const {
    std::vector<std::string> out;
    for (const DrawnQuad& d : drawn_pictures()) {
        out.push_back(d.name);
    }
    return out;
}

NxWriter::Node& put_picture(NxWriter::Node& node, uint16_t width, uint16_t height, int32_t origin_x,
                            int32_t origin_y) {
    // A distinct colour per picture, so no two pictures share their pixels.
    uint8_t shade = next_shade();
    node = NxPixels::solid(width, height, shade, static_cast<uint8_t>(255 - shade), 7);
    node["origin"] = NxVector{origin_x, origin_y};
    return node;
}

void put_button_states(NxWriter::Node& node, uint16_t width, uint16_t height) {
    for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
        put_picture(node[state]["0"], width, height);
}

std::string image_name_of(int32_t id) {
    // Id 1302000 gives "01302000.img". The longest result, for the lowest int32_t, is 15
    // characters and fills the buffer with its terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%08d.img", id);
    return text;
}

}  // namespace pq::test
