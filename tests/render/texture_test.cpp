/*
 * Checks textures built from archive bitmaps, raw pixel blocks and image files, and what they
 * draw. Archive cases write a small archive to a temporary folder, open it again and pass its
 * nodes to Texture, so the data goes through the real file format. Pixel blocks and image files
 * take their ids from a counter shared by the whole process, so those cases read it first and
 * compare against that value. The last case starts a renderer of its own, because it needs a
 * texture that is older than the renderer's start.
 */
#include "render/texture.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"

#include "../support/nx_temp_dir.h"
#include "../support/process_state.h"
#include "../support/render_fixture.h"

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pq {
namespace {

// Archives in a temporary folder with the roots of the Map001 and MapLatest
// archives set as the start-up would.
class TextureTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
    }

    // The two roots are globals: they are emptied here, before the fixture closes the archives
    // they came from, and so do not reach the next case.
    void TearDown() override {
        nx_map001 = NxNode();
        nx_map_latest = NxNode();
    }

    // Saves, reopens and returns the root. The archive stays open in files until the fixture goes,
    // so the returned node can be used for the whole case.
    NxNode open(NxWriter& writer, const std::string& name) {
        writer.save(dir.file(name));
        files.push_back(std::make_unique<NxFile>(dir.file(name)));
        return files.back()->root();
    }

    test::NxTempDir dir;
    // Declared after dir and therefore destroyed before it, so the archives are closed before the
    // folder object goes. The unique_ptr keeps each NxFile at one address while the vector grows.
    std::vector<std::unique_ptr<NxFile>> files;
};

TEST_F(TextureTest, BitmapNodeKeepsOriginAndIsPlacedAtOnce) {
    NxWriter w;
    auto& icon = w.root()["icon"];
    icon = NxPixels::pattern(12, 7, 3);
    icon["origin"] = NxVector{4, -2};
    w.root()["number"] = 5;
    const NxNode root = open(w, "Item.nx");

    const Texture texture(root["icon"]);
    EXPECT_TRUE(texture.is_valid());
    EXPECT_EQ(texture.get_dimensions(), Point<int16_t>(12, 7));
    EXPECT_EQ(texture.get_origin(), Point<int16_t>(4, -2));
    EXPECT_EQ(texture.get_pixel_id(), 0u);
    // The bitmap already has its place in the atlas after construction, before any draw.
    EXPECT_NE(gl().find_offset(texture.get_bitmap().id()), nullptr);
    // 12 pixels doubled are 24, plus one border pixel on each side.
    ASSERT_EQ(backend().uploads.back().w, 26);  // doubled and bordered

    // A number, a missing node and a root without a bitmap each give an empty texture instead of
    // an error.
    for (const NxNode other : {root["number"], root["missing"], root}) {
        const Texture empty(other);
        EXPECT_FALSE(empty.is_valid());
        EXPECT_EQ(empty.get_dimensions(), Point<int16_t>(0, 0));
    }
}

TEST_F(TextureTest, DrawPlacesTheOriginAtThePosition) {
    NxWriter w;
    auto& icon = w.root()["icon"];
    icon = NxPixels::solid(10, 10, 1, 2, 3);
    icon["origin"] = NxVector{5, 5};
    const Texture texture(open(w, "Item.nx")["icon"]);
    gl().begin_frame();
    texture.draw(DrawParams(Point<int16_t>(100, 100)));
    ASSERT_EQ(gl().quads().size(), 1u);
    // The origin is subtracted from the position: 100 - 5 = 95, and the 10-pixel bitmap then ends
    // at 105.
    EXPECT_EQ(gl().quads()[0].vertices[0].x, 95);
    EXPECT_EQ(gl().quads()[0].vertices[2].y, 105);
    // An empty texture may be drawn; it adds no quad, so the count stays 1.
    Texture().draw(DrawParams(Point<int16_t>(0, 0)));
    EXPECT_EQ(gl().quads().size(), 1u);
}

TEST_F(TextureTest, Map001LinksFollowOnlyMapPaths) {
    NxWriter latest;
    latest.root()["Back"]["sky.img"]["0"] = NxPixels::solid(30, 20, 0, 0, 255);
    latest.root()["Back"]["word"] = "not a bitmap";
    nx_map_latest = open(latest, "MapLatest.nx");

    NxWriter map001;
    // Each node has its own 3x3 bitmap beside the link, while the link target is 30x20, so the
    // size tells which of the two was used.
    auto add = [&](const char* name, const char* link) {
        auto& node = map001.root()[name];
        node = NxPixels::solid(3, 3, 255, 0, 0);
        node["origin"] = NxVector{1, 2};
        node["_outlink"] = link;
    };
    add("linked", "Map/Back/sky.img/0");
    add("other_word", "Map001/Back/sky.img/0");
    add("mob", "Mob/Back/sky.img/0");
    add("no_slash", "Map");
    add("missing", "Map/Back/none.img/0");
    add("to_string", "Map/Back/word");
    nx_map001 = open(map001, "Map001.nx");

    const Texture linked(nx_map001["linked"]);
    EXPECT_EQ(linked.get_dimensions(), Point<int16_t>(30, 20));
    // Only the pixels come from the link; the origin stays that of the linking node.
    EXPECT_EQ(linked.get_origin(), Point<int16_t>(1, 2));
    EXPECT_EQ(linked.get_bitmap().id(), nx_map_latest["Back"]["sky.img"]["0"].get_bitmap().id());

    // The node's own bitmap is used when the first path part is not exactly "Map", when no path
    // follows it, or when nothing is found there.
    for (const char* name : {"other_word", "mob", "no_slash", "missing"}) {
        const Texture own(nx_map001[name]);
        EXPECT_EQ(own.get_dimensions(), Point<int16_t>(3, 3)) << name;
    }

    // Here the target exists but is a string. The link is still followed, so the texture is empty
    // and does not fall back to its own bitmap.
    const Texture to_string(nx_map001["to_string"]);
    EXPECT_FALSE(to_string.is_valid());
    EXPECT_EQ(to_string.get_dimensions(), Point<int16_t>(0, 0));
}

TEST_F(TextureTest, LinksOutsideMap001AreIgnored) {
    NxWriter latest;
    latest.root()["sky"] = NxPixels::solid(30, 20, 0, 0, 255);
    nx_map_latest = open(latest, "MapLatest.nx");
    NxWriter map;
    map.root()["tile"] = NxPixels::solid(3, 3, 255, 0, 0);
    // The target exists in MapLatest, so the 3x3 result shows that the link was not followed; this
    // archive is never set as nx_map001.
    map.root()["tile"]["_outlink"] = "Map/sky";
    const NxNode root = open(map, "Map.nx");
    EXPECT_EQ(Texture(root["tile"]).get_dimensions(), Point<int16_t>(3, 3));
}

TEST_F(TextureTest, PixelBlocksRegisterOncePerName) {
    // Other tests of the program register blocks too, in any order: the
    // names here are this test's own and the ids are counted from here.
    const uint64_t first = Texture::next_image_id();
    EXPECT_GE(first, uint64_t{1} << 48);
    const Texture a("once-per-name glow", 2, 2, std::vector<uint8_t>(16, 0xAA), Point<int16_t>(1, 1));
    // The name is already registered, so these 3x1 pixels are dropped: b shares the id and 2x2
    // size of a, and only its origin is its own.
    const Texture b("once-per-name glow", 3, 1, std::vector<uint8_t>(12, 0x55), Point<int16_t>(0, 0));
    EXPECT_EQ(a.get_pixel_id(), first);
    EXPECT_EQ(b.get_pixel_id(), first);
    EXPECT_EQ(b.get_dimensions(), Point<int16_t>(2, 2));
    EXPECT_EQ(b.get_origin(), Point<int16_t>(0, 0));
    const Texture c("once-per-name spark", 1, 1, std::vector<uint8_t>(4, 0x11), Point<int16_t>(0, 0));
    EXPECT_EQ(c.get_pixel_id(), first + 1);

    // 10 x 10 pixels of four bytes need 400 bytes, and one is missing.
    const Texture bad("once-per-name bad", 10, 10, std::vector<uint8_t>(399), Point<int16_t>(0, 0));
    EXPECT_FALSE(bad.is_valid());
    const Texture zero("once-per-name zero", 0, 10, {}, Point<int16_t>(0, 0));
    EXPECT_FALSE(zero.is_valid());
    // Just the two accepted names took an id; the refused blocks used none.
    EXPECT_EQ(Texture::next_image_id(), first + 2);

    gl().begin_frame();
    a.draw(DrawParams(Point<int16_t>(10, 10)));
    ASSERT_EQ(gl().quads().size(), 1u);
    EXPECT_NE(gl().find_offset(first), nullptr);
}

TEST_F(TextureTest, ImageFilesAreDecodedOnceAsBgra) {
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};  // red, then half-transparent blue
    const std::string path = dir.file("Icon.png");
    // The last argument is the row length in bytes: two pixels of four.
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 1, 4, rgba, 8), 0);

    const uint64_t first = Texture::next_image_id();
    // A file that cannot be loaded gives null and takes no id.
    EXPECT_EQ(Texture::load_image(dir.file("none.png")), nullptr);
    EXPECT_EQ(Texture::next_image_id(), first);

    const Texture icon(path, Point<int16_t>(3, 4));
    ASSERT_TRUE(icon.is_valid());
    EXPECT_EQ(icon.get_pixel_id(), first);
    EXPECT_EQ(icon.get_dimensions(), Point<int16_t>(2, 1));
    EXPECT_EQ(icon.get_origin(), Point<int16_t>(3, 4));
    const CachedImage* image = Texture::load_image(path);
    ASSERT_NE(image, nullptr);
    // Red and blue change places and alpha stays last: {255, 0, 0, 255} becomes {0, 0, 255, 255}.
    EXPECT_EQ(*image->pixels, (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 128}));
    EXPECT_EQ(Texture(path, Point<int16_t>(0, 0)).get_pixel_id(), first);

    const Texture missing(dir.file("none.png"), Point<int16_t>(5, 5));
    EXPECT_FALSE(missing.is_valid());
    // The origin passed in is dropped along with the failed image.
    EXPECT_EQ(missing.get_origin(), Point<int16_t>(0, 0));
}

TEST_F(TextureTest, ShiftOriginSubtracts) {
    Texture texture("dot", 1, 1, std::vector<uint8_t>(4), Point<int16_t>(10, 20));
    texture.shift_origin(Point<int16_t>(3, -2));
    // 10 - 3 = 7 and 20 - (-2) = 22.
    EXPECT_EQ(texture.get_origin(), Point<int16_t>(7, 22));
}

TEST_F(TextureTest, RefusedBitmapIsNotDecodedAgain) {
    NxWriter w;
    w.root()["huge"] = NxPixels::solid(8193, 1, 0, 0, 0);
    const Texture huge(open(w, "Huge.nx")["huge"]);
    gl().begin_frame();
    for (int frame = 0; frame < 3; ++frame) {
        // Drawing a refused bitmap must be harmless on each frame: it adds no quad and never gets
        // a place in the atlas.
        huge.draw(DrawParams(Point<int16_t>(0, 0)));
    }
    EXPECT_TRUE(gl().quads().empty());
    EXPECT_EQ(gl().find_offset(huge.get_bitmap().id()), nullptr);
}

// Textures of the process-wide objects are built before any OpenGL context:
// they are placed through the do-nothing layer and placed again for real at
// their first draw after the renderer starts.
TEST(TextureWithoutContextTest, BuiltBeforeTheRendererStarts) {
    // A renderer that no earlier case started.
    test::renew<GraphicsGL>();
    test::NxTempDir dir;
    NxWriter w;
    w.root()["icon"] = NxPixels::pattern(5, 5, 1);
    w.save(dir.file("Early.nx"));
    NxFile file(dir.file("Early.nx"));
    const Texture early(file.root()["icon"]);
    ASSERT_TRUE(early.is_valid());
    EXPECT_NE(GraphicsGL::get().find_offset(early.get_bitmap().id()), nullptr);

    auto backend = std::make_unique<test::RecordingGlBackend>();
    // The reference has to be taken before the move, after which the local pointer is empty and
    // the renderer owns the backend.
    test::RecordingGlBackend& recording = *backend;
    GraphicsGL::get().set_backend(std::move(backend));
    ASSERT_FALSE(GraphicsGL::get().init(test::default_font_paths()).failed());
    GraphicsGL::get().reinit();
    // The place given before the start is forgotten, so the next draw has to upload the bitmap
    // again.
    EXPECT_EQ(GraphicsGL::get().find_offset(early.get_bitmap().id()), nullptr);
    // Counted just before the draw, so that uploads made while starting do not enter the
    // comparison.
    const size_t uploads = recording.uploads.size();
    GraphicsGL::get().begin_frame();
    early.draw(DrawParams(Point<int16_t>(50, 50)));
    EXPECT_EQ(recording.uploads.size(), uploads + 1);
    EXPECT_EQ(GraphicsGL::get().quads().size(), 1u);
}

}  // namespace
}  // namespace pq
