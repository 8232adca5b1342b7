// The Stage's costs on the renderer's do-nothing OpenGL layer (quads are
// built and counted, nothing reaches a driver), over two generated maps:
//  - the busy map: 3,000 footholds, 5,000 tiles and objects in eight layers
//    showing 16 small pictures, 40 backgrounds, an obstacle, portals and a
//    snowfall;
//  - the realistic map: about 300 tile pictures (90 x 60), 150 object
//    pictures (32 x 32 to 512 x 512, a few animated with 8 frames), 4
//    backgrounds of 1024 x 768 and 2 animated ones, 2,000 tiles, 800
//    objects, 1,000 footholds, portals and a snowfall.
// Per map:
//  - one update plus one draw per frame: CPU, quads per frame and heap
//    allocations per steady frame (target 0); on the busy map also with the
//    player in the demo look and 0, 50 and 200 other characters in the same
//    look (the cost per added character is the difference of the runs over
//    their count). The benchmark holds the other characters and steps and
//    draws them over the layers after the Stage until the character
//    container draws them in the Stage's character pass;
//  - a cold load (a fresh archive reader: open, Stage::load with the
//    snowfall, first frame) beside a plain decode of every bitmap that map
//    draws (load_over_decode), and beside the floor of the pixel work every
//    load must do on the bitmaps it placed: decode, doubling, border and
//    upload (on the same do-nothing layer), each timed alone and summed, on
//    bytes as cold as the load's (load_over_floor, target: 1.3 on the
//    realistic map; the first touch of a fresh reader's pages stays on the
//    load's side); the load time
//    per tile and object us_per_item, the part of it outside that pixel
//    work us_per_item_beyond_floor (target: 1 on the busy map), and the heap
//    allocations per tile and object.

#include "app/core/constants.h"
#include "character/look/char_look.h"
#include "character/other_char.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/handlers/login/login_records.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "render/upscale.h"
#include "support/heap_counter.h"
#include "support/scenery_layers.h"
#include "nx_bench_archive.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t MAP_ID = 1;

// Skin 0, face 20000, hair 30000.
pq::LookEntry demo_look() {
    pq::LookEntry look;
    look.face = 20000;
    look.hair = 30000;
    return look;
}

// A temporary folder for the generated archives, the demo body, faces and
// hair for the characters (kept open for the run: the looks' sprite tables
// are process-wide) and a 1280 x 720 view; made once for the program.
class BenchWorld {
public:
    BenchWorld() {
        folder_ = std::filesystem::temp_directory_path() / ("pq_bench_stage_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        pq::demo::DemoArchiveSet set;
        pq::demo::add_character_body(set);
        pq::demo::add_character_faces(set);
        pq::demo::add_character_hair(set);
        const std::string character_path = (folder_ / "Character.nx").string();
        set.archive("Character.nx").save(character_path);
        characters_ = std::make_unique<pq::NxFile>(character_path);

        pq::Constants& constants = pq::Constants::get();
        constants.set_viewwidth(1280);
        constants.set_viewheight(720);
        constants.set_uiscale(1.0f);
        pq::GraphicsGL::get().reinit();
    }

    ~BenchWorld() {
        pq::nx_map = pq::NxNode();
        pq::nx_character = pq::NxNode();
        characters_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    pq::NxNode characters() const { return characters_->root(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<pq::NxFile> characters_;
};

BenchWorld& world() {
    static BenchWorld instance;
    return instance;
}

// One generated Map.nx holding map MAP_ID and its art, written once.
class GeneratedMap {
public:
    GeneratedMap(const std::string& file_name, const pq::NxWriter& writer, int tiles, int objects)
        : path_(world().file(file_name)), tiles_(tiles), objects_(objects) {
        writer.save(path_);
    }

    // A fresh reader of the archive: nothing of it is cached.
    std::unique_ptr<pq::NxFile> open() const { return std::make_unique<pq::NxFile>(path_); }
    int tiles() const { return tiles_; }
    int items() const { return tiles_ + objects_; }

private:
    std::string path_;
    int tiles_;
    int objects_;
};

// Snow and the visible portal's picture, which every map draws.
void write_common_art(pq::NxWriter::Node& root) {
    root["MapHelper.img"]["portal"]["game"]["pv"]["0"] = pq::NxPixels::pattern(90, 130, 300);
    root["Effect"]["snow"] = pq::NxPixels::pattern(8, 8, 9);
}

// A long gently waving floor: foothold i from x 10 i to 10 (i + 1).
void write_floor(pq::NxWriter::Node& map, int footholds) {
    for (int i = 1; i <= footholds; ++i) {
        auto& fh = map["foothold"]["0"]["0"][std::to_string(i)];
        fh["x1"] = (i - 1) * 10;
        fh["y1"] = (i % 7) - 3;
        fh["x2"] = i * 10;
        fh["y2"] = ((i + 1) % 7) - 3;
        fh["prev"] = i - 1;
        fh["next"] = i == footholds ? 0 : i + 1;
    }
    auto& info = map["info"];
    info["VRLeft"] = 0;
    info["VRRight"] = footholds * 10;
    info["VRTop"] = -1000;
    info["VRBottom"] = 1000;
}

void write_portals(pq::NxWriter::Node& map, int count) {
    for (int i = 0; i < count; ++i) {
        auto& portal = map["portal"][std::to_string(i)];
        portal["pt"] = i == 0 ? 0 : 2;
        portal["pn"] = "p" + std::to_string(i);
        portal["tm"] = 999999999;
        portal["x"] = 300 * i + 200;
        portal["y"] = 0;
    }
}

constexpr int BUSY_FOOTHOLDS = 3000;
constexpr int BUSY_SCENERY_ITEMS = 5000;
constexpr int BUSY_BACKGROUNDS = 40;

GeneratedMap& busy_map() {
    static GeneratedMap instance = [] {
        pq::NxWriter w;
        auto& root = w.root();
        for (int i = 0; i < 4; ++i) {
            root["Back"]["bench.img"]["back"][std::to_string(i)] =
                pq::NxPixels::pattern(static_cast<uint16_t>(200 + 100 * i), 150, i);
        }
        for (int i = 0; i < 8; ++i) {
            auto& tile = root["Tile"]["bench.img"]["bsc"][std::to_string(i)];
            tile = pq::NxPixels::pattern(90, 60, 100 + i);
            tile["z"] = i;
            root["Obj"]["bench.img"]["a"]["b"][std::to_string(i)] = pq::NxPixels::pattern(40, 80, 200 + i);
        }
        write_common_art(root);

        auto& map = root["Map"]["Map0"]["000000001.img"];
        for (int i = 0; i < BUSY_BACKGROUNDS; ++i) {
            auto& node = map["back"][std::to_string(i)];
            node["bS"] = "bench";
            node["no"] = i % 4;
            node["a"] = 255;
            node["type"] = i % 8;
            node["rx"] = -10 - i;
            node["ry"] = -10 - i;
            node["y"] = i * 10;
            node["front"] = i % 10 == 0 ? 1 : 0;
        }
        write_floor(map, BUSY_FOOTHOLDS);
        pq::bench::write_scenery_layers(map, BUSY_SCENERY_ITEMS, -360);
        auto& env = map["env"]["0"];
        env["bS"] = "bench";
        env["no"] = 1;
        env["a"] = 255;
        write_portals(map, 4);
        return GeneratedMap("Busy.nx", w, BUSY_SCENERY_ITEMS / 2, BUSY_SCENERY_ITEMS / 2);
    }();
    return instance;
}

constexpr int REAL_TILE_SETS = 2;
constexpr int REAL_TILE_KINDS = 10;       // u: bsc, edU, ... per tile set
constexpr int REAL_TILES_PER_KIND = 15;   // no: 0..14
constexpr int REAL_TILE_PICTURES = REAL_TILE_SETS * REAL_TILE_KINDS * REAL_TILES_PER_KIND;
constexpr int REAL_OBJECT_PICTURES = 150;
constexpr int REAL_ANIMATED_OBJECTS = 6;  // of the 150, with 8 frames each
constexpr int REAL_TILES = 2000;
constexpr int REAL_OBJECTS = 800;
constexpr int REAL_FOOTHOLDS = 1000;

// Object picture i: mostly small, five of 512 x 512 (the whole set fills
// about half the atlas with the rest of the map, so no load resets it).
uint16_t object_side(int i) {
    static constexpr uint16_t sides[10] = {32, 40, 48, 64, 80, 96, 128, 160, 192, 224};
    return i % 30 == 9 ? 512 : sides[(i * 7) % 10];
}

GeneratedMap& realistic_map() {
    static GeneratedMap instance = [] {
        pq::NxWriter w;
        auto& root = w.root();
        static constexpr const char* kinds[REAL_TILE_KINDS] = {"bsc",  "edD",  "edU",  "enH0", "enH1",
                                                               "enV0", "enV1", "slLD", "slLU", "slRD"};
        uint32_t seed = 0;
        for (int set = 0; set < REAL_TILE_SETS; ++set) {
            auto& tile_set = root["Tile"]["real" + std::to_string(set) + ".img"];
            for (int kind = 0; kind < REAL_TILE_KINDS; ++kind) {
                for (int no = 0; no < REAL_TILES_PER_KIND; ++no) {
                    auto& tile = tile_set[kinds[kind]][std::to_string(no)];
                    tile = pq::bench::bench_pixels(90, 60, ++seed);
                    tile["origin"] = pq::NxVector{45, 30};
                    tile["z"] = kind;
                }
            }
        }
        for (int i = 0; i < REAL_OBJECT_PICTURES; ++i) {
            // Five sets of thirty: "acc<set>.img"/"thing"/"<i>"/"0".
            auto& picture = root["Obj"]["acc" + std::to_string(i / 30) + ".img"]["thing"][std::to_string(i % 30)];
            const uint16_t side = object_side(i);
            if (i < REAL_ANIMATED_OBJECTS) {
                auto& animation = picture["0"];
                for (int frame = 0; frame < 8; ++frame) {
                    auto& f = animation[std::to_string(frame)];
                    f = pq::bench::bench_pixels(side, side, ++seed);
                    f["origin"] = pq::NxVector{side / 2, side};
                    f["delay"] = 120;
                }
            } else {
                auto& still = picture["0"];
                still = pq::bench::bench_pixels(side, side, ++seed);
                still["origin"] = pq::NxVector{side / 2, side};
            }
        }
        auto& back = root["Back"]["real.img"];
        for (int i = 0; i < 4; ++i) {
            back["back"][std::to_string(i)] = pq::bench::bench_pixels(1024, 768, ++seed);
        }
        for (int i = 0; i < 2; ++i) {
            for (int frame = 0; frame < 4; ++frame) {
                auto& f = back["ani"][std::to_string(i)][std::to_string(frame)];
                f = pq::bench::bench_pixels(256, 128, ++seed);
                f["delay"] = 150;
            }
        }
        write_common_art(root);

        auto& map = root["Map"]["Map0"]["000000001.img"];
        for (int i = 0; i < 6; ++i) {
            auto& node = map["back"][std::to_string(i)];
            node["bS"] = "real";
            node["ani"] = i >= 4 ? 1 : 0;
            node["no"] = i % 4;
            node["a"] = 255;
            node["type"] = i == 0 ? 3 : i % 2;
            node["rx"] = -20 * i;
            node["ry"] = -20 * i;
            node["y"] = i * 40 - 300;
        }
        write_floor(map, REAL_FOOTHOLDS);
        // Tiles: layers 0-3 from the first tile set, 4-7 from the second;
        // every picture of a layer's set is used, most many times.
        for (int i = 0; i < REAL_TILES; ++i) {
            const int layer = i % 8;
            const int picture = (i / 8 * 13 + layer) % (REAL_TILE_KINDS * REAL_TILES_PER_KIND);
            auto& node = map[std::to_string(layer)]["tile"][std::to_string(i / 8)];
            node["u"] = kinds[picture / REAL_TILES_PER_KIND];
            node["no"] = picture % REAL_TILES_PER_KIND;
            node["x"] = (i * 90) % 10000;
            node["y"] = (i * 53) % 720 - 360;
            node["zM"] = layer;
        }
        for (int layer = 0; layer < 8; ++layer) {
            map[std::to_string(layer)]["info"]["tS"] = "real" + std::to_string(layer / 4);
        }
        // Objects: every picture used, the small ones most often.
        for (int i = 0; i < REAL_OBJECTS; ++i) {
            const int picture = (i * 37) % REAL_OBJECT_PICTURES;
            auto& node = map[std::to_string(i % 8)]["obj"][std::to_string(i / 8)];
            node["oS"] = "acc" + std::to_string(picture / 30);
            node["l0"] = "thing";
            node["l1"] = std::to_string(picture % 30);
            node["l2"] = 0;
            node["x"] = (i * 131) % 10000;
            node["y"] = (i * 71) % 720 - 360;
            node["z"] = i % 11;
            node["f"] = i % 3 == 0 ? 1 : 0;
        }
        write_portals(map, 6);
        return GeneratedMap("Realistic.nx", w, REAL_TILES, REAL_OBJECTS);
    }();
    return instance;
}

GeneratedMap& bench_map(int64_t index) {
    return index == 0 ? busy_map() : realistic_map();
}

// Every bitmap of the map's art (backgrounds, tiles, objects, portal and
// snow), each once.
std::vector<pq::NxBitmap> map_bitmaps(pq::NxNode root) {
    std::vector<pq::NxBitmap> out;
    const auto collect = [&out](const auto& self, pq::NxNode node) -> void {
        if (node.data_type() == pq::NxNode::BITMAP) out.push_back(node.to_bitmap());
        for (pq::NxNode child : node) self(self, child);
    };
    for (const char* art : {"Back", "Tile", "Obj", "MapHelper.img", "Effect"}) collect(collect, root[art]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The pixel work of placing bitmaps in the atlas, phase by phase, as
// GraphicsGL::upload_pixels does it (without the placement's bookkeeping):
// the floor under any load of the same bitmaps.
struct PixelFloor {
    double decode = 0.0;
    double doubling = 0.0;
    double border = 0.0;
    double upload = 0.0;

    double sum() const { return decode + doubling + border + upload; }

    void add(const std::vector<pq::NxBitmap>& bitmaps, std::vector<uint32_t>& bordered) {
        using Clock = std::chrono::steady_clock;
        constexpr int32_t ATLAS = pq::GraphicsGL::ATLAS_SIZE;
        pq::GlBackend& backend = pq::GraphicsGL::get().backend();
        for (const pq::NxBitmap& bitmap : bitmaps) {
            const int32_t width = bitmap.width();
            const int32_t height = bitmap.height();
            auto start = Clock::now();
            const uint8_t* pixels = bitmap.data();
            auto end = Clock::now();
            decode += std::chrono::duration<double>(end - start).count();
            if (pixels == nullptr || width <= 0 || height <= 0) continue;

            const bool doubled = 2 * width < ATLAS && 2 * height < ATLAS;
            const int32_t w = doubled ? 2 * width : width;
            const int32_t h = doubled ? 2 * height : height;
            const bool framed = w <= ATLAS - 2 && h <= ATLAS - 2;
            const int32_t placed_w = framed ? w + 2 : w;
            const int32_t placed_h = framed ? h + 2 : h;
            const size_t placed = static_cast<size_t>(placed_w) * static_cast<size_t>(placed_h);
            if (bordered.size() < placed) bordered.resize(placed);
            uint32_t* inside = bordered.data() + (framed ? placed_w + 1 : 0);
            start = Clock::now();
            if (doubled) {
                pq::upscale_image(pq::UpscaleKernel::AUTO, pixels, width, height, inside,
                                  static_cast<size_t>(placed_w));
            }
            end = Clock::now();
            doubling += std::chrono::duration<double>(end - start).count();

            // The border: the picture copied into the bordered buffer when it
            // was not doubled there, then its edges repeated.
            start = Clock::now();
            if (!doubled) {
                for (int32_t y = 0; y < h; ++y) {
                    std::memcpy(inside + static_cast<size_t>(y) * placed_w, pixels + static_cast<size_t>(y) * w * 4,
                                static_cast<size_t>(w) * 4);
                }
            }
            if (framed) pq::repeat_edges(bordered.data(), w, h);
            end = Clock::now();
            border += std::chrono::duration<double>(end - start).count();

            start = Clock::now();
            backend.upload_texture(0, 0, placed_w, placed_h, pq::PixelFormat::BGRA, bordered.data());
            benchmark::ClobberMemory();
            end = Clock::now();
            upload += std::chrono::duration<double>(end - start).count();
        }
    }
};

// A Stage on map_id of the open map archive, with the hero in the demo look.
std::unique_ptr<pq::Stage> stage_with_hero(const pq::NxFile& file, int32_t map_id) {
    pq::nx_map = file.root();
    pq::nx_character = world().characters();
    pq::CharLook::init();
    pq::MapPortals::init(pq::nx_map);
    auto stage = std::make_unique<pq::Stage>();
    pq::CharEntry hero;
    hero.id = 1;
    hero.stats.name = "Hero";
    hero.look = demo_look();
    stage->load_player(hero);
    stage->load(map_id, 0);
    return stage;
}

// One update plus one draw per frame; range(0) other characters, range(1)
// the map (0 busy, 1 realistic).
void BM_StageUpdateAndDraw(benchmark::State& state) {
    world();
    const std::unique_ptr<pq::NxFile> file = bench_map(state.range(1)).open();
    auto stage = stage_with_hero(*file, MAP_ID);
    stage->set_weather("Effect/snow", "");
    std::vector<std::unique_ptr<pq::OtherChar>> others;
    const pq::CharLook look(demo_look());
    for (int64_t i = 0; i < state.range(0); ++i) {
        const auto x = static_cast<int16_t>(200 + 20 * i);
        others.push_back(std::make_unique<pq::OtherChar>(static_cast<int32_t>(100 + i), look, 10, 0,
                                                         "Other" + std::to_string(i), 4, pq::Point<int16_t>(x, -5)));
    }
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const pq::Physics& physics = stage->get_physics();
    const auto frame = [&] {
        stage->update();
        for (auto& other : others) other->update(physics);
        gl.begin_frame();
        stage->draw(0.5f);
        const auto [view_x, view_y] = stage->get_camera().get_interpolated_real(0.5f);
        for (int8_t layer = 0; layer < pq::MapObject::LAYERS; ++layer) {
            for (const auto& other : others) {
                if (other->get_layer() == layer)
                    other->draw(view_x, view_y, 0.5f);
            }
        }
    };
    // Warm-up: first draws upload the art and size the frame's lists.
    for (int i = 0; i < 100; ++i) frame();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(gl.quads().size());
    }
    state.counters["characters"] = static_cast<double>(others.size() + 1);
    state.counters["quads_per_frame"] = static_cast<double>(gl.quads().size());
    state.counters["allocations_per_frame"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
    others.clear();
    stage.reset();
    pq::MapPortals::init(pq::NxNode());
    pq::nx_map = pq::NxNode();
}
BENCHMARK(BM_StageUpdateAndDraw)
    ->ArgNames({"characters", "realistic"})
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({200, 0})
    ->Args({0, 1});

// Hostile pictures: a map tiling a 2x2 background every pixel (both ways and
// sideways only) under a 1x1 fog the server names. Each costs no more quads
// than 16-px tiles over the view; a frame stays under 2 ms CPU.
void BM_StageTinyPictures(benchmark::State& state) {
    world();  // the view size and the characters
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pq_bench_stage_tiny_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    pq::NxWriter w;
    auto& root = w.root();
    root["Back"]["tiny.img"]["back"]["0"] = pq::NxPixels::pattern(2, 2, 1);
    root["Effect"]["fogdot"]["0"] = pq::NxPixels::pattern(1, 1, 2);
    auto& map = root["Map"]["Map0"]["000000002.img"];
    for (int i = 0; i < 2; ++i) {
        auto& back = map["back"][std::to_string(i)];
        back["bS"] = "tiny";
        back["no"] = 0;
        back["a"] = 255;
        back["type"] = i == 0 ? 3 : 1;  // tiled both ways, then sideways only
        back["cx"] = 1;
        back["cy"] = 1;
    }
    auto& floor = map["foothold"]["0"]["0"]["1"];
    floor["x1"] = -2000;
    floor["x2"] = 2000;
    const std::string path = (folder / "Map.nx").string();
    w.save(path);
    {
        const auto file = std::make_unique<pq::NxFile>(path);
        auto stage = stage_with_hero(*file, 2);
        stage->set_weather("Effect/fogdot", "");
        pq::GraphicsGL& gl = pq::GraphicsGL::get();
        const auto frame = [&] {
            stage->update();
            gl.begin_frame();
            stage->draw(0.5f);
        };
        for (int i = 0; i < 10; ++i) frame();
        for (auto _ : state) {
            frame();
            benchmark::DoNotOptimize(gl.quads().size());
        }
        state.counters["quads_per_frame"] = static_cast<double>(gl.quads().size());
        stage.reset();
        pq::MapPortals::init(pq::NxNode());
        pq::nx_map = pq::NxNode();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_StageTinyPictures)->Unit(benchmark::kMicrosecond);

// Times one cold load with its first frame and one plain decode of the same
// bitmaps from another fresh reader, iteration by iteration, and reports both
// and their ratio; range(0) is the map (0 busy, 1 realistic).
void BM_ColdLoadBesideBitmapDecode(benchmark::State& state) {
    world();
    const GeneratedMap& map = bench_map(state.range(0));
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    double load_seconds = 0.0;
    double decode_seconds = 0.0;
    // Which of map_bitmaps the load placed in the atlas (by their order,
    // which every reader of the file shares): the floor's bitmaps.
    std::vector<bool> placed_by_load;
    PixelFloor pixel_floor;
    std::vector<uint32_t> bordered;
    int64_t load_allocations = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        {
            int64_t before = pq::bench::heap_allocations();
            auto start = Clock::now();
            const std::unique_ptr<pq::NxFile> file = map.open();
            pq::nx_map = file->root();
            load_seconds += std::chrono::duration<double>(Clock::now() - start).count();
            load_allocations += pq::bench::heap_allocations() - before;
            // The portal animations are made once at start-up, not per map.
            pq::MapPortals::init(pq::nx_map);
            gl.clear_atlas();
            before = pq::bench::heap_allocations();
            start = Clock::now();
            {
                pq::Stage stage;
                stage.load(MAP_ID, 0);
                stage.set_weather("Effect/snow", "");
                gl.begin_frame();
                stage.draw(0.0f);
                load_seconds += std::chrono::duration<double>(Clock::now() - start).count();
                load_allocations += pq::bench::heap_allocations() - before;
            }
            if (placed_by_load.empty()) {
                for (const pq::NxBitmap& bitmap : map_bitmaps(file->root()))
                    placed_by_load.push_back(gl.find_offset(bitmap.id()) != nullptr);
            }
            pq::MapPortals::init(pq::NxNode());
            pq::nx_map = pq::NxNode();
        }
        // The floor and the plain decode each read their own fresh reader,
        // as the load does: the compressed bytes were last read a whole load
        // ago and are no longer in the processor's caches. (Run right after
        // the plain decode, on bytes it had just read, the floor's decode
        // took about half the time of the load's: a saving no cold load has.)
        {
            const std::unique_ptr<pq::NxFile> file = map.open();
            const std::vector<pq::NxBitmap> bitmaps = map_bitmaps(file->root());
            std::vector<pq::NxBitmap> placed;
            for (size_t i = 0; i < bitmaps.size() && i < placed_by_load.size(); ++i) {
                if (placed_by_load[i]) placed.push_back(bitmaps[i]);
            }
            pixel_floor.add(placed, bordered);
        }
        {
            const std::unique_ptr<pq::NxFile> file = map.open();
            const std::vector<pq::NxBitmap> bitmaps = map_bitmaps(file->root());
            const auto start = Clock::now();
            for (const pq::NxBitmap& bitmap : bitmaps) benchmark::DoNotOptimize(bitmap.data());
            decode_seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load_seconds / n * 1000.0;
    state.counters["decode_ms"] = decode_seconds / n * 1000.0;
    state.counters["load_over_decode"] = decode_seconds > 0.0 ? load_seconds / decode_seconds : 0.0;
    state.counters["floor_ms"] = pixel_floor.sum() / n * 1000.0;
    state.counters["floor_decode_ms"] = pixel_floor.decode / n * 1000.0;
    state.counters["floor_doubling_ms"] = pixel_floor.doubling / n * 1000.0;
    state.counters["floor_border_ms"] = pixel_floor.border / n * 1000.0;
    state.counters["floor_upload_ms"] = pixel_floor.upload / n * 1000.0;
    state.counters["load_over_floor"] = pixel_floor.sum() > 0.0 ? load_seconds / pixel_floor.sum() : 0.0;
    state.counters["us_per_item"] = load_seconds / n * 1e6 / map.items();
    state.counters["us_per_item_beyond_floor"] = (load_seconds - pixel_floor.sum()) / n * 1e6 / map.items();
    state.counters["allocations_per_item"] = static_cast<double>(load_allocations) / n / map.items();
    // Pictures in the atlas after the last load: all the map's bitmaps but
    // the unused start-up ones when no reset happened on the way.
    state.counters["placed"] = static_cast<double>(gl.placed_count());
}
BENCHMARK(BM_ColdLoadBesideBitmapDecode)->ArgName("realistic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
