#pragma once

// The auto-play fixture with moves to fight with: a generated skill archive
// (attacks, buffs, boosters, charges, summons, keydown attacks, listed and
// custom skills), skill-pool rows for them, monsters with a known maxHP, and
// helpers to bind keys and place mobs and characters. Skill records are
// cached for the whole run, so every case mounts the same skill archive.

#include "../../support/auto_play_fixture.h"
#include "../../support/mob_archive.h"

#include "app/string_utils.h"
#include "character/other_char.h"
#include "character/player/player.h"
#include "character/player/skill_macros.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "gameplay/autoplay/attack_model.h"
#include "gameplay/autoplay/attack_plan.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/map_summons.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pq::test {

class AutoFightTest : public AutoPlayTest {
protected:
    static constexpr int32_t STRIKE = 1001005;    // 1 target, 1 line of 200 %
    static constexpr int32_t SWEEP = 1001006;     // 3 targets, 2 lines of 100 %
    static constexpr int32_t GUARD = 1001007;     // buff of 30 s
    static constexpr int32_t FOREVER = 1001008;   // buff of 2,000,000,000 s
    static constexpr int32_t HAWK = 1001009;      // attacking summon
    static constexpr int32_t OWL = 1001014;       // summon that does not attack
    static constexpr int32_t COSTLY = 1001010;    // buff that needs 9999 MP
    static constexpr int32_t INSTINCT = 1000011;  // passive
    static constexpr int32_t UNLEARNED = 1001012; // attack the hero has at level 0
    static constexpr int32_t SHORT_BUFF = 1001013; // buff of 5 s
    static constexpr int32_t HASTE = 1101004;     // booster
    static constexpr int32_t RUSH = 1101005;      // another booster
    static constexpr int32_t FIRE_CHARGE = 1211003;
    static constexpr int32_t PUPPET = 3111002;
    static constexpr int32_t HURRICANE = Combat::KEYDOWN_BOW;
    static constexpr int32_t PIERCE = Combat::KEYDOWN_GUN;
    static constexpr int32_t RECOVERY = 1004;     // a listed id
    static constexpr int32_t SENTRY = 10201;      // custom "sentry" zone
    static constexpr int32_t NO_AUTO = 10202;     // custom attack marked "noAuto"
    static constexpr int32_t LEAPER = 10203;      // custom attack that moves
    // Monsters: one hit kills the first, the second has 1000 HP.
    static constexpr int32_t SWORD = 1302000;
    static constexpr int32_t FRAIL = 100100;
    static constexpr int32_t STURDY = 100101;
    // Level 1 and 1 HP: the unarmed hero misses often and hits for 1.
    static constexpr int32_t FIELD_MOB = 100102;

    void SetUp() override {
        AutoPlayTest::SetUp();
        reset_skill_kinds();
        set_fight_pool();
        mobs_archive.walker(FRAIL)["info"]["maxHP"] = 1;
        mobs_archive.walker(STURDY)["info"]["maxHP"] = 1000;
        mobs_archive.walker(FIELD_MOB, 1)["info"]["maxHP"] = 1;
        mobs_archive.mount(dir.path());
        nx_skill = fight_skill_archive();
    }

    void TearDown() override {
        Stage::get().get_macros().clear();
        nx_skill = NxNode();
        MobArchive::unmount();
        reset_skill_kinds();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        AutoPlayTest::TearDown();
    }

    // The hero on the demo map with a sword and every skill of the archive
    // but UNLEARNED learned.
    void enter_fighter(int32_t map_id = 100000000) {
        enter(map_id, SWORD);
        for (const int32_t id : {STRIKE, SWEEP, GUARD, FOREVER, HAWK, OWL, COSTLY, INSTINCT, SHORT_BUFF, HASTE, RUSH,
                                 FIRE_CHARGE, PUPPET, HURRICANE, PIERCE, RECOVERY, SENTRY, NO_AUTO, LEAPER})
            player().change_skill(id, 1, 1, 0);
    }

    static void bind_skill(uint8_t code, int32_t skill) {
        UI::get().get_keyboard().assign(code, static_cast<uint8_t>(KeyType::SKILL), skill);
    }
    static void bind_macro(uint8_t code, int32_t action) {
        UI::get().get_keyboard().assign(code, static_cast<uint8_t>(KeyType::MACRO), action);
    }
    static void set_macro(int32_t index, std::array<int32_t, SkillMacro::CELLS> skills) {
        Stage::get().get_macros().set(index, "m" + std::to_string(index), false, skills);
    }

    AttackModel& model() { return autoplay().attack_model; }
    Combat& combat() { return Stage::get().get_combat(); }
    void rescan() {
        model().rescan(player(), UI::get().get_keyboard().get_game_keys(), Stage::get().get_macros());
    }

    // A mob of the template at (x, y), optionally of the battle team.
    void put_mob(int32_t oid, int32_t id, int16_t x, int16_t y, int8_t team = 0) {
        MobSpawn record;
        record.oid = oid;
        record.id = id;
        record.stance = Mob::STAND;
        record.position = {x, y};
        record.team = team;
        Stage::get().get_mobs().send_spawn(record);
        Stage::get().get_mobs().update(Stage::get().get_physics());
        Mob* mob = Stage::get().get_mobs().get_mob(oid);
        ASSERT_NE(mob, nullptr);
    }

    // Another character standing at (x, y).
    OtherChar& put_char(int32_t oid, int16_t x, int16_t y, const std::string& name = "Wren") {
        CharSpawn record;
        record.oid = oid;
        record.level = 30;
        record.job = 100;
        record.name = name;
        record.position = {x, y};
        Stage::get().get_chars().send_spawn(std::move(record));
        Stage::get().get_chars().update(Stage::get().get_physics());
        return *Stage::get().get_chars().get_char(oid);
    }

    // The box a move strikes from where the player stands.
    Rectangle<int16_t> box_of(int32_t move, bool right) {
        Rectangle<int16_t> box;
        EXPECT_TRUE(combat().attack_box(move, right, box)) << move;
        return box;
    }

    // The bodies the server received (the end packet left out).
    std::vector<std::vector<uint8_t>> finish_and_receive() {
        PacketWriter(999).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<std::vector<uint8_t>> bodies = result.received;
        if (!bodies.empty())
            bodies.pop_back();
        return bodies;
    }

    MobArchive mobs_archive;

private:
    static void set_fight_pool() {
        const uint32_t any = 0xFFFFFFFFu;
        std::vector<SkillPoolEntry> rows;
        for (const int32_t id : {STRIKE, SWEEP, UNLEARNED, HURRICANE, PIERCE, NO_AUTO, LEAPER})
            rows.push_back({id, skill_class::ATTACK, any, 0, 0});
        for (const int32_t id : {GUARD, FOREVER, HAWK, OWL, COSTLY, SHORT_BUFF, HASTE, RUSH, FIRE_CHARGE, PUPPET,
                                 RECOVERY, SENTRY})
            rows.push_back({id, skill_class::ACTIVE, any, 0, 0});
        rows.push_back({INSTINCT, skill_class::PASSIVE, any, 0, 0});
        ASSERT_TRUE(replace_skill_pool(rows));
    }

    // Written once per process and kept open: the skill records read it.
    static NxNode fight_skill_archive() {
        static NxNode root;
        if (root.exists())
            return root;
        NxWriter writer;
        const auto node = [&](int32_t id) -> NxWriter::Node& {
            return writer.root()[zero_pad(id / 10000, 3) + ".img"]["skill"][zero_pad(id, 7)];
        };
        const auto attack = [&](int32_t id, int damage, int mobs, int lines) -> NxWriter::Node& {
            NxWriter::Node& level = node(id)["level"]["1"];
            level["damage"] = damage;
            level["mobCount"] = mobs;
            level["attackCount"] = lines;
            level["lt"] = NxVector{-150, -60};
            level["rb"] = NxVector{0, 10};
            // An action of its own: a skill without one borrows the regular
            // attack's reach, which this hero's art does not give.
            node(id)["action"]["0"] = "swingO1";
            return node(id);
        };
        attack(STRIKE, 200, 1, 1);
        attack(SWEEP, 100, 3, 2);
        attack(UNLEARNED, 100, 1, 1);
        attack(HURRICANE, 100, 1, 1);
        attack(PIERCE, 100, 1, 1);
        attack(NO_AUTO, 100, 1, 1)["quillType"] = "attack";
        node(NO_AUTO)["noAuto"] = 1;
        attack(LEAPER, 100, 1, 1)["quillType"] = "attack";
        node(LEAPER)["quillMove"] = "leap";
        node(GUARD)["level"]["1"]["time"] = 30;
        node(FOREVER)["level"]["1"]["time"] = 2'000'000'000;
        node(COSTLY)["level"]["1"]["time"] = 60;
        node(COSTLY)["level"]["1"]["mpCon"] = 9999;
        node(SHORT_BUFF)["level"]["1"]["time"] = 5;
        node(INSTINCT)["level"]["1"]["x"] = 1;
        for (const int32_t id : {HASTE, RUSH, FIRE_CHARGE, RECOVERY})
            node(id)["level"]["1"]["time"] = 60;
        for (const int32_t id : {HAWK, OWL, PUPPET}) {
            node(id)["level"]["1"]["time"] = 60;
            node(id)["summon"]["stand"]["0"] = NxPixels::solid(10, 10, 0, 200, 0);
        }
        node(HAWK)["summon"]["attack1"]["0"] = NxPixels::solid(10, 10, 200, 0, 0);
        node(SENTRY)["quillZone"] = "sentry";
        node(SENTRY)["level"]["1"]["time"] = 30;
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pq_autofight_" + std::to_string(getpid()) + ".nx");
        writer.save(path.string());
        root = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return root;
    }
};

}  // namespace pq::test
