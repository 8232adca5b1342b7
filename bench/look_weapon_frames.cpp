// Generated weapon frames: turning a single upright weapon picture for one
// stance frame (a 20 x 120 image, turned 60 degrees, about 110 x 70 out), the
// same frame asked again (a map lookup), and copying a look's weapon, which
// must share the source pixels instead of copying them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "character/look/body_draw_info.h"
#include "character/look/procedural_weapon.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "render/texture.h"

namespace {

constexpr int32_t kItem = 1302777;
constexpr float kAngle = 1.047f;

// A Character archive with one single-image weapon, mounted once per process.
const pq::ProceduralWeapon& weapon() {
    static const pq::BodyDrawInfo info;
    static const pq::ProceduralWeapon made = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pq_bench_weapon_frames";
        std::filesystem::create_directories(folder);
        pq::NxWriter writer;
        auto& image = writer.root()["Weapon"]["01302777.img"]["default"]["weapon"];
        image = pq::NxPixels::pattern(20, 120, 5);
        image["origin"] = pq::NxVector{10, 100};
        image["map"]["grip"] = pq::NxVector{10, 100};
        writer.save((folder / "Character.nx").string());
        pq::nx_character = pq::nx_add_file((folder / "Character.nx").string());
        return pq::ProceduralWeapon(pq::nx_character["Weapon"]["01302777.img"], kItem, info);
    }();
    return made;
}

void BM_WeaponFrameFirstTime(benchmark::State& state) {
    const pq::ProceduralWeapon& source = weapon();
    const std::string name = "procwpn/" + std::to_string(kItem) + "/" +
                             std::to_string(static_cast<int>(pq::Stance::SWINGO1) * 256 + 1);
    for (auto _ : state) {
        pq::ProceduralWeapon fresh = source;  // no frames yet
        benchmark::DoNotOptimize(fresh.get_frame(pq::Stance::SWINGO1, 1, kAngle, 1.0f, {10, 100}));
        state.PauseTiming();
        pq::Texture::image_cache().erase(name);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WeaponFrameFirstTime);

void BM_WeaponFrameAgain(benchmark::State& state) {
    pq::ProceduralWeapon w = weapon();
    w.get_frame(pq::Stance::SWINGO1, 1, kAngle, 1.0f, {10, 100});
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.get_frame(pq::Stance::SWINGO1, 1, kAngle, 1.0f, {10, 100}));
    }
}
BENCHMARK(BM_WeaponFrameAgain);

void BM_WeaponCopy(benchmark::State& state) {
    const pq::ProceduralWeapon& source = weapon();
    for (auto _ : state) {
        pq::ProceduralWeapon copy = source;
        benchmark::DoNotOptimize(copy.get_pixels().get());
    }
}
BENCHMARK(BM_WeaponCopy);

}  // namespace

BENCHMARK_MAIN();
