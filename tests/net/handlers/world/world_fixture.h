#pragma once

// Packets about the map's objects dispatched onto a fresh Stage, with the
// containers stepped by hand and the whole map described as text, so a test
// can tell that a cut packet changed nothing.

#include "../../../support/stage_handler_fixture.h"

#include "app/game_clock.h"
#include "gameplay/mapobjects/door.h"
#include "gameplay/mapobjects/drop.h"
#include "gameplay/mapobjects/hired_merchants.h"
#include "gameplay/mapobjects/mist.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/mobs_log.h"
#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "gameplay/mapobjects/reactor.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pq::test {

// A packet's body after its opcode, kept alive for a reader over it.
struct Body {
    explicit Body(const testserver::Packet& packet)
        : bytes(packet.body().begin() + 2, packet.body().end()) {}
    PacketReader reader() const { return PacketReader(bytes.data(), bytes.size()); }
    std::vector<int8_t> bytes;
};

// An NPC of a template at (50, 0).
inline testserver::Packet spawn_npc(int32_t oid, int32_t id) {
    return std::move(testserver::Packet(257).i32(oid).i32(id).point(50, 0).boolean(true).i16(1).i16(0).i16(0).i8(0));
}

// A steady clock that the tests move by hand, for the NPC response tracker.
struct TrackerClock {
    static inline int64_t now_ns = 0;
    static int64_t read() { return now_ns; }
};

class WorldHandlerTest : public StageHandlerTest {
protected:
    WorldHandlerTest() {
        GameClock::set_source(&WorldHandlerTest::fake_ms);
        TrackerClock::now_ns = int64_t{1} << 40;
        NpcResponseTracker::get().reset(&TrackerClock::read);
        HiredMerchants::get().clear();
        reset_mobs_log();
    }
    ~WorldHandlerTest() override {
        GameClock::set_source(nullptr);
        NpcResponseTracker::get().reset();
        HiredMerchants::get().clear();
        reset_mobs_log();
    }

    static int64_t fake_ms() { return 5'000'000; }

    // One update of every container the handlers feed.
    void step() {
        Stage& stage = Stage::get();
        const Physics& physics = stage.get_physics();
        stage.get_mobs().update(physics);
        stage.get_npcs().update(physics);
        stage.get_reactors().update(physics);
        stage.get_drops().update(physics);
        stage.get_doors().update(physics);
        stage.get_mists().update(physics);
        stage.get_chars().update(physics);
    }

    Mob* mob(int32_t oid) { return Stage::get().get_mobs().get_mob(oid); }
    Npc* npc(int32_t oid) { return Stage::get().get_npcs().get_npc(oid); }
    Drop* drop(int32_t oid) { return static_cast<Drop*>(Stage::get().get_drops().get_drops().get(oid)); }
    const MapObject* door(int32_t oid) { return Stage::get().get_doors().get_doors().get(oid); }
    const Mist* mist(int32_t oid) { return static_cast<const Mist*>(Stage::get().get_mists().get_mists().get(oid)); }

    // Every object of the map with what the handlers change of it, the
    // tracker's state and the hired merchants.
    std::string world() {
        Stage& stage = Stage::get();
        std::ostringstream out;
        out << "mobs";
        for (const auto& [oid, object] : stage.get_mobs().get_mobs()) {
            const auto& m = static_cast<const Mob&>(*object);
            out << ' ' << oid << ':' << m.is_active() << m.is_controlled() << m.is_dying() << m.is_frozen()
                << m.is_stunned() << ':' << int{m.get_hp_percent()} << m.is_hp_bar_visible();
        }
        out << "\nnpcs";
        stage.get_npcs().for_each([&out](Npc& n) {
            out << ' ' << n.get_oid() << ':' << n.get_id() << ':' << n.is_active() << n.is_scripted()
                << n.is_imitated() << ':' << n.get_stance();
        });
        out << "\nreactors";
        for (const auto& [oid, object] : stage.get_reactors().get_reactors())
            out << ' ' << oid << ':' << object->is_active() << ':' << int{static_cast<const Reactor&>(*object).get_state()};
        out << "\ndrops";
        for (const auto& [oid, object] : stage.get_drops().get_drops()) {
            const auto& d = static_cast<const Drop&>(*object);
            out << ' ' << oid << ':' << d.is_active() << ':' << d.get_state() << ':' << d.has_looter();
        }
        out << "\ndoors";
        for (const auto& [oid, object] : stage.get_doors().get_doors())
            out << ' ' << oid << ':' << object->is_active();
        out << "\nmists";
        for (const auto& [oid, object] : stage.get_mists().get_mists())
            out << ' ' << oid << ':' << object->is_active();
        out << "\nchars";
        for (const auto& [oid, object] : stage.get_chars().get_chars())
            out << ' ' << oid << ':' << object->get_position().x() << ',' << object->get_position().y();
        out << "\nmerchants";
        for (const auto& [key, shop] : HiredMerchants::get().get_shops())
            out << ' ' << key << ':' << shop.room_id;
        const NpcResponseTracker& tracker = NpcResponseTracker::get();
        out << "\ntracker " << tracker.get_revision() << ' ' << tracker.is_pending(2100) << tracker.is_pending(2200);
        return out.str();
    }

    // Every shorter cut of the packet is refused with the dispatcher's error
    // line and leaves the map as it was.
    // Lengths in accepted are whole bodies without an optional tail.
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
};

}  // namespace pq::test
