/*
 * Sets up the skill object manager with a known skill archive and gives tests short ways to feed
 * it packets, advance it and read back its state. A test builds a body with body() or place(),
 * passes it through send() to handle_packet, then moves time on with steps() and looks at object()
 * or effects(). The manager, the kind cache and nx_skill are global, so the constructor prepares
 * them and the destructor puts them back. Characters and monsters go onto the shared Stage, where
 * the manager can find them as owners and targets.
 */
#pragma once

// The skill object manager on a fresh Stage (a dispatcher for spawning other
// characters, a flat floor at y 0), fed zone-packet bodies built in the test.
// Every case writes the same skill archive, since skill records are cached
// for the whole run.

#include "../../support/stage_handler_fixture.h"

#include "character/other_char.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/stage/stage.h"
#include "net/packet_error.h"
#include "net/packet_reader.h"
#include "nxwrite/nx_writer.h"
#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pq::test {

class SkillObjectTest : public StageHandlerTest {
protected:
    // These ids appear again as seven-digit keys in write_skills, for example 10005 as "0010005",
    // so the two must change together.
    static constexpr int32_t SENTRY = 10005;
    static constexpr int32_t TWINS = 10006;  // impactTime 240, twinPose "alert"
    static constexpr int32_t DECOY = 10007;
    static constexpr int32_t LANCER = 10008;  // quillBase 2001002 (action "swingO1"), shardSpeed 600
    static constexpr int32_t ANCHOR = 10009;  // anchorReach 150
    static constexpr int32_t LANCER_BASE = 2001002;
    static constexpr int32_t PLAIN_LANCER = 10010;  // no quillBase
    static constexpr int32_t OTHER = 2;  // the other character's oid
    static constexpr int32_t MOB = 500;  // the monster's oid

    SkillObjectTest() {
        SkillObjectManager::reset();
        reset_skill_kinds();
        // The archive has to be on disk before nx_add_file opens it below, and the old root is
        // saved before it is replaced.
        write_skills();
        saved_skill_ = nx_skill;
        nx_skill = nx_add_file("Skill.nx");
    }
    ~SkillObjectTest() override {
        // Objects and cached kinds are dropped along with the archive root, so nothing learned
        // from this archive answers in a later test.
        SkillObjectManager::reset();
        reset_skill_kinds();
        nx_skill = saved_skill_;
    }

    static void write_skills() {
        NxWriter writer;
        auto& custom = writer.root()["001.img"]["skill"];
        // Gives each named animation a single white frame of 4 by 4 pixels, which is enough for
        // the manager to find art under that name.
        const auto art = [](auto& node, std::initializer_list<const char*> names) {
            for (const char* name : names) node[name]["0"] = NxPixels::solid(4, 4, 255, 255, 255);
        };
        art(custom["0010005"], {"sentry", "shoot", "appear", "break", "arrow", "spark"});
        custom["0010005"]["quillZone"] = "sentry";
        art(custom["0010006"], {"puff", "frost", "share"});
        custom["0010006"]["quillZone"] = "twins";
        custom["0010006"]["impactTime"] = 240;
        custom["0010006"]["twinPose"] = "alert";
        art(custom["0010007"], {"doll", "appear", "puff", "boom"});
        custom["0010007"]["quillZone"] = "decoy";
        art(custom["0010008"], {"lance", "grenade", "boom", "shard", "pop", "spark"});
        // Ties the lancer to the base skill written at the end of this function, whose action a
        // twin plays when it throws a lance.
        custom["0010008"]["quillBase"] = LANCER_BASE;
        custom["0010008"]["level"]["1"]["shardSpeed"] = 600;
        art(custom["0010009"], {"sword", "bubble", "break", "link", "spark", "dust"});
        custom["0010009"]["level"]["1"]["anchorReach"] = 150;
        art(custom["0010010"], {"lance"});
        custom["2001002"]["action"]["0"] = "swingO1";  // the base skill, read through the same node table
        writer.save("Skill.nx");
    }

    SkillObjectManager& manager() { return SkillObjectManager::get(); }
    int32_t me() { return player().get_oid(); }

    // Hands one zone-packet body (after the sub-op) to the manager.
    void send(int8_t sub_op, const testserver::Packet& packet) {
        const std::vector<uint8_t>& body = packet.body();
        // The packet begins with its two-byte opcode, which is skipped because handle_packet takes
        // the sub-op as an argument and reads from the field after it.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
        manager().handle_packet(sub_op, reader);
    }
    // The same body cut to its first `length` bytes: true when the reader
    // refused it.
    bool send_cut(int8_t sub_op, const testserver::Packet& packet, size_t length) {
        const std::vector<uint8_t>& body = packet.body();
        // The min keeps a length beyond the end of the packet from letting the reader run past the
        // vector.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, std::min(length, body.size() - 2));
        try {
            manager().handle_packet(sub_op, reader);
        } catch (const PacketError&) {
            return true;
        }
        // Reaching this point means the handler was satisfied with the shortened body.
        return false;
    }
    static testserver::Packet body() { return testserver::Packet(416); }

    // The arguments are not in wire order: the hit points come last here so that they can have
    // defaults, but are written before the duration. A duration of 0 turns the packet into a
    // removal, and end_mode then selects the effect. The fields after the opcode take 34 bytes.
    static testserver::Packet place(int32_t id, int32_t owner, int32_t skill, int8_t kind, Point<int16_t> at,
                                    Point<int16_t> from, int32_t duration, int8_t end_mode = 0, int32_t hp = 50,
                                    int32_t max_hp = 100) {
        return body().i32(id).i32(owner).i32(skill).i8(kind).point(at.x(), at.y()).point(from.x(), from.y())
            .i32(hp).i32(max_hp).i32(duration).i8(end_mode);
    }
    void place_sentry(int32_t id, Point<int16_t> at, int32_t owner = 0) {
        // An owner of 0 stands for the player, since a default argument cannot call me(). Passing
        // the same point twice leaves the sentry facing left, and 60000 ms is 7500 ticks, far
        // longer than the tests run.
        send(SkillObjectManager::PLACE_OBJECT, place(id, owner == 0 ? me() : owner, SENTRY, 1, at, at, 60000));
    }
    void place_twin(int32_t id, int32_t owner, Point<int16_t> at, Point<int16_t> from) {
        send(SkillObjectManager::PLACE_OBJECT, place(id, owner, TWINS, 0, at, from, 60000));
    }

    // Returns null for an id that is not placed. The pointer leads into the manager's own
    // container, so fetch it again after a step or packet that may remove the object.
    const SkillObject* object(int32_t id) const {
        const auto& objects = SkillObjectManager::get().get_objects();
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : &found->second;
    }

    // The effects as "name@x,y" in the order added.
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const SkillEffect& effect : SkillObjectManager::get().get_effects())
            out.push_back(std::string(effect.name) + "@" + std::to_string(effect.position.x()) + "," +
                          std::to_string(effect.position.y()));
        return out;
    }
    void steps(int count) {
        // One update is one tick of 8 ms, so an effect of 80 ms takes ten steps.
        for (int i = 0; i < count; ++i) manager().update();
    }

    // Another character at a point, through the spawn packet.
    OtherChar& spawn_other(int32_t oid, int16_t x, int16_t y) {
        testserver::WireCharSpawn wire;
        wire.oid = oid;
        wire.x = x;
        wire.y = y;
        EXPECT_EQ(dispatch(testserver::spawn_char(wire)), "");
        Stage& stage = Stage::get();
        // The character is looked up after this update, just as a monster is built by its
        // container's update.
        stage.get_chars().update(stage.get_physics());
        OtherChar* other = stage.get_chars().get_char(oid);
        // An ASSERT would not compile here because it returns without a value, and this function
        // returns a reference.
        EXPECT_NE(other, nullptr);
        // Set once more after the update, so the test's exact point holds whatever the update did
        // to the position.
        other->set_position({x, y});
        return *other;
    }
    // A monster at a point (it is built by the container's next update).
    void spawn_mob(int32_t oid, int16_t x, int16_t y) {
        MobSpawn record;
        record.oid = oid;
        record.id = 100100;
        record.position = {x, y};
        Stage& stage = Stage::get();
        stage.get_mobs().send_spawn(record);
        stage.get_mobs().update(stage.get_physics());
        MapObject* mob = stage.get_mobs().get_mobs().find(oid);
        ASSERT_NE(mob, nullptr);
        mob->set_position({x, y});
    }
    void place_player(int16_t x, int16_t y) {
        PhysicsObject& body = player().get_physics_object();
        // The current and the previous coordinate are set together, so the jump leaves no movement
        // between them.
        body.x = body.last_x = x;
        body.y = body.last_y = y;
    }

private:
    NxNode saved_skill_;
};

}  // namespace pq::test
