// The player's own charged hammer under X at 800 x 600: held on its key it
// tells the server the charge began (91 mode 0) and shows the charge gauge
// over the player; let go, it is thrown (91 mode 1), and once the server
// confirms the throw (416 sub-op 5 for the player) its shock waves run along
// the floor.
#include "game_fixture.h"
#include "map_view.h"

#include "data/cache/skill_class_table.h"
#include "testserver/zone_wire.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::skill_use_e2e {

using namespace std::chrono_literals;
using e2e::eventually;
using testserver::Packet;

constexpr int32_t HAMMER = 10003;  // the demo's charged hammer
constexpr uint16_t SKILL_USE = 91;
constexpr int KEY_A = 30;  // the key map's index of A
constexpr int MAPPED_KEYS = 90;
// Custom skills ask for a weapon of their pool row: the demo sword.
constexpr int16_t WEAPON_SLOT = 11;
constexpr int32_t DEMO_SWORD = 1302000;
constexpr uint32_t WAVE = 0x8000FF;  // the demo hammer's shock wave

// A 91 body of the hammer with that mode: opcode, time, skill, level, mode, facing.
bool hammer_use(const e2e::Body& body, uint8_t mode) {
    return e2e::opcode_of(body) == SKILL_USE && body.size() == 14 &&
           (body[6] | body[7] << 8 | body[8] << 16 | body[9] << 24) == HAMMER && body[12] == mode;
}

class CustomSkillUseEndToEnd : public e2e::GameEndToEndFixture {
protected:
    void enter() {
        testserver::WireCharBlock rowan = character();
        rowan.skills.push_back({HAMMER, 1});
        rowan.equipped = {{WEAPON_SLOT, testserver::wire_equip(DEMO_SWORD)}};
        testserver::Scenario scenario = entering(rowan);
        scenario.call(line.serve(milestones, "release"));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        feet = e2e::spawn_feet(map_nx.root(), FIRST_MAP);
        ASSERT_TRUE(scene_settled()) << "the map does not settle";

        // The hammer joins the skill pool as an active skill and lies on A.
        Packet pool(402);
        const std::vector<SkillPoolEntry>& builtin = builtin_skill_pool();
        pool.i16(static_cast<int16_t>(builtin.size() + 1));
        for (const SkillPoolEntry& row : builtin)
            pool.i32(row.skill_id).i8(static_cast<int8_t>(row.skill_class)).i32(static_cast<int32_t>(row.weapon_mask))
                .i8(static_cast<int8_t>(row.ammunition)).i16(static_cast<int16_t>(row.required_level));
        pool.i32(HAMMER).i8(skill_class::ACTIVE).i32(-1).i8(0).i16(10).i8(1);
        line.post(pool);
        Packet keys(335);
        keys.i8(0);
        for (int key = 0; key < MAPPED_KEYS; ++key) {
            if (key == KEY_A)
                keys.i8(1).i32(HAMMER);
            else
                keys.i8(0).i32(0);
        }
        keys.i8(0);
        line.post(keys);
    }

    Point<int16_t> feet;
};

TEST_F(CustomSkillUseEndToEnd, HoldingTheKeyChargesWithAGaugeAndLettingGoThrows) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const Point<int16_t> at = e2e::map_to_window(map_nx.root(), FIRST_MAP, feet, feet);
    const e2e::Picture before = window.capture();
    const auto wave_pixels = [&](const e2e::Picture& shot) {
        return e2e::find_colour(shot, WAVE, 0, at.y() - 30, 800, 40, 40).count;
    };
    const size_t wave_before = wave_pixels(before);

    // Where the first 91 of the hammer in that mode lies after the first
    // `from` bodies, or nothing.
    const auto hammer_after = [](const std::vector<e2e::Body>& r, size_t from, uint8_t mode) -> std::optional<size_t> {
        for (size_t i = from; i < r.size(); ++i)
            if (hammer_use(r[i], mode))
                return i;
        return std::nullopt;
    };
    // The gauge: a dark bar 42 x 7 about 97 px over the feet.
    const auto gauge_shown = [&] {
        return e2e::changed_share(before, window.capture(), at.x() - 20, at.y() - 96, 40, 5) > 0.5;
    };

    // The server's word on the throw goes out from its own thread the moment
    // the client reports the throw (91 mode 1), while the hammer flies (400
    // ms): the pending hammer takes the server's bounce, whose waves run far
    // (3000 px) along the floor; an unconfirmed throw has no bounce here.
    const int32_t player_oid = character().id;
    line.answer([](const e2e::Body& body) { return hammer_use(body, 1); },
                testserver::zone_hammer({player_oid, HAMMER, 1000, feet.x(), static_cast<int16_t>(feet.y() - 40),
                                         static_cast<int16_t>(feet.x() + 100), feet.y(), 300, 100,
                                         {{static_cast<int16_t>(feet.x() + 150), feet.y(), 3000}}, -1}));

    // A press charges once the pool and the keys (sent after the map) are in.
    // A stays down until the client reports the charge (91 mode 0), then
    // until the gauge is seen or the client ends that charge itself at full
    // charge (its 91 mode 1). The client's reports decide, not a clock: a
    // charge that ended unseen (a starved client draws few frames) is thrown,
    // and the next press charges again.
    std::optional<size_t> charge;
    bool gauge = false;
    for (int attempt = 0; attempt < 10 && !gauge; ++attempt) {
        const size_t from = line.received().size();
        window.key_down(XK_a);
        line.wait_for([&](const std::vector<e2e::Body>& r) { return (charge = hammer_after(r, from, 0)).has_value(); },
                      6s);
        if (charge) {
            ASSERT_TRUE(eventually(
                [&] { return (gauge = gauge_shown()) || hammer_after(line.received(), *charge, 1).has_value(); },
                30s))
                << "the charge neither showed a gauge nor ended";
        }
        window.key_up(XK_a);
    }
    ASSERT_TRUE(charge) << "no 91 mode 0 for the hammer";
    EXPECT_TRUE(gauge) << "no charge gauge over the player";

    EXPECT_TRUE(line.wait_for([&](const std::vector<e2e::Body>& r) { return hammer_after(r, *charge, 1).has_value(); },
                              10s))
        << "no 91 mode 1 for the hammer";

    EXPECT_TRUE(eventually([&] { return wave_pixels(window.capture()) >= wave_before + 100; }, 30s))
        << "no shock wave along the floor";
}

}  // namespace pq::skill_use_e2e
