/*
 * Places domes through the combat object and checks their life in steps, the barriers they put on
 * physics bodies, their drawing and the contact query. A test calls dome() first; where it looks
 * at barriers or movement it then runs one update(), which carries the shapes to the player and
 * the mobs. Being a member is decided by the id lists handed to the dome, and a body's barrier
 * records it as keep_inside. Dome ids are reused on purpose, because setting a known id replaces
 * the old dome.
 */
#include "combat_fixture.h"

#include "app/core/constants.h"
#include "render/graphics_gl.h"

#include "../../../support/render_fixture.h"

#include <cmath>

namespace pq::test {
namespace {

using P = Point<int16_t>;

class Domes : public CombatFixture {
protected:
    static constexpr P CENTRE{0, 0};

    // A dome of 100 x 80 px with a band of 10 px below its base line.
    void dome(int32_t id, int32_t ms, const std::vector<int32_t>& chars, const std::vector<int32_t>& mob_ids,
              int32_t skill = CUSTOM_DOME) {
        combat.set_dome(id, 1, skill, CENTRE, 100, 80, 10, ms, chars, mob_ids);
    }

    // Free movement in the air for one physics step.
    static void float_at(PhysicsObject& body, double x, double y, double hspeed, double vspeed) {
        // The last position is set together with the current one, so no displacement from an
        // earlier step is left in the body.
        body.x = body.last_x = x;
        body.y = body.last_y = y;
        body.hspeed = hspeed;
        body.vspeed = vspeed;
        body.on_ground = false;
        body.type = PhysicsObject::NORMAL;
        // Without gravity the given speeds are the whole movement, which is what lets the tests
        // expect exact coordinates.
        body.set_flag(PhysicsObject::NO_GRAVITY);
    }
};

TEST_F(Domes, MillisecondsBecomeStepsOfEight) {
    struct Case {
        int32_t ms;
        int32_t steps;
    };
    // The division by 8 drops the rest: 15 / 8 gives 1, and 100 / 8 = 12.5 gives 12.
    for (const Case& c : {Case{10, 1}, Case{15, 1}, Case{16, 2}, Case{100, 12}}) {
        EXPECT_EQ(Combat::steps_of(c.ms), c.steps) << c.ms;
        dome(1, c.ms, {}, {});
        ASSERT_EQ(combat.get_domes().size(), 1u);
        EXPECT_EQ(combat.get_domes().front().steps, c.steps) << c.ms;
    }
}

TEST_F(Domes, ADurationRadiusOrHeightOf0OnlyRemoves) {
    struct Case {
        int32_t ms;
        int16_t radius;
        int16_t height;
    };
    for (const Case& c : {Case{0, 100, 80}, Case{1000, 0, 80}, Case{1000, 100, 0}, Case{-5, 100, 80}}) {
        // Both domes are placed again in each pass, since the pass ends with a clear.
        dome(1, 1000, {}, {});
        dome(2, 1000, {}, {});
        // Reusing id 1 takes the old dome away before the values are judged, so just dome 2
        // remains. The negative duration counts like 0.
        combat.set_dome(1, 1, CUSTOM_DOME, CENTRE, c.radius, c.height, 10, c.ms, {}, {});
        ASSERT_EQ(combat.get_domes().size(), 1u);
        EXPECT_EQ(combat.get_domes().front().id, 2);
        combat.clear();
    }
    // The same id refreshes the dome; duplicate ids in a list collapse.
    dome(3, 1000, {7, 7, 8}, {});
    dome(3, 2000, {7, 7, 8}, {5});
    ASSERT_EQ(combat.get_domes().size(), 1u);
    // 2000 / 8 = 250. The new time replaces the 125 steps of the first call and is not added to
    // them.
    EXPECT_EQ(combat.get_domes().front().steps, 250);
    EXPECT_EQ(combat.get_domes().front().member_chars.size(), 2u);
}

TEST_F(Domes, TheLastDomesStepEmptiesEveryListOnce) {
    spawn(5, 60);
    spawn(6, 300);
    // 16 ms are two steps: the first update leaves the dome standing with its barriers filled, the
    // second ends it.
    dome(1, 16, {player.get_oid()}, {5});
    update();
    // A reference, not a copy: the same list is read again after the dome has ended.
    const auto& mine = player.get_physics_object().barriers;
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_TRUE(mine.front().keep_inside);
    EXPECT_EQ(mine.front().radius_x, 100.0);
    EXPECT_EQ(mine.front().radius_y, 80.0);
    EXPECT_EQ(mine.front().depth, 10.0);
    const auto& member = mobs.get_mob(5)->get_physics_object().barriers;
    const auto& outsider = mobs.get_mob(6)->get_physics_object().barriers;
    ASSERT_EQ(member.size(), 1u);
    ASSERT_EQ(outsider.size(), 1u);
    // Both mobs get a barrier from the same dome. Only the flag differs: the listed mob is kept
    // in, the other one out.
    EXPECT_TRUE(member.front().keep_inside);
    EXPECT_FALSE(outsider.front().keep_inside);
    EXPECT_TRUE(combat.are_domes_active());

    update();
    EXPECT_TRUE(combat.get_domes().empty());
    EXPECT_TRUE(mine.empty());
    EXPECT_TRUE(member.empty());
    EXPECT_TRUE(outsider.empty());
    EXPECT_FALSE(combat.are_domes_active());
    // Later steps leave the lists alone.
    player.get_physics_object().barriers.push_back(DomeShape{});
    // No dome is active now, so the shape pushed by hand must survive. A step that emptied the
    // lists every time would remove it.
    update();
    EXPECT_EQ(mine.size(), 1u);
}

TEST_F(Domes, ALeftMapTakesTheDomesAndThePlayersList) {
    dome(1, 1000, {player.get_oid()}, {});
    update();
    combat.clear();
    // No update runs after the clear, so the clear itself has to empty the player's list.
    EXPECT_TRUE(combat.get_domes().empty());
    EXPECT_TRUE(player.get_physics_object().barriers.empty());
    EXPECT_FALSE(combat.are_domes_active());
}

TEST_F(Domes, TheArtIsScaledToTheDomeUnlessItHasNoSize) {
    renew<Constants>();
    renew<GraphicsGL>();
    // The recording backend must be in place before init, so that the quads can be read without a
    // real graphics context.
    GraphicsGL::get().set_backend(std::make_unique<RecordingGlBackend>());
    ASSERT_FALSE(GraphicsGL::get().init(default_font_paths()).failed());
    GraphicsGL::get().reinit();
    struct Case {
        int32_t skill;
        int16_t art_radius;
        int width;
        int height;
    };
    // The art is 40 x 20; the dome 100 x 80.
    for (const Case& c : {Case{CUSTOM_DOME, 40, 100, 80}, Case{CUSTOM_DOME_PLAIN, 0, 40, 20}}) {
        // Both passes use id 1, so the second dome replaces the first and a single quad is drawn.
        dome(1, 1000, {}, {}, c.skill);
        EXPECT_EQ(combat.get_dome_art_radius(), c.art_radius);
        GraphicsGL::get().begin_frame();
        combat.draw(300, 200, 1.0f);
        const std::vector<Quad>& quads = GraphicsGL::get().quads();
        ASSERT_EQ(quads.size(), 1u) << c.skill;
        // Vertices 0 and 2 are opposite corners. The 40 x 20 art becomes 100 x 80, a factor of 2.5
        // across and 4 down, so the axes scale separately.
        EXPECT_EQ(quads[0].vertices[2].x - quads[0].vertices[0].x, c.width) << c.skill;
        EXPECT_EQ(quads[0].vertices[2].y - quads[0].vertices[0].y, c.height) << c.skill;
        EXPECT_EQ(quads[0].vertices[0].x, 300) << c.skill;
        EXPECT_EQ(quads[0].vertices[0].y, 200) << c.skill;
    }
    // The singletons are renewed once more so that the recording backend does not outlive this
    // test.
    renew<GraphicsGL>();
    renew<Constants>();
}

TEST_F(Domes, AMemberIsHeldInsideAndAnOutsiderIsStoppedAtTheRim) {
    spawn(5, 60);
    dome(1, 1000, {}, {5});
    update();
    PhysicsObject& mob = mobs.get_mob(5)->get_physics_object();
    // 8 px inside the side ...
    float_at(mob, 90, -5, 5, 0);
    physics.move_object(mob);
    // The step would end at 90 + 5 = 95, but the limit is 100 - 8 = 92.
    EXPECT_DOUBLE_EQ(mob.x, 92.0);
    // ... and 4 px under the arch.
    float_at(mob, 0, -70, 0, -10);
    physics.move_object(mob);
    // Up is negative: -70 - 10 = -80 is pulled back to -(80 - 4) = -76.
    EXPECT_DOUBLE_EQ(mob.y, -76.0);
    // The player, not a member, is stopped on the axis that would enter.
    PhysicsObject& body = player.get_physics_object();
    float_at(body, -120, -5, 30, 0);
    physics.move_object(body);
    // The step would end at -90, past the rim at -100. The body keeps its old x instead of being
    // moved up to the rim, and loses its speed on that axis.
    EXPECT_DOUBLE_EQ(body.x, -120.0);
    EXPECT_EQ(body.hspeed, 0.0);
}

TEST_F(Domes, ADomeSeparatesWhatItHoldsFromWhatItDoesNot) {
    struct Case {
        bool player_inside;
        bool mob_inside;
        bool separated;
    };
    // The answer is true when exactly one of the two is inside.
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{true, true, false},
                          Case{false, false, false}}) {
        std::vector<int32_t> members;
        if (c.player_inside)
            members.push_back(player.get_oid());
        // This test spawns no mob 5 and runs no step, so the answer comes from the dome's id lists
        // alone.
        dome(1, 1000, members, c.mob_inside ? std::vector<int32_t>{5} : std::vector<int32_t>{});
        // The Stage ignores a separated mob's body contact through this query.
        EXPECT_EQ(combat.dome_separates_mob(5), c.separated) << c.player_inside << c.mob_inside;
    }
}

}  // namespace
}  // namespace pq::test
