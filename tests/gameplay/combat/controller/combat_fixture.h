#pragma once

// A Combat on a flat floor (y = 0, x -2000..2000) with a Player holding a
// sword at (0, 0) facing right, walker mobs spawned per test, generated skill
// data, a fake game clock, and the Session connected to an in-process test
// server that collects every packet. Skill data records are cached for the
// whole run, so every case writes the same skill archive.

#include "app/string_utils.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/combat.h"
#include "character/other_char.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/map_reactors.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"

#include "../../mapobjects/mob_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pq::test {

class CombatFixture : public MobFixture {
protected:
    static constexpr int32_t SWORD = 1302000;
    static constexpr int32_t MOB = 100100;
    static constexpr int32_t BOSS = 100200;  // warning art 30 x 30, warnShake 5
    // Skills of the generated archive.
    static constexpr int32_t CUSTOM_STRIKE = 10101;  // custom close attack, 3 targets, 2 hits, no box widening
    static constexpr int32_t CUSTOM_BUFF = 10102;  // custom buff with a use effect, cooldown 59 s
    static constexpr int32_t CUSTOM_HOOK = 10103;  // custom chain attack
    static constexpr int32_t CUSTOM_WIDE = 10104;  // custom attack with counts of 20
    static constexpr int32_t CUSTOM_JUMP = 10105;  // custom air jump with a use effect
    static constexpr int32_t CUSTOM_SLOW = 10106;  // custom close attack, hit delay 60 ms
    static constexpr int32_t CUSTOM_FAR = 10107;   // far aim of 80 ms, reach 300 px, action swingO1
    static constexpr int32_t CUSTOM_CHAIN = 10108;  // chain aim without an aim time, reach 200 px
    static constexpr int32_t CUSTOM_NEAR = 10109;  // near aim, reach 200 px
    static constexpr int32_t CUSTOM_BLINK = 10110;  // blink of 130 px (400 at level 2, undefined at 3), puff, spark
    static constexpr int32_t CUSTOM_GRAPPLE = 10111;  // grapple of 200 px with hook and ball art
    static constexpr int32_t CUSTOM_LEAP = 10112;  // leap, power 150, high jump 100
    static constexpr int32_t CUSTOM_DOME = 10113;  // dome art 40 x 20 and drain art
    static constexpr int32_t CUSTOM_DOME_PLAIN = 10114;  // dome art without art sizes
    static constexpr int32_t CUSTOM_LONG_AIM = 10115;  // far aim whose aim time passes 32 bits

    void SetUp() override {
        MobFixture::SetUp();
        reset_skill_kinds();
        SkillObjectManager::reset_anchor_cache();
        images.walker(MOB);
        auto& boss = images.walker(BOSS);
        boss["warn"]["0"] = NxPixels::solid(30, 30, 255, 0, 0);
        boss["info"]["warnShake"] = 5;
        mount();
        write_skills();
        NxWriter character;
        // Attack speed 7: an attack-speed factor of exactly 1.
        character.root()["Weapon"]["0" + std::to_string(SWORD) + ".img"]["info"]["attackSpeed"] = 7;
        mount_archive(character, "character", nx_character);
        set_pool(false);
        CharEntry entry;
        entry.id = 7;
        entry.stats.name = "Hero";
        entry.stats.set_stat(BasicStat::LEVEL, 30);
        entry.stats.set_stat(BasicStat::HP, 500);
        entry.stats.set_stat(BasicStat::MAXHP, 500);
        entry.stats.set_stat(BasicStat::MP, 500);
        entry.stats.set_stat(BasicStat::MAXMP, 500);
        entry.look.equips[11] = SWORD;
        player = Player(entry);
        player.get_physics_object().x = 0;
        player.get_physics_object().y = 0;
        player.get_physics_object().last_x = 0;
        player.get_physics_object().last_y = 0;
        player.get_physics_object().on_ground = true;
        player.set_direction(true);
        for (const int32_t id : {CUSTOM_STRIKE, CUSTOM_BUFF, CUSTOM_HOOK, CUSTOM_WIDE, CUSTOM_JUMP, CUSTOM_SLOW,
                                 CUSTOM_FAR, CUSTOM_CHAIN, CUSTOM_NEAR, CUSTOM_BLINK, CUSTOM_GRAPPLE, CUSTOM_LEAP,
                                 CUSTOM_LONG_AIM})
            player.change_skill(id, 1, 1, 0);
        NxWriter effect;
        effect.root()["BasicEff.img"]["Teleport"]["0"] = NxPixels::solid(4, 4, 255, 255, 255);
        mount_archive(effect, "effect", nx_effect);
        OtherChar::forget_teleport_effect();
        reset_stage_effects();
        connect();
    }

    void TearDown() override {
        nx_skill = NxNode();
        nx_character = NxNode();
        nx_reactor = NxNode();
        nx_effect = NxNode();
        OtherChar::forget_teleport_effect();
        reset_stage_effects();
        reset_skill_kinds();
        SkillObjectManager::reset_anchor_cache();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        MobFixture::TearDown();
    }

    // Moving skills and warnings leave map effects and shakes on the Stage.
    static void reset_stage_effects() {
        Stage::get().get_effect_list().clear();
        Stage::get().get_camera().shake(0, 0, 0);
    }

    // The custom rows; custom-class mode when they come first.
    static void set_pool(bool custom_first) {
        std::vector<SkillPoolEntry> rows;
        const uint32_t any = 0xFFFFFFFFu;
        if (!custom_first)
            rows.push_back({1001004, 0, any, 0, 0});
        for (const int32_t id : {CUSTOM_STRIKE, CUSTOM_HOOK, CUSTOM_WIDE, CUSTOM_SLOW, CUSTOM_FAR, CUSTOM_CHAIN, CUSTOM_NEAR,
                                 CUSTOM_LONG_AIM})
            rows.push_back({id, skill_class::ATTACK, any, 0, 0});
        for (const int32_t id : {CUSTOM_BUFF, CUSTOM_BLINK, CUSTOM_GRAPPLE, CUSTOM_LEAP})
            rows.push_back({id, skill_class::ACTIVE, any, 0, 0});
        rows.push_back({CUSTOM_JUMP, skill_class::AIR_JUMP, any, 0, 0});
        ASSERT_TRUE(replace_skill_pool(rows));
    }

    // slow_delay: the hit delay of CUSTOM_SLOW in milliseconds.
    void write_skills(int slow_delay = 60) {
        NxWriter writer;
        auto& root = writer.root()["001.img"]["skill"];
        const auto attack = [&](int32_t id, int mobs, int hits) -> NxWriter::Node& {
            auto& node = root[zero_pad(id, 7)];
            auto& level = node["level"]["1"];
            level["damage"] = 100;
            level["mobCount"] = mobs;
            level["attackCount"] = hits;
            level["lt"] = NxVector{-100, -50};
            level["rb"] = NxVector{0, 10};
            return node;
        };
        attack(CUSTOM_STRIKE, 3, 2);
        attack(CUSTOM_WIDE, 20, 20)["level"]["1"]["lt"] = NxVector{-400, -50};
        attack(CUSTOM_HOOK, 1, 1)["quillAim"] = "chain";
        attack(CUSTOM_SLOW, 1, 3)["effect"]["0"]["delay"] = slow_delay;
        // One-frame use effects, for the echo.
        root[zero_pad(CUSTOM_BUFF, 7)]["effect"]["0"] = NxPixels::solid(2, 2, 0, 0, 255);
        root[zero_pad(CUSTOM_JUMP, 7)]["effect"]["0"] = NxPixels::solid(2, 2, 0, 0, 255);
        auto& buff = root[zero_pad(CUSTOM_BUFF, 7)]["level"]["1"];
        buff["time"] = 100;
        buff["cooltime"] = 59;
        root[zero_pad(CUSTOM_JUMP, 7)]["level"]["1"]["time"] = 1;

        const NxPixels dot = NxPixels::solid(2, 2, 255, 0, 0);
        auto& far = attack(CUSTOM_FAR, 1, 1);
        far["quillAim"] = "far";
        far["aimTime"] = 80;
        far["action"]["0"] = "swingO1";
        far["aim"]["0"] = dot;
        far["level"]["1"]["lt"] = NxVector{-300, -50};
        auto& long_aim = attack(CUSTOM_LONG_AIM, 1, 1);
        long_aim["quillAim"] = "far";
        long_aim["aimTime"] = int64_t{40'000'000'000};
        auto& chain = attack(CUSTOM_CHAIN, 1, 1);
        chain["quillAim"] = "chain";
        chain["action"]["0"] = "swingO1";
        chain["level"]["1"]["lt"] = NxVector{-200, -50};
        auto& near = attack(CUSTOM_NEAR, 1, 1);
        near["quillAim"] = "near";
        near["level"]["1"]["lt"] = NxVector{-200, -50};
        near["ball"]["0"] = dot;
        auto& blink = root[zero_pad(CUSTOM_BLINK, 7)];
        blink["quillMove"] = "blink";
        blink["level"]["1"]["range"] = 130;
        blink["level"]["2"]["range"] = 400;
        blink["level"]["3"]["range"] = std::nan("");
        blink["puff"]["0"] = dot;
        blink["spark"]["0"] = dot;
        auto& grapple = root[zero_pad(CUSTOM_GRAPPLE, 7)];
        grapple["quillMove"] = "grapple";
        grapple["level"]["1"]["range"] = 200;
        grapple["hook"]["0"] = dot;
        grapple["ball"]["0"] = dot;
        auto& leap = root[zero_pad(CUSTOM_LEAP, 7)];
        leap["quillMove"] = "leap";
        leap["level"]["1"]["leapPower"] = 150;
        leap["level"]["1"]["highJump"] = 100;
        leap["leapUp"]["0"] = dot;
        auto& dome = root[zero_pad(CUSTOM_DOME, 7)];
        dome["dome"]["0"] = NxPixels::solid(40, 20, 0, 0, 255);
        dome["artRadius"] = 40;
        dome["artHeight"] = 20;
        dome["drain"]["0"] = dot;
        root[zero_pad(CUSTOM_DOME_PLAIN, 7)]["dome"]["0"] = NxPixels::solid(40, 20, 0, 0, 255);
        // The pull: three mobs within 300 px.
        auto& pull = writer.root()["112.img"]["skill"]["1121001"]["level"]["1"];
        pull["mobCount"] = 3;
        pull["range"] = 300;
        mount_archive(writer, "skills_" + std::to_string(slow_delay), nx_skill);
    }

    // Records such as SkillData keep nodes of the archive they were read
    // from, so every archive stays open for the rest of the run; each key is
    // written once and must always describe the same content.
    static void mount_archive(const NxWriter& writer, const std::string& key, NxNode& root) {
        static std::map<std::string, NxNode> kept;
        if (const auto found = kept.find(key); found != kept.end()) {
            root = found->second;
            return;
        }
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("pq_combat_" + std::to_string(getpid()) + "_" + key + ".nx");
        writer.save(path.string());
        root = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        kept.emplace(key, root);
    }

    // A walker mob standing at x on the floor, stepped into the container.
    void spawn(int32_t oid, int16_t x) {
        MobSpawn record;
        record.oid = oid;
        record.id = MOB;
        record.stance = Mob::STAND;
        record.foothold = 1;
        record.position = {x, 0};
        mobs.send_spawn(record);
        fake_now() += 8;
        mobs.update(physics);
    }

    void update(int times = 1) {
        for (int i = 0; i < times; ++i) {
            fake_now() += 8;
            combat.update();
        }
    }

    // Another character standing at (x, y), stepped into the container.
    OtherChar& spawn_char(int32_t oid, int16_t x, int16_t y = 0) {
        CharSpawn record;
        record.oid = oid;
        record.level = 30;
        record.job = 100;
        record.name = "Wren";
        record.position = {x, y};
        chars.send_spawn(std::move(record));
        chars.update(physics);
        return *chars.get_char(oid);
    }

    // The little-endian int32 of a body at that offset.
    static int32_t int_at(const std::vector<uint8_t>& body, size_t at) {
        int32_t v = 0;
        std::memcpy(&v, body.data() + at, 4);
        return v;
    }

    // The received bodies of one opcode.
    static std::vector<std::vector<uint8_t>> of(const std::vector<std::vector<uint8_t>>& bodies, uint16_t opcode) {
        std::vector<std::vector<uint8_t>> found;
        for (const auto& body : bodies)
            if (opcode_of(body) == opcode)
                found.push_back(body);
        return found;
    }

    Player player;
    MapChars chars;
    MapMobs mobs;
    MapReactors reactors;
    Combat combat{player, chars, mobs, reactors, physics};
};

}  // namespace pq::test
