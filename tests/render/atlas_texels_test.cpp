/*
 * Checks that the vector versions of the image upscaler give the same atlas as the scalar one for
 * whole maps. A map is written to an archive, then loaded and drawn once per kernel with a fresh
 * renderer, whose backend hashes what is uploaded. Placements, upload count and hash must equal
 * those of the scalar run. The renderer, the constants and the map node are shared by the whole
 * process, so each load replaces or clears what it used, and TearDown does so again.
 */
#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/map/map_portals.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "render/upscale.h"

#include "../support/nx_temp_dir.h"
#include "../support/process_state.h"
#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// The recording layer that also folds every uploaded rectangle and its
// texels into one hash, so a whole map's uploads compare in one number.
class HashingGlBackend : public test::RecordingGlBackend {
public:
    uint64_t hash = 14695981039346656037ull;

    void upload_texture(int32_t x, int32_t y, int32_t w, int32_t h, PixelFormat format,
                        const void* pixels) override {
        RecordingGlBackend::upload_texture(x, y, w, h, format, pixels);
        // Position, size and format go in as well, so equal texels put in another place change the
        // hash. Without pixels, the rectangle and format alone count.
        for (int32_t value : {x, y, w, h, static_cast<int32_t>(format)}) mix(&value, sizeof value);
        if (pixels != nullptr) {
            mix(pixels, static_cast<size_t>(w) * static_cast<size_t>(h) * (format == PixelFormat::BGRA ? 4 : 1));
        }
    }

private:
    void mix(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        // Each byte is mixed into the result of those before it, so the order of the uploads
        // matters as well as their content.
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
};

// What a map load leaves in the atlas.
struct AtlasState {
    std::map<uint64_t, GraphicsGL::Offset> offsets;
    uint64_t texel_hash = 0;
    size_t uploads = 0;
};

// A 1280 x 720 view; each load starts a fresh renderer on the hashing layer.
class AtlasTexelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Constants& constants = Constants::get();
        constants.set_viewwidth(1280);
        constants.set_viewheight(720);
        constants.set_uiscale(1.0f);
    }

    void TearDown() override {
        MapPortals::init(NxNode());
        nx_map = NxNode();
        // The view size and the hashing backend must not reach later tests in the same process.
        test::renew<Constants>();
        test::renew<GraphicsGL>();
    }

    AtlasState load(UpscaleKernel kernel, NxNode map_root, int32_t map_id) {
        test::renew<GraphicsGL>();
        GraphicsGL& gl = GraphicsGL::get();
        auto backend = std::make_unique<HashingGlBackend>();
        // Taken before the move, because the renderer then owns the backend. The reference holds
        // only until the renderer is renewed, so the hash is read within this call.
        HashingGlBackend& hashing = *backend;
        gl.set_backend(std::move(backend));
        // Set before the first upload, so that no image goes through another kernel.
        gl.set_upscale_kernel(kernel);
        EXPECT_FALSE(gl.init(GraphicsGL::FontPaths{"ROBOTO_REGULAR", "ROBOTO_BOLD", "NOTO_HEBREW", "", ""}).failed());
        gl.reinit();

        nx_map = map_root;
        MapPortals::init(nx_map);
        {
            // The inner scope destroys the stage before the map nodes it was loaded from are
            // cleared.
            Stage stage;
            stage.load(map_id, 0);
            gl.begin_frame();
            // An image may be uploaded only at its first draw, so one frame is drawn before the
            // state is taken.
            stage.draw(0.0f);
        }
        MapPortals::init(NxNode());
        nx_map = NxNode();

        AtlasState state;
        for (const auto& [id, offset] : gl.placements()) state.offsets[id] = offset;
        state.texel_hash = hashing.hash;
        state.uploads = hashing.uploads.size();
        return state;
    }

    // Loads the map with every vector kernel the processor has and compares
    // each atlas with the scalar reference's.
    void expect_same_atlas(NxNode map_root, int32_t map_id) {
        const AtlasState reference = load(UpscaleKernel::SCALAR, map_root, map_id);
        // Two empty atlases would compare equal, so a map that failed to load must not get past
        // this point.
        ASSERT_GT(reference.offsets.size(), 5u);
        for (UpscaleKernel kernel : {UpscaleKernel::AUTO, UpscaleKernel::SSE2, UpscaleKernel::AVX2}) {
            // A kernel this processor lacks is skipped, so the machine decides how much is
            // compared.
            if (!upscale_kernel_available(kernel)) continue;
            const AtlasState state = load(kernel, map_root, map_id);
            EXPECT_EQ(state.offsets, reference.offsets) << static_cast<int>(kernel);
            EXPECT_EQ(state.uploads, reference.uploads) << static_cast<int>(kernel);
            EXPECT_EQ(state.texel_hash, reference.texel_hash) << static_cast<int>(kernel);
        }
    }

    test::NxTempDir dir;
};

TEST_F(AtlasTexelsTest, DemoMapPlacesAndUploadsAsTheScalarPath) {
    demo::DemoArchiveSet set;
    demo::add_demo_scenery(set);
    demo::add_demo_maps(set);
    set.save(dir.path());
    const NxFile file(dir.file("Map.nx"));
    expect_same_atlas(file.root(), 100000000);
}

// Pictures of many widths (1 to 40 and a few wide ones), solid, varied and
// with alpha edges, as tiles, objects and backgrounds.
NxPixels alpha_edged(uint16_t w, uint16_t h) {
    NxPixels p = NxPixels::pattern(w, h, w * 31u + h);
    for (size_t i = 0; i < p.bgra.size(); i += 4) {
        const size_t pixel = i / 4;
        const size_t x = pixel % w;
        const size_t y = pixel / w;
        // Gives diagonal stripes: the pixel is transparent where (x + y) % 5 is 0 or 1, and opaque
        // at 2, 3 and 4. The colour bytes stay, so texels with alpha 0 still carry varied colours.
        p.bgra[i + 3] = (x + y) % 5 < 2 ? 0 : 255;
    }
    return p;
}

TEST_F(AtlasTexelsTest, GeneratedMapPlacesAndUploadsAsTheScalarPath) {
    NxWriter w;
    auto& root = w.root();
    // The name is map id 1 padded to nine digits, matching the id passed to expect_same_atlas().
    auto& map = root["Map"]["Map0"]["000000001.img"];
    map["info"]["VRLeft"] = -2000;
    map["info"]["VRRight"] = 2000;
    map["info"]["VRTop"] = -1000;
    map["info"]["VRBottom"] = 1000;
    int item = 0;
    // An SSE2 register holds 4 pixels and an AVX2 register 8, so these widths leave every possible
    // remainder at the end of a row. Heights run from 1 to 7.
    for (uint16_t width = 1; width <= 48; ++width) {
        const uint16_t height = static_cast<uint16_t>(width % 7 + 1);
        auto& tiles = root["Tile"]["gen.img"]["bsc"];
        const std::string no = std::to_string(width);
        switch (width % 3) {
        case 0: tiles[no] = NxPixels::solid(width, height, 10, 200, 30, 255); break;
        case 1: tiles[no] = NxPixels::pattern(width, height, width); break;
        default: tiles[no] = alpha_edged(width, height); break;
        }
        root["Obj"]["gen.img"]["a"]["b"][no] = alpha_edged(height, width);  // N x 1 and friends
        auto& layer = map[std::to_string(item % 8)];
        layer["info"]["tS"] = "gen";
        auto& tile = layer["tile"][std::to_string(item)];
        tile["u"] = "bsc";
        tile["no"] = width;
        // Width 1 lands at x = 37 - 600 = -563. x stays within -600 to 599 and y within -350 to
        // 349, a spread smaller than the 1280 x 720 view.
        tile["x"] = (width * 37) % 1200 - 600;
        tile["y"] = (width * 53) % 700 - 350;
        auto& obj = layer["obj"][std::to_string(item)];
        obj["oS"] = "gen";
        obj["l0"] = "a";
        obj["l1"] = "b";
        obj["l2"] = width;
        obj["x"] = (width * 41) % 1200 - 600;
        obj["y"] = (width * 29) % 700 - 350;
        ++item;
    }
    for (int i = 0; i < 3; ++i) {
        root["Back"]["gen.img"]["back"][std::to_string(i)] =
            NxPixels::pattern(static_cast<uint16_t>(257 + 200 * i), static_cast<uint16_t>(61 + 40 * i), i);
        auto& back = map["back"][std::to_string(i)];
        back["bS"] = "gen";
        back["no"] = i;
        back["a"] = 255;
        back["type"] = i;
    }
    const std::string path = dir.file("Map.nx");
    w.save(path);
    const NxFile file(path);
    expect_same_atlas(file.root(), 1);
}

}  // namespace
}  // namespace pq
