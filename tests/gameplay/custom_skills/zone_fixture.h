#pragma once

// The skill zone manager over a fresh Stage on a flat floor (y = 0, x -2000
// .. 2000), with the custom skills' art and values of one generated archive
// (written once per run: skill records are cached for the whole run), walker
// monsters and other characters stepped into the Stage's containers, and a
// recording renderer for the drawing cases.

#include "../mapobjects/mob_fixture.h"
#include "../../support/render_fixture.h"
#include "../../support/render_recording_backend.h"

#include "app/core/constants.h"
#include "app/string_utils.h"
#include "character/other_char.h"
#include "character/player/player.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "testserver/zone_wire.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pq::test {

class ZoneFixture : public MobFixture {
protected:
    static constexpr int32_t MOB = 100100;
    static constexpr int32_t OTHER = 8;  // another character's oid
    // Skills of the generated archive; each picture is a solid square whose
    // side tells it apart on the recording backend.
    static constexpr int32_t HEX = 10301;     // mark 6 px
    static constexpr int32_t TRAP = 10302;    // trap 7, toss 5, wheel 3, snap 9 px
    static constexpr int32_t HAMMER = 10303;  // chargeMax 1000, slamTime 400, bounce 40; glow/k 20 + k px
    static constexpr int32_t SWEEP = 10304;   // hammer head 11 px, dust 4 px
    static constexpr int32_t BARE = 10305;    // no values at all
    static constexpr int32_t QUICK = 10306;   // slamTime 100, chargeMax 80
    static constexpr int LINK = 2;            // chain links of every skill

    void SetUp() override {
        MobFixture::SetUp();
        renew<Stage>();
        images.walker(MOB);
        mount();
        reset_skill_kinds();
        nx_skill = skill_archive();
        SkillZoneManager::get().reset();
        Player& player = Stage::get().get_player();
        PhysicsObject& body = player.get_physics_object();
        body.x = body.last_x = 0;
        body.y = body.last_y = 0;
        body.on_ground = true;
    }

    void TearDown() override {
        SkillZoneManager::get().reset();
        nx_skill = NxNode();
        reset_skill_kinds();
        renew<Stage>();
        if (renderer_started_) {
            renew<GraphicsGL>();
            renew<Constants>();
        }
        MobFixture::TearDown();
    }

    static SkillZoneManager& zone() { return SkillZoneManager::get(); }
    static int32_t me() { return Stage::get().get_player().get_oid(); }

    static void send(const testserver::Packet& packet) {
        const std::vector<int8_t> bytes(packet.body().begin() + 2, packet.body().end());
        PacketReader reader(bytes.data(), bytes.size());
        zone().handle_zone_packet(reader);
    }

    static void update(int times = 1) {
        for (int i = 0; i < times; ++i)
            zone().update();
    }

    // A walker standing at x on the floor, stepped into the Stage's monsters.
    void spawn_mob(int32_t oid, int16_t x) {
        MobSpawn record;
        record.oid = oid;
        record.id = MOB;
        record.stance = Mob::STAND;
        record.foothold = 1;
        record.position = {x, 0};
        Stage::get().get_mobs().send_spawn(record);
        fake_now() += 8;
        Stage::get().get_mobs().update(physics);
    }
    static Mob& mob(int32_t oid) { return *Stage::get().get_mobs().get_mob(oid); }

    // Another character standing at (x, 0), stepped into the Stage's characters.
    void spawn_char(int32_t oid, int16_t x) {
        CharSpawn record;
        record.oid = oid;
        record.level = 30;
        record.job = 100;
        record.name = "Wren";
        record.position = {x, 0};
        Stage::get().get_chars().send_spawn(std::move(record));
        Stage::get().get_chars().update(physics);
    }

    // Starts a renderer over a recording backend (once per case).
    void start_renderer() {
        renew<Constants>();
        renew<GraphicsGL>();
        GraphicsGL::get().set_backend(std::make_unique<RecordingGlBackend>());
        ASSERT_FALSE(GraphicsGL::get().init(default_font_paths()).failed());
        GraphicsGL::get().reinit();
        renderer_started_ = true;
    }
    // The quads of one drawing pass of the manager, with the map's point
    // (0, 0) at the screen's (VIEW_X, VIEW_Y) so that nothing is cut away.
    static constexpr int16_t VIEW_X = 400;
    static constexpr int16_t VIEW_Y = 300;
    static std::vector<Quad> draw() {
        GraphicsGL::get().begin_frame();
        zone().draw(VIEW_X, VIEW_Y, 1.0f);
        return GraphicsGL::get().quads();
    }
    static int width(const Quad& quad) { return quad.vertices[2].x - quad.vertices[0].x; }
    static int height(const Quad& quad) { return quad.vertices[2].y - quad.vertices[0].y; }
    // The quad's top left corner on the map.
    static Point<int16_t> top_left(const Quad& quad) {
        return {static_cast<int16_t>(quad.vertices[0].x - VIEW_X), static_cast<int16_t>(quad.vertices[0].y - VIEW_Y)};
    }
    // The quads of a picture of that side.
    static std::vector<Quad> of_side(const std::vector<Quad>& quads, int side) {
        std::vector<Quad> found;
        for (const Quad& quad : quads)
            if (width(quad) == side && height(quad) == side)
                found.push_back(quad);
        return found;
    }

private:
    static NxNode skill_archive() {
        static NxNode root;
        if (root)
            return root;
        NxWriter writer;
        auto& skills = writer.root()["001.img"]["skill"];
        const auto square = [](uint16_t side) { return NxPixels::solid(side, side, 200, 100, 50); };
        for (const int32_t id : {HEX, TRAP, HAMMER, SWEEP, BARE, QUICK})
            skills[zero_pad(id, 7)]["link"]["0"] = square(LINK);
        skills[zero_pad(HEX, 7)]["mark"]["0"] = square(6);
        auto& trap = skills[zero_pad(TRAP, 7)];
        trap["trap"]["0"] = square(7);
        trap["toss"]["0"] = square(5);
        trap["wheel"]["0"] = square(3);
        trap["snap"]["0"] = square(9);
        auto& hammer = skills[zero_pad(HAMMER, 7)];
        hammer["level"]["1"]["chargeMax"] = 1000;
        hammer["level"]["1"]["slamTime"] = 400;
        hammer["level"]["1"]["bounce"] = 40;
        hammer["hammer"]["0"] = square(11);
        hammer["slam"]["0"] = square(13);
        hammer["wave"]["0"] = square(15);
        for (uint16_t k = 0; k < 5; ++k)
            hammer["glow"][std::to_string(k)] = square(static_cast<uint16_t>(20 + k));
        auto& sweep = skills[zero_pad(SWEEP, 7)];
        sweep["hammer"]["0"] = square(11);
        sweep["dust"]["0"] = square(4);
        auto& quick = skills[zero_pad(QUICK, 7)]["level"]["1"];
        quick["slamTime"] = 100;
        quick["chargeMax"] = 80;
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pq_zone_" + std::to_string(getpid()) + ".nx");
        writer.save(path.string());
        root = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return root;
    }

    bool renderer_started_ = false;
};

}  // namespace pq::test
