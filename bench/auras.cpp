// The aura manager's costs on the renderer's do-nothing OpenGL layer:
//   - the crystals of 50 characters drawn for one frame, their sets of two
//     skills alternating from one character to the next (each character's
//     near and far pass), per character;
//   - a flood of the zone packet's sub-ops 6, 7 and 31 over 200 oids, per
//     sub-op, with the steps that count the records down.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "net/packet_reader.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"

namespace {

constexpr int32_t FROST = 10012;
constexpr int32_t SHARDS = 10014;
constexpr int32_t WARCRY = 10011;
constexpr int CHARACTERS = 50;
constexpr int FLOOD_OIDS = 200;
constexpr int CRYSTAL_FRAMES = 8;

// Skill.nx with two crystal skills of eight frames, an aura skill and the
// status strips, written once into a temporary file and kept open.
struct AuraArchive {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("bench_auras_Skill_" + std::to_string(getpid()) + ".nx"))
                           .string();

    AuraArchive() {
        pq::bench::start_null_renderer();
        pq::NxWriter w;
        auto& skills = w.root()["001.img"]["skill"];
        for (const char* id : {"0010012", "0010014"}) {
            for (int i = 0; i < CRYSTAL_FRAMES; ++i)
                skills[id]["crystal"][std::to_string(i)] = pq::NxPixels::pattern(20, 28, static_cast<uint32_t>(i + 1));
        }
        for (const char* part : {"aura", "auraFront"}) {
            for (int i = 0; i < 4; ++i)
                skills["0010011"][part][std::to_string(i)] = pq::NxPixels::pattern(96, 96, static_cast<uint32_t>(i + 9));
        }
        for (const char* mark : {"chill", "snow", "stun", "freeze", "lance"}) {
            for (int i = 0; i < 4; ++i)
                w.root()["001.img"]["status"][mark][std::to_string(i)] =
                    pq::NxPixels::pattern(48, 48, static_cast<uint32_t>(i + 20));
        }
        w.save(path);
        pq::nx_skill = pq::nx_add_file(path);
    }
    ~AuraArchive() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

void mount() {
    static AuraArchive archive;
}

void put_i32(std::vector<int8_t>& body, int32_t value) {
    for (int i = 0; i < 4; ++i)
        body.push_back(static_cast<int8_t>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
}

void BM_CrystalsOfTwoSkillsPerFrame(benchmark::State& state) {
    mount();
    pq::AuraManager& auras = pq::AuraManager::get();
    auras.reset();
    for (int32_t oid = 1; oid <= CHARACTERS; ++oid) {
        std::vector<int8_t> body;
        put_i32(body, oid);
        put_i32(body, oid % 2 == 0 ? FROST : SHARDS);
        body.push_back(static_cast<int8_t>(4 + oid % 12));  // count
        body.push_back(10);                                  // threshold
        put_i32(body, 600000);
        put_i32(body, 0);
        pq::PacketReader reader(body.data(), body.size());
        auras.handle_crystal(reader);
    }
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    size_t quads = 0;
    for (auto _ : state) {
        gl.begin_frame();
        for (int32_t oid = 1; oid <= CHARACTERS; ++oid) {
            const pq::Point<int16_t> at(static_cast<int16_t>(40 * oid), 500);
            auras.draw_behind(oid, at, 1.0f);
            auras.draw_front(oid, at, 1.0f);
        }
        quads = gl.quads().size();
        auras.update();
    }
    state.counters["quads"] = static_cast<double>(quads);
    state.SetItemsProcessed(state.iterations() * CHARACTERS);
    auras.reset();
}
BENCHMARK(BM_CrystalsOfTwoSkillsPerFrame)->Unit(benchmark::kMicrosecond);

void BM_SubOpFlood(benchmark::State& state) {
    mount();
    pq::AuraManager& auras = pq::AuraManager::get();
    auras.reset();
    // 3000 bodies: a mark, an aura and a crystal set for each of 200 oids,
    // five rounds with other kinds, skills and times.
    struct Body {
        int8_t subop;
        std::vector<int8_t> bytes;
    };
    std::vector<Body> flood;
    for (int round = 0; round < 5; ++round) {
        for (int32_t oid = 1; oid <= FLOOD_OIDS; ++oid) {
            Body mark{6, {static_cast<int8_t>(oid % 2)}};
            put_i32(mark.bytes, oid);
            mark.bytes.push_back(static_cast<int8_t>(1 + (oid + round) % 4));
            put_i32(mark.bytes, round == 4 ? 0 : 2000 + 100 * round);
            mark.bytes.push_back(static_cast<int8_t>(round % 2));
            Body aura{7, {}};
            put_i32(aura.bytes, oid);
            put_i32(aura.bytes, round % 2 == 0 ? WARCRY : WARCRY + 2);
            put_i32(aura.bytes, 3000);
            Body crystal{31, {}};
            put_i32(crystal.bytes, oid);
            put_i32(crystal.bytes, oid % 2 == 0 ? FROST : SHARDS);
            crystal.bytes.push_back(static_cast<int8_t>(round * 3));
            crystal.bytes.push_back(10);
            put_i32(crystal.bytes, 4000);
            put_i32(crystal.bytes, 800);
            flood.push_back(std::move(mark));
            flood.push_back(std::move(aura));
            flood.push_back(std::move(crystal));
        }
    }
    for (auto _ : state) {
        for (const Body& body : flood) {
            pq::PacketReader reader(body.bytes.data(), body.bytes.size());
            if (body.subop == 6)
                auras.handle_mob_status(reader);
            else if (body.subop == 7)
                auras.handle_aura(reader);
            else
                auras.handle_crystal(reader);
        }
        for (int step = 0; step < 10; ++step)
            auras.update();
        auras.clear();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(flood.size()));
    auras.reset();
}
BENCHMARK(BM_SubOpFlood)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
