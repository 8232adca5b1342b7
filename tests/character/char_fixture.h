/*
 * Builds small archives in memory, mounts them as the global nodes that the character code reads,
 * and hands the tests a ready look, a floor and the recorded quads. Set-up mounts the archives
 * before it fills the tables made from them, and tear-down empties the nodes before it resets
 * those tables. Tests derive from CharArchives, create a TestChar, draw it and then recognise the
 * parts by their size.
 */
#pragma once

// Archives for the character tests. The look's sprite tables are
// process-wide and keyed by id, so Character.nx is written once per process
// and every id means the same art in every test; Effect.nx and Skill.nx are
// written afresh for each test.
//
// Every picture tells by its width what it is, so the recording renderer's
// quads read back as a paint order.

#include <string>
#include <vector>

#include "character/char.h"
#include "character/look/ghost_look.h"
#include "character/mini_rooms.h"
#include "character/other_char.h"
#include "character/quill_bounty_state.h"
#include "gameplay/combat/damage_number.h"
#include "look/look_fixture.h"

#include "../support/map_ground_archive.h"

namespace pq::char_test {

using look_test::Box;
using look_test::sprite;
using P = Point<int16_t>;

// No two widths here are equal, and the other art in this fixture avoids them too. Keep it so when
// adding pictures, since tests identify a part by its width.
inline constexpr int BODY_W = 20;
inline constexpr int HEAD_W = 16;
inline constexpr int HAIR_W = 12;
inline constexpr int FACE_W = 9;
inline constexpr int GHOST_W = 24;
inline constexpr int MOUNT_W = 50;
inline constexpr int ORB_W = 27;
inline constexpr int ORB_H = 23;
inline constexpr int TELEPORT_W = 44;
// Has to match the "01902000.img" entry written in character_archive, which holds the id padded to
// eight digits.
inline constexpr int32_t MOUNT_ID = 1902000;
inline constexpr int16_t FLOOR = 500;

// A character with fixed answers to the questions a subclass settles.
class TestChar : public Char {
public:
    // Characters share the oid 7 unless a test gives another, so state kept elsewhere by oid
    // carries over between tests if it is not cleared.
    explicit TestChar(const CharLook& look, int32_t oid = 7) : Char(oid, look, "Tester") {}
    uint16_t get_level() const override { return 30; }
    int32_t get_skill_level(int32_t) const override { return 0; }
    int8_t get_attack_speed() const override { return 6; }
    bool has_shadow_copy() const override { return shadow; }

    // Open to the tests, which switch the shadow copy on directly; has_shadow_copy reads it anew
    // on each call.
    bool shadow = false;
};

// Owns the set-up and tear-down of the process-wide state around a test. Whatever a test changes
// in that state has to be undone here, or it leaks into the next one.
class CharArchives : public look_test::LookArchives {
protected:
    void SetUp() override {
        LookArchives::SetUp();
        nx_character = character_archive();
        NxWriter effect;
        write_effects(effect);
        nx_effect = mount(effect, "Effect.nx");
        NxWriter skill;
        sprite(skill.root()["111.img"]["skill"]["1111002"]["state"]["1"], ORB_W, ORB_H, {3, 3});
        nx_skill = mount(skill, "Skill.nx");
        // These frames are cached across tests, while the effect archive is new each time.
        // Dropping them here, after the mounts, lets the next use look them up in the current
        // archives.
        GhostLook::forget_frames();
        OtherChar::forget_teleport_effect();
        Char::init_effects();
        DamageNumber::init();
        MiniRooms::get().clear();
        QuillBountyState::get().set_target_ids({});
    }

    void TearDown() override {
        nx_effect = NxNode();
        nx_skill = NxNode();
        nx_ui = NxNode();
        GhostLook::forget_frames();
        OtherChar::forget_teleport_effect();
        // Run again with nx_effect already empty, so that the digits don't keep referring to this
        // test's archive.
        DamageNumber::init();
        LookArchives::TearDown();
        body_draw_info().init(NxNode());
    }

    // Skin 0, hair 30000 and face 20000.
    static CharLook look() {
        // The ids fit the files in character_archive: hair 30000 is "00030000.img" and face 20000
        // is "00020000.img". Another id would find no art.
        CharLook result;
        result.set_body(0);
        result.set_hair(30000);
        result.set_face(20000);
        return result;
    }

    // The widths drawn since the last call (negative when mirrored).
    std::vector<int> widths() {
        std::vector<int> result;
        for (const Box& box : drawn()) result.push_back(box.width);
        return result;
    }

    // The quads drawn since the last call.
    std::vector<Quad> quads() {
        // The copy is taken before begin_frame clears the recorder. Two calls in a row therefore
        // give an empty second list.
        std::vector<Quad> result = gl().quads();
        gl().begin_frame();
        return result;
    }

    // A mirrored quad has its corners swapped from left to right, which would make the width
    // negative. Heights are not affected, so height_of needs no abs.
    static int width_of(const Quad& q) { return std::abs(q.vertices[2].x - q.vertices[0].x); }
    static int height_of(const Quad& q) { return q.vertices[2].y - q.vertices[0].y; }

    // Must stay declared before physics: members are initialised in the order of their
    // declaration, and physics takes its footholds from ground.
    test::GeneratedArchives ground;
    // One level foothold from x = -2000 to 4000 at y = 500. Characters that the draw tests put at
    // y = 300 start 200 above it.
    Physics physics{ground.footholds({{"1", -2000, FLOOR, 4000, FLOOR}})};

private:
    NxNode character_archive() {
        // Kept for the life of the process, so later tests get the same mounted file and the
        // cached sprites stay valid.
        static NxNode root;
        if (root.exists()) return root;
        NxWriter character;
        for (const char* stance : {"stand1", "alert", "dead", "sit", "walk1", "jump", "ladder", "rope"}) {
            for (int frame = 0; frame < 2; ++frame) {
                const std::string f = std::to_string(frame);
                auto& body = character.root()["00002000.img"][stance][f];
                // Parts are joined at points of the same name: body and head at the neck, head
                // with hair and face at the brow. A part without its point would lose its place on
                // the body.
                sprite(body["body"], BODY_W, 30, {10, 25}, {{"navel", {-2, -10}}, {"neck", {0, -26}}}, "body");
                body["delay"] = 100;
                sprite(character.root()["00012000.img"][stance][f]["head"], HEAD_W, 16, {8, 14},
                       {{"neck", {0, 2}}, {"brow", {0, -10}}});
                sprite(character.root()["Hair"]["00030000.img"][stance][f]["hair"], HAIR_W, 5, {6, 5},
                       {{"brow", {0, -2}}});
            }
        }
        // One face picture outside the stance loop serves the whole set of stances.
        sprite(character.root()["Face"]["00020000.img"]["default"]["face"], FACE_W, 4, {4, 2}, {{"brow", {0, -3}}});
        auto& ghost = character.root()["00002000.img"]["ghoststand"]["1"]["0"];
        sprite(ghost["body"], GHOST_W, 40, {12, 40}, {{"neck", {3, -30}}});
        ghost["delay"] = 100;
        auto& mount_frame = character.root()["TamingMob"]["01902000.img"]["stand1"]["0"];
        sprite(mount_frame, MOUNT_W, 6, {25, 6});
        mount_frame["delay"] = 100;
        root = mount(character, "Character.nx");
        return root;
    }

    static void write_effects(NxWriter& writer) {
        auto& eff = writer.root()["BasicEff.img"];
        // Counts up from 60, above the widths of the character parts: LevelUp 60, JobChanged 61,
        // Enchant 62 for success and 63 for failure, QuestClear 64.
        int width = 60;
        for (const char* path : {"LevelUp", "JobChanged", "Enchant", "QuestClear"}) {
            if (std::string(path) == "Enchant") {
                sprite(eff["Enchant"]["Success"]["0"], static_cast<uint16_t>(width++), 4, {0, 0});
                sprite(eff["Enchant"]["Failure"]["0"], static_cast<uint16_t>(width++), 4, {0, 0});
            } else {
                sprite(eff[path]["0"], static_cast<uint16_t>(width++), 4, {0, 0});
            }
        }
        sprite(eff["Teleport"]["0"], TELEPORT_W, 4, {0, 0});
        for (const char* name : {"NoRed", "NoCri", "NoViolet", "NoBlue", "NoSnipe"}) {
            for (int d = 0; d < 10; ++d) {
                // The two digit sets differ in height, 30 against 20, so a test can tell by the
                // size which one was drawn. "Miss" exists in the lower set only.
                eff[std::string(name) + "1"][std::to_string(d)] = NxPixels::solid(22, 30, 1, 2, 3);
                eff[std::string(name) + "0"][std::to_string(d)] = NxPixels::solid(22, 20, 1, 2, 3);
            }
            eff[std::string(name) + "0"]["Miss"] = NxPixels::solid(30, 20, 4, 5, 6);
        }
    }
};

}  // namespace pq::char_test
