#pragma once

// Packets about the other players of the map dispatched onto a fresh Stage,
// with the characters container stepped by hand and everything these
// handlers change described as text, so a test can tell that a cut packet
// changed nothing.

#include "../../../support/stage_handler_fixture.h"

#include "character/mini_rooms.h"
#include "character/other_char.h"
#include "gameplay/mapobjects/summon.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"
#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pq::test {

class PlayersHandlerTest : public StageHandlerTest {
protected:
    // The item effect that the spawn and item-effect cases show.
    static constexpr int32_t ITEM_EFFECT = 5010000;

    PlayersHandlerTest() {
        MiniRooms::get().clear();
        NxWriter writer;
        writer.root()["ItemEff.img"][std::to_string(ITEM_EFFECT)]["0"] = NxPixels::solid(4, 4, 0, 0, 255);
        writer.save("Effect.nx");
        saved_effect_ = nx_effect;
        nx_effect = nx_add_file("Effect.nx");
    }
    ~PlayersHandlerTest() override {
        MiniRooms::get().clear();
        nx_effect = saved_effect_;
    }

    // One update of the characters container: queued spawns appear.
    void step() {
        Stage& stage = Stage::get();
        stage.get_chars().update(stage.get_physics());
    }
    OtherChar* other(int32_t oid) { return Stage::get().get_chars().get_char(oid); }

    // Spawns another character at once.
    OtherChar& spawn(testserver::WireCharSpawn wire) {
        const int32_t oid = wire.oid;
        EXPECT_EQ(dispatch(testserver::spawn_char(wire)), "");
        step();
        OtherChar* character = other(oid);
        EXPECT_NE(character, nullptr);
        return *character;
    }
    OtherChar& spawn(int32_t oid) {
        testserver::WireCharSpawn wire;
        wire.oid = oid;
        return spawn(wire);
    }

    static void describe(std::ostringstream& out, const Char& c) {
        out << ' ' << c.get_oid() << ':' << c.get_level() << ':' << c.get_name_tag().get_name() << ':'
            << int{c.get_state()} << c.is_facing_right() << c.is_invisible() << ':' << c.get_look().get_hair_id()
            << ':' << c.get_mount_id() << ':' << c.get_raw_orb_count() << ':' << c.get_status_text() << ':'
            << c.get_equip_effects().get_item_effect_id() << ':' << c.get_damage_numbers().size()
            << c.get_floating_texts().size() << ':' << c.get_physics_object().hspeed << ':'
            << c.get_guild_tag().has_guild() << c.get_guild_tag().get_mark()[2] << " pets";
        for (uint8_t slot = 0; slot < Char::PET_SLOTS; ++slot) {
            const PetLook& pet = c.get_pet(slot);
            out << ' ' << pet.get_item_id() << '/' << pet.get_name();
        }
    }

    // Every character with what the handlers change of it, the mini rooms,
    // the player's party HP and combat's damage numbers.
    std::string world() {
        Stage& stage = Stage::get();
        std::ostringstream out;
        out << "player";
        describe(out, player());
        out << "\nchars";
        for (const auto& [oid, object] : stage.get_chars().get_chars())
            describe(out, static_cast<const OtherChar&>(*object));
        out << "\nrooms";
        for (int32_t oid : {player().get_oid(), 2, 3, 4, 5}) {
            if (const MiniRoomEntry* room = MiniRooms::get().find(oid))
                out << ' ' << oid << ':' << int{room->kind} << ':' << room->room_id << ':' << room->title << ':'
                    << int{room->style};
        }
        out << "\nnumbers " << stage.get_combat().get_damage_numbers().size();
        return out.str();
    }

    // Every shorter cut of the packet is refused with the dispatcher's error
    // line and leaves the map as it was; lengths in accepted are skipped.
    void expect_cuts_change_nothing(const testserver::Packet& packet, const std::vector<size_t>& accepted = {}) {
        const size_t length = packet.body().size() - 2;
        const uint16_t opcode = static_cast<uint16_t>(packet.body()[0] | packet.body()[1] << 8);
        step();
        const std::string before = world();
        for (size_t cut = 0; cut < length; ++cut) {
            if (std::find(accepted.begin(), accepted.end(), cut) != accepted.end())
                continue;
            SCOPED_TRACE("opcode " + std::to_string(opcode) + " cut at " + std::to_string(cut));
            const std::string printed = dispatch(packet, cut);
            step();
            EXPECT_NE(printed.find("Opcode [" + std::to_string(opcode) + "] Error:"), std::string::npos) << printed;
            EXPECT_EQ(world(), before);
        }
    }

    // Every shorter cut below the handler's fixed length is silently ignored.
    void expect_short_bodies_ignored(const testserver::Packet& packet, size_t below) {
        step();
        const std::string before = world();
        for (size_t cut = 0; cut < below; ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_EQ(dispatch(packet, cut), "");
            EXPECT_EQ(world(), before);
        }
    }

private:
    NxNode saved_effect_;
};

// The summon skill of these tests.
constexpr int32_t HAWK = 3111005;

inline testserver::Packet summon_spawn(int32_t owner, int32_t oid, int8_t movement, bool attacker = true) {
    return std::move(testserver::Packet(175)
                         .i32(owner)
                         .i32(oid)
                         .i32(HAWK)
                         .i8(0)
                         .i8(10)
                         .point(40, -20)
                         .i8(1)
                         .zeros(2)
                         .i8(movement)
                         .boolean(attacker));
}

// With a summon skill in Skill.nx: one that stands, attacks and leaves with a
// die animation.
class SummonHandlerTest : public PlayersHandlerTest {
protected:
    SummonHandlerTest() {
        NxWriter writer;
        NxWriter::Node& summon = writer.root()["311.img"]["skill"][std::to_string(HAWK)]["summon"];
        for (const char* name : {"stand", "attack1", "die"}) summon[name]["0"] = NxPixels::solid(8, 8, 0, 200, 200);
        writer.save("Skill.nx");
        saved_skill_ = nx_skill;
        nx_skill = nx_add_file("Skill.nx");
    }
    ~SummonHandlerTest() override { nx_skill = saved_skill_; }

    // One update of the summons container: queued summons appear.
    void step_summons() {
        Stage& stage = Stage::get();
        stage.get_summons().update(stage.get_physics(), player(), stage.get_mobs(), stage.get_chars());
    }
    Summon* summon(int32_t oid) { return Stage::get().get_summons().get_summon(oid); }
    // The summons as text, for telling that a cut packet changed nothing.
    std::string summons() {
        std::ostringstream out;
        out << Stage::get().get_summons().queued();
        for (const auto& [oid, object] : Stage::get().get_summons().get_summons()) {
            const auto& s = static_cast<const Summon&>(*object);
            out << ' ' << oid << ':' << s.get_owner() << ':' << int{s.get_state()} << s.is_active()
                << s.is_facing_right() << s.is_moving() << ':' << s.get_move_target().x();
        }
        return out.str();
    }
    void expect_summon_cuts_change_nothing(const testserver::Packet& packet) {
        const size_t length = packet.body().size() - 2;
        const std::string before = summons() + world();
        for (size_t cut = 0; cut < length; ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_NE(dispatch(packet, cut).find("Error:"), std::string::npos);
            EXPECT_EQ(summons() + world(), before);
        }
    }

private:
    NxNode saved_skill_;
};

}  // namespace pq::test
