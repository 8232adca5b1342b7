// Material skins: skinning one 64 x 64 sprite part with 4 x 4 taps per pixel
// (a 256-texel material at scale 24), turning an image into the largest
// allowed 256 x 256 result, and fitting an icon. Each is measured as first
// made and as asked again under a name already registered, which must cost a
// single lookup.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "character/look/skins/ai_skin.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "render/texture.h"

namespace {

constexpr int32_t kItem = 1042777;

// A Character archive with one item: a 256 x 256 material, a 64 x 64 sprite
// part and a 64 x 48 image for icons. Mounted once per process.
pq::NxNode item_node() {
    static const pq::NxNode node = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pq_bench_skins";
        std::filesystem::create_directories(folder);
        pq::NxWriter writer;
        auto& item = writer.root()["item"];
        item["info"]["aiSkin"] = pq::NxPixels::pattern(256, 256, 3);
        pq::NxPixels part = pq::NxPixels::solid(64, 64, 180, 190, 200);
        auto& frame = item["stand1"]["0"]["mail"];
        frame = part;
        frame["origin"] = pq::NxVector{32, 20};
        frame["map"]["navel"] = pq::NxVector{0, 30};
        item["image"] = pq::NxPixels::pattern(64, 48, 9);
        writer.save((folder / "Character.nx").string());
        pq::nx_character = pq::nx_add_file((folder / "Character.nx").string());
        return pq::nx_character["item"];
    }();
    return node;
}

const pq::AiSkin::Material& material() {
    const pq::NxNode info = item_node()["info"];
    return pq::AiSkin::get_material(kItem, info);
}

void BM_SkinPixels64(benchmark::State& state) {
    const pq::AiSkin::Material& m = material();
    const pq::NxNode part = item_node()["stand1"]["0"]["mail"];
    std::vector<uint8_t> out;
    int16_t width = 0;
    int16_t height = 0;
    for (auto _ : state) {
        m.skin_pixels(part, false, pq::Point<int16_t>(32, 50), false, true, out, width, height);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SkinPixels64);

void BM_SkinSpriteFirstTime(benchmark::State& state) {
    material();
    const pq::NxNode part = item_node()["stand1"]["0"]["mail"];
    const std::string name = "aiskin/" + std::to_string(kItem) + "/stand1.0.mail";
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::AiSkin::skin_sprite(kItem, "stand1", 0, "mail", part));
        pq::Texture::image_cache().erase(name);
    }
}
BENCHMARK(BM_SkinSpriteFirstTime);

void BM_SkinSpriteRepeatedName(benchmark::State& state) {
    material();
    const pq::NxNode part = item_node()["stand1"]["0"]["mail"];
    pq::AiSkin::skin_sprite(kItem, "stand1", 0, "mail", part);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::AiSkin::skin_sprite(kItem, "stand1", 0, "mail", part));
    }
}
BENCHMARK(BM_SkinSpriteRepeatedName);

void BM_MaterialLookup(benchmark::State& state) {
    const pq::NxNode info = item_node()["info"];
    material();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&pq::AiSkin::get_material(kItem, info));
    }
}
BENCHMARK(BM_MaterialLookup);

// 180 x 180 turned by 45 degrees about its centre: a 256 x 256 result.
void BM_RotateImage256(benchmark::State& state) {
    const pq::NxPixels source = pq::NxPixels::solid(180, 180, 90, 120, 150);
    std::vector<uint8_t> out;
    int16_t width = 0;
    int16_t height = 0;
    pq::Point<int16_t> origin;
    for (auto _ : state) {
        if (!pq::AiSkin::rotate_image(source.bgra, 180, 180, pq::Point<int16_t>(90, 90), 0.7853982f, 1.0f, out, width,
                                      height, origin)) {
            state.SkipWithError("the rotation did not fit");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["side"] = width;
}
BENCHMARK(BM_RotateImage256);

void BM_MakeIconFirstTime(benchmark::State& state) {
    const pq::NxNode node = item_node();
    material();
    const std::string name = "aiskin/" + std::to_string(kItem) + "/icon.bench";
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::AiSkin::make_icon(kItem, node["info"], node["image"], "bench"));
        pq::Texture::image_cache().erase(name);
    }
}
BENCHMARK(BM_MakeIconFirstTime);

void BM_MakeIconRepeatedName(benchmark::State& state) {
    const pq::NxNode node = item_node();
    pq::AiSkin::make_icon(kItem, node["info"], node["image"], "bench");
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::AiSkin::make_icon(kItem, node["info"], node["image"], "bench"));
    }
}
BENCHMARK(BM_MakeIconRepeatedName);

}  // namespace

BENCHMARK_MAIN();
