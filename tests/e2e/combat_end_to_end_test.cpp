// A fight under X at 800 x 600: the server places the demo slime (Mob.nx
// 0100100.img) in front of the player (236); the attack key (Control) sends
// the attack (44) with the slime's object id, and the hit shows a damage
// number over it; the server's HP (250) shows its gauge, its kill (237) its
// death, and its drop (268) lies on the floor, where the pick-up key (Z)
// asks for it (202). Runs once the client handles the mob packets.
#include "game_fixture.h"
#include "map_view.h"

#include "data/nx/nx_file.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::combat_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t SLIME = 100100;
constexpr int32_t SLIME_OID = 5151;
constexpr int32_t DROP_OID = 6161;
constexpr int32_t PLAYER_ID = 101;
constexpr int16_t WEAPON_SLOT = 11;
constexpr int32_t DEMO_SWORD = 1302000;

// 236: oid, a byte, template id, 16 skipped bytes, position, stance, 2
// skipped bytes, foothold, spawn effect 0, team, 4 skipped bytes.
Packet spawn_mob(int32_t oid, int32_t id, Point<int16_t> at) {
    return Packet(236).i32(oid).i8(1).i32(id).zeros(16).point(at.x(), at.y()).i8(4).zeros(2).i16(0).i8(0).i8(-1).zeros(
        4);
}

// 268 mode 1: a gold drop of 50 falling from start to its place.
Packet drop_gold(int32_t oid, Point<int16_t> start, Point<int16_t> at) {
    return Packet(268).i8(1).i32(oid).boolean(true).i32(50).i32(PLAYER_ID).i8(0).point(at.x(), at.y()).zeros(4).point(
        start.x(), start.y()).zeros(2).boolean(true);
}

bool client_handles_mobs() {
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    for (const uint16_t opcode : {236, 237, 250, 268})
        if (!dispatcher.has_handler(opcode))
            return false;
    return true;
}

class CombatEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void SetUp() override {
        if (!client_handles_mobs())
            GTEST_SKIP() << "the client does not handle the mob packets (236, 237, 250, 268) yet";
        GameEndToEndFixture::SetUp();
        if (IsSkipped())
            return;
        mob_nx.open((dir.path() / "Mob.nx").string());
    }

    // The slime's standing art near the floor, searched along it.
    bool slime_shown(const e2e::Picture& shot, int floor) const {
        return e2e::find_art(shot, mob_nx.root().resolve("0100100.img/stand/0"), 0, floor - 60, shot.width, 70,
                              0.8)
                   .match.ratio() >= 0.8;
    }

    static bool sent(const std::vector<Body>& received, uint16_t opcode) {
        for (const Body& body : received)
            if (e2e::opcode_of(body) == opcode)
                return true;
        return false;
    }

    NxFile mob_nx;
};

TEST_F(CombatEndToEnd, AnAttackHitsTheSlimeWhoseHpKillAndDropShow) {
    // Rowan holds the demo sword: without a weapon the attack is refused.
    testserver::WireCharBlock rowan = character();
    rowan.equipped = {{WEAPON_SLOT, testserver::wire_equip(DEMO_SWORD)}};
    testserver::Scenario scenario = entering(rowan);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();

    const Point<int16_t> feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
    const Point<int16_t> place(static_cast<int16_t>(feet.x() + 40), feet.y());
    const Point<int16_t> seen = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, place);
    ASSERT_TRUE(scene_settled()) << "the map does not settle";
    line.post(spawn_mob(SLIME_OID, SLIME, place));
    ASSERT_TRUE(eventually([&] { return slime_shown(window.capture(), seen.y()); }, 10s)) << "no slime";
    const e2e::Picture before = window.capture();

    // The player faces right at the spawn point; the attack key is held
    // until an attack has hit the slime (one target, one line): a swing
    // whose stance reaches no farther than the body hits nothing and is
    // sent all the same.
    const auto hits_slime = [](const Body& body) {
        return e2e::opcode_of(body) == 44 && body.size() >= 29 && body[3] == 0x11;
    };
    window.key_down(XK_Control_L);
    const bool attacked = line.wait_for(
        [&](const std::vector<Body>& r) { return std::any_of(r.begin(), r.end(), hits_slime); }, 30s);
    window.key_up(XK_Control_L);
    ASSERT_TRUE(attacked) << "no attack hit the slime";
    for (const Body& body : line.received()) {
        if (!hits_slime(body))
            continue;
        EXPECT_EQ(body[25] | body[26] << 8 | body[27] << 16 | body[28] << 24, SLIME_OID);
        break;
    }
    // The damage number rises from the slime's head (the slime is about 30
    // px tall), over where it may have wandered by then; the band leaves out
    // the player on its left and the slime's own body below.
    EXPECT_TRUE(eventually(
        [&] { return e2e::changed_share(before, window.capture(), seen.x() - 15, seen.y() - 90, 160, 58) > 0.01; },
        15s))
        << "no damage number over the slime";

    // HP: the gauge over the slime for two seconds.
    const e2e::Picture wounded_before = window.capture();
    line.post(Packet(250).i32(SLIME_OID).i8(60));
    EXPECT_TRUE(eventually(
        [&] {
            return e2e::changed_share(wounded_before, window.capture(), seen.x() - 40, seen.y() - 90, 80, 40) > 0.02;
        },
        15s))
        << "no HP gauge";

    // Kill and drop: the slime fades where it stood, its gold falls to the
    // player's feet, and the pick-up key asks for it.
    line.post(Packet(237).i32(SLIME_OID).i8(1));
    line.post(drop_gold(DROP_OID, place, feet));
    EXPECT_TRUE(eventually([&] { return !slime_shown(window.capture(), seen.y()); }, 15s))
        << "the slime did not die away";
    // The key is pressed again and again, each time held until the request
    // comes: a client that runs behind the clock may still let the gold fall
    // when the first press arrives.
    EXPECT_TRUE(hold_until(XK_z, [&] { return sent(line.received(), 202); }, 20s)) << "no pick-up request";
    end_and_check();
}

}  // namespace pq::combat_e2e
