#pragma once

// The player's own custom skills over the zone fixture's Stage: a Skill.nx of
// their own (written once per run, since skill records are cached for the
// run), a skill pool with the passive rows, and helpers that use, release and
// read back the opcode 91 bodies the scripted server received.

#include "zone_fixture.h"

#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/skill_object_manager.h"

#include <memory>

namespace pq::test {

class SkillUseFixture : public ZoneFixture {
protected:
    static constexpr uint16_t SKILL_USE = 91;
    // Skills of the archive; cooldowns are 30 s where "cool" is named.
    static constexpr int32_t DOOR = 10401;         // "door", cool
    static constexpr int32_t RESCUE = 10402;       // "rescue", cool
    static constexpr int32_t HEX_SKILL = 10403;    // "hex", cool, hexRadius 200
    static constexpr int32_t ODD = 10404;          // "Trap": no kind
    static constexpr int32_t ODD_CHARGE = 10405;   // "zap": no kind, chargeMax 800
    static constexpr int32_t TRAP_CHARGE = 10406;  // "trap", chargeMax 800
    static constexpr int32_t QUAKE = 10407;        // "hammer", chargeMax 1600, quakeNear 100, quakeFar 300, cooltime 5
    static constexpr int32_t SWEEPER = 10408;      // "sweep", chargeMax 800, sweepNear 10, sweepFar 200
    static constexpr int32_t TWIN = 10409;         // "twins", recallGap 300 at level 1, 800 at level 2; twinRadius 300
    static constexpr int32_t SKY_A = 10410;        // passive: skyBounces 3, bounceStep 30, bounceRange1 50
    static constexpr int32_t SKY_B = 10411;        // passive: skyBounces 2, bounceStep 30, bounceRange2 25
    static constexpr int32_t SKY_LOCKED = 10412;   // passive: skyBounces 4, quillBase2 SKY_KEY (not learned)
    static constexpr int32_t SKY_KEY = 10413;
    static constexpr int32_t GUARD = 10414;        // "warcry"
    static constexpr int32_t SENTRY_SKILL = 10415;  // "sentry", sentryRange 300
    static constexpr int32_t DECOY_SKILL = 10416;   // "decoy", puppetLure 300
    static constexpr int32_t RECALL_SKILL = 10417;  // "recall"
    static constexpr int32_t BARE_HAMMER = 10418;   // "hammer", chargeMax 800, no reach at all
    static constexpr int32_t PLAIN_HAMMER = 10419;  // "hammer", not a charge skill
    static constexpr int32_t ANCHOR_SKILL = 10420;  // "trap", anchorReach 150
    static constexpr int32_t BOSS = 100200;

    void SetUp() override {
        ZoneFixture::SetUp();
        nx_skill = use_archive();
        AuraManager::get().reset();
        SkillObjectManager::reset();
        std::vector<SkillPoolEntry> pool = builtin_skill_pool();
        for (const int32_t id : {SKY_A, SKY_B, SKY_LOCKED})
            pool.push_back({id, skill_class::PASSIVE, 0, 0, 0});
        replace_skill_pool(pool);
        player().set_direction(true);
    }

    void TearDown() override {
        // The scripted server ends its scenario before the session goes.
        if (connected && !drained_)
            received();
        replace_skill_pool(builtin_skill_pool());
        AuraManager::get().reset();
        SkillObjectManager::reset();
        ZoneFixture::TearDown();
    }

    static Player& player() { return Stage::get().get_player(); }
    static void learn(int32_t skill, int32_t level = 1) { player().get_skills().set_skill(skill, level, level, 0); }

    // The player uses a skill at a level, as Combat hands it on.
    static bool use(int32_t skill, int32_t level = 1) {
        Skill move(skill);
        return zone().use_custom_skill(player(), move, level);
    }

    // The 91 bodies received, each after its opcode and time: skill, level,
    // mode and facing.
    std::vector<std::vector<uint8_t>> uses() {
        drained_ = true;
        std::vector<std::vector<uint8_t>> out;
        for (const auto& body : received())
            if (opcode_of(body) == SKILL_USE)
                out.emplace_back(body.begin() + 6, body.end());
        return out;
    }
    // The bytes of a 91 body after the time.
    static std::vector<uint8_t> use_body(int32_t skill, int16_t level, uint8_t mode, bool facing_left) {
        std::vector<uint8_t> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(skill) >> (8 * i)));
        out.push_back(static_cast<uint8_t>(level & 0xFF));
        out.push_back(static_cast<uint8_t>((level >> 8) & 0xFF));
        out.push_back(mode);
        out.push_back(facing_left ? 1 : 0);
        return out;
    }

    // Mobs of a second template that is a boss, beside the walkers.
    void mount_with_boss() {
        images.walker(BOSS)["info"]["boss"] = 1;
        const std::filesystem::path folder = archives.dir().path() / "with_boss";
        std::filesystem::create_directories(folder);
        images.mount(folder);
    }
    void spawn_boss(int32_t oid, int16_t x) {
        MobSpawn record;
        record.oid = oid;
        record.id = BOSS;
        record.stance = Mob::STAND;
        record.foothold = 1;
        record.position = {x, 0};
        Stage::get().get_mobs().send_spawn(record);
        fake_now() += 8;
        Stage::get().get_mobs().update(physics);
    }

    // An object of the skill owned by the player (sub-op 8).
    void place_own(int32_t id, int32_t skill) {
        send(testserver::zone_subop(SkillObjectManager::PLACE_OBJECT)
                 .i32(id).i32(me()).i32(skill).i8(1).point(0, 0).point(0, 0).i32(50).i32(100).i32(60000).i8(0));
    }
    // A mark of the caster on monsters (sub-op 1).
    void mark(int32_t caster, int32_t party, int16_t bonus, int32_t ms, std::vector<int32_t> mobs) {
        testserver::WireZoneMarks marks;
        marks.caster = caster;
        marks.party = party;
        marks.skill = HEX_SKILL;
        marks.bonus = bonus;
        marks.duration = ms;
        marks.mobs = std::move(mobs);
        send(testserver::zone_marks(marks));
    }

private:
    bool drained_ = false;

    static NxNode use_archive() {
        static NxNode root;
        if (root)
            return root;
        NxWriter writer;
        auto& skills = writer.root()["001.img"]["skill"];
        const auto skill = [&](int32_t id, const char* kind) -> NxWriter::Node& {
            auto& node = skills[zero_pad(id, 7)];
            if (kind != nullptr)
                node["quillZone"] = kind;
            return node;
        };
        const auto level = [&](int32_t id, int lv) -> NxWriter::Node& {
            return skills[zero_pad(id, 7)]["level"][std::to_string(lv)];
        };
        skill(DOOR, "door");
        skill(RESCUE, "rescue");
        skill(HEX_SKILL, "hex");
        for (const int32_t id : {DOOR, RESCUE, HEX_SKILL})
            level(id, 1)["cooltime"] = 30;
        level(HEX_SKILL, 1)["hexRadius"] = 200;
        skill(ODD, "Trap");
        level(ODD, 1)["cooltime"] = 30;
        skill(ODD_CHARGE, "zap");
        level(ODD_CHARGE, 1)["chargeMax"] = 800;
        skill(TRAP_CHARGE, "trap");
        level(TRAP_CHARGE, 1)["chargeMax"] = 800;
        skill(QUAKE, "hammer");
        auto& quake = level(QUAKE, 1);
        quake["chargeMax"] = 1600;
        quake["quakeNear"] = 100;
        quake["quakeFar"] = 300;
        quake["cooltime"] = 5;
        skill(SWEEPER, "sweep");
        auto& sweep = level(SWEEPER, 1);
        sweep["chargeMax"] = 800;
        sweep["sweepNear"] = 10;
        sweep["sweepFar"] = 200;
        skill(TWIN, "twins");
        level(TWIN, 1)["recallGap"] = 300;
        level(TWIN, 2)["recallGap"] = 800;
        level(TWIN, 1)["twinRadius"] = 300;
        level(SKY_A, 1)["skyBounces"] = 3;
        level(SKY_A, 1)["bounceStep"] = 30;
        level(SKY_A, 1)["bounceRange1"] = 50;
        level(SKY_B, 1)["skyBounces"] = 2;
        level(SKY_B, 1)["bounceStep"] = 30;
        level(SKY_B, 1)["bounceRange2"] = 25;
        level(SKY_LOCKED, 1)["skyBounces"] = 4;
        skill(SKY_LOCKED, nullptr)["quillBase2"] = SKY_KEY;
        skill(GUARD, "warcry");
        skill(SENTRY_SKILL, "sentry");
        level(SENTRY_SKILL, 1)["sentryRange"] = 300;
        skill(DECOY_SKILL, "decoy");
        level(DECOY_SKILL, 1)["puppetLure"] = 300;
        skill(RECALL_SKILL, "recall");
        skill(BARE_HAMMER, "hammer");
        level(BARE_HAMMER, 1)["chargeMax"] = 800;
        skill(PLAIN_HAMMER, "hammer");
        skill(ANCHOR_SKILL, "trap");
        level(ANCHOR_SKILL, 1)["anchorReach"] = 150;
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pq_skill_use_" + std::to_string(getpid()) + ".nx");
        writer.save(path.string());
        root = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return root;
    }
};

}  // namespace pq::test
