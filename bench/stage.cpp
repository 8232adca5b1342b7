// The Stage's costs on the renderer's do-nothing OpenGL layer (quads are
// built and counted, nothing reaches a driver), over a busy generated map:
// 3,000 footholds, 5,000 tiles and objects in eight layers, 40 backgrounds,
// an obstacle, portals and a snowfall.
//  - one update plus one draw per frame: CPU, quads per frame and heap
//    allocations per steady frame (target 0), with the player in the demo
//    look and 0, 50 and 200 other characters in the same look; the cost per
//    added character is the difference of the runs over their count. The
//    benchmark holds the other characters and steps and draws them over the
//    layers after the Stage until the character container draws them in
//    the Stage's character pass;
//  - a cold load (a fresh archive reader, nothing cached) with its first
//    frame, beside a plain decode of every bitmap that map draws, and their
//    ratio (target within 2x), with the heap allocations per tile.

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
#include "support/heap_counter.h"
#include "support/scenery_layers.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t MAP_ID = 1;
constexpr int FOOTHOLDS = 3000;
constexpr int SCENERY_ITEMS = 5000;
constexpr int TILES = SCENERY_ITEMS / 2;
constexpr int BACKGROUNDS = 40;

// Map.nx with the art sets and map 1, written once into a temporary folder.
class BusyMap {
public:
    BusyMap() {
        folder_ = std::filesystem::temp_directory_path() / ("pq_bench_stage_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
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
        root["MapHelper.img"]["portal"]["game"]["pv"]["0"] = pq::NxPixels::pattern(90, 130, 300);
        root["Effect"]["snow"] = pq::NxPixels::pattern(8, 8, 9);

        auto& map = root["Map"]["Map0"]["000000001.img"];
        auto& info = map["info"];
        info["VRLeft"] = 0;
        info["VRRight"] = FOOTHOLDS * 10;
        info["VRTop"] = -1000;
        info["VRBottom"] = 1000;
        for (int i = 0; i < BACKGROUNDS; ++i) {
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
        // A long gently waving floor: foothold i from x 10 i to 10 (i + 1).
        for (int i = 1; i <= FOOTHOLDS; ++i) {
            auto& fh = map["foothold"]["0"]["0"][std::to_string(i)];
            fh["x1"] = (i - 1) * 10;
            fh["y1"] = (i % 7) - 3;
            fh["x2"] = i * 10;
            fh["y2"] = ((i + 1) % 7) - 3;
            fh["prev"] = i - 1;
            fh["next"] = i == FOOTHOLDS ? 0 : i + 1;
        }
        pq::bench::write_scenery_layers(map, SCENERY_ITEMS, -360);
        auto& env = map["env"]["0"];
        env["bS"] = "bench";
        env["no"] = 1;
        env["a"] = 255;
        for (int i = 0; i < 4; ++i) {
            auto& portal = map["portal"][std::to_string(i)];
            portal["pt"] = i == 0 ? 0 : 2;
            portal["pn"] = "p" + std::to_string(i);
            portal["tm"] = 999999999;
            portal["x"] = 300 * i + 200;
            portal["y"] = 0;
        }
        path_ = (folder_ / "Map.nx").string();
        w.save(path_);

        // The demo body, faces and hair for the characters.
        pq::demo::DemoArchiveSet set;
        pq::demo::add_character_body(set);
        pq::demo::add_character_faces(set);
        pq::demo::add_character_hair(set);
        character_path_ = (folder_ / "Character.nx").string();
        set.archive("Character.nx").save(character_path_);
        // Kept open for the run: the looks' sprite tables are process-wide.
        characters_ = std::make_unique<pq::NxFile>(character_path_);

        pq::Constants& constants = pq::Constants::get();
        constants.set_viewwidth(1280);
        constants.set_viewheight(720);
        constants.set_uiscale(1.0f);
        pq::GraphicsGL::get().reinit();
    }

    ~BusyMap() {
        pq::nx_map = pq::NxNode();
        pq::nx_character = pq::NxNode();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A fresh reader of the archive: nothing of it is cached.
    std::unique_ptr<pq::NxFile> open() const { return std::make_unique<pq::NxFile>(path_); }
    pq::NxNode characters() const { return characters_->root(); }

private:
    std::filesystem::path folder_;
    std::string path_;
    std::string character_path_;
    std::unique_ptr<pq::NxFile> characters_;
};

BusyMap& busy_map() {
    static BusyMap instance;
    return instance;
}

// Every bitmap the map draws: backgrounds, tiles, objects, portal and snow.
std::vector<pq::NxBitmap> map_bitmaps(pq::NxNode root) {
    std::vector<pq::NxBitmap> out;
    for (pq::NxNode n : root["Back"]["bench.img"]["back"]) out.push_back(n.to_bitmap());
    for (pq::NxNode n : root["Tile"]["bench.img"]["bsc"]) out.push_back(n.to_bitmap());
    for (pq::NxNode n : root["Obj"]["bench.img"]["a"]["b"]) out.push_back(n.to_bitmap());
    out.push_back(root["MapHelper.img"]["portal"]["game"]["pv"]["0"].to_bitmap());
    out.push_back(root["Effect"]["snow"].to_bitmap());
    return out;
}

// Skin 0, face 20000, hair 30000.
pq::LookEntry demo_look() {
    pq::LookEntry look;
    look.face = 20000;
    look.hair = 30000;
    return look;
}

void BM_StageUpdateAndDraw(benchmark::State& state) {
    const std::unique_ptr<pq::NxFile> file = busy_map().open();
    pq::nx_map = file->root();
    pq::nx_character = busy_map().characters();
    pq::CharLook::init();
    pq::MapPortals::init(pq::nx_map);
    auto stage = std::make_unique<pq::Stage>();
    pq::CharEntry hero;
    hero.id = 1;
    hero.stats.name = "Hero";
    hero.look = demo_look();
    stage->load_player(hero);
    stage->load(MAP_ID, 0);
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
BENCHMARK(BM_StageUpdateAndDraw)->Arg(0)->Arg(50)->Arg(200);

// Hostile pictures: a map tiling a 2x2 background every pixel (both ways and
// sideways only) under a 1x1 fog the server names. Each costs no more quads
// than 16-px tiles over the view; a frame stays under 2 ms CPU.
void BM_StageTinyPictures(benchmark::State& state) {
    busy_map();  // the view size and the characters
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
        pq::nx_map = file->root();
        pq::nx_character = busy_map().characters();
        pq::CharLook::init();
        pq::MapPortals::init(pq::nx_map);
        auto stage = std::make_unique<pq::Stage>();
        pq::CharEntry hero;
        hero.id = 1;
        hero.stats.name = "Hero";
        hero.look = demo_look();
        stage->load_player(hero);
        stage->load(2, 0);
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
// and their ratio.
void BM_ColdLoadBesideBitmapDecode(benchmark::State& state) {
    busy_map();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    double load_seconds = 0.0;
    double decode_seconds = 0.0;
    int64_t load_allocations = 0;
    for (auto _ : state) {
        {
            const std::unique_ptr<pq::NxFile> file = busy_map().open();
            pq::nx_map = file->root();
            pq::MapPortals::init(pq::nx_map);
            gl.clear_atlas();
            const int64_t before = pq::bench::heap_allocations();
            const auto start = std::chrono::steady_clock::now();
            pq::Stage stage;
            stage.load(MAP_ID, 0);
            gl.begin_frame();
            stage.draw(0.0f);
            load_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            load_allocations += pq::bench::heap_allocations() - before;
            pq::MapPortals::init(pq::NxNode());
            pq::nx_map = pq::NxNode();
        }
        {
            const std::unique_ptr<pq::NxFile> file = busy_map().open();
            const auto start = std::chrono::steady_clock::now();
            for (const pq::NxBitmap& bitmap : map_bitmaps(file->root())) benchmark::DoNotOptimize(bitmap.data());
            decode_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load_seconds / n * 1000.0;
    state.counters["decode_ms"] = decode_seconds / n * 1000.0;
    state.counters["load_over_decode"] = decode_seconds > 0.0 ? load_seconds / decode_seconds : 0.0;
    state.counters["allocations_per_tile"] = static_cast<double>(load_allocations) / n / TILES;
}
BENCHMARK(BM_ColdLoadBesideBitmapDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
