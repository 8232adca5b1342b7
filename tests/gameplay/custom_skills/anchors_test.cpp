/*
 * Sends the server's packets for anchors, tethers, drags and bubbles to the skill object manager
 * and checks what it keeps and shows. An anchor is a box around a centre that holds its owner, and
 * a tether pulls its owner towards a target. A packet takes effect when it is sent, while pulls,
 * leashes and expiry need steps of 8 ms. Trails and effects are the visible result of a moving
 * anchor, so many tests read them after a drag.
 */
#include "skill_object_fixture.h"

#include "gameplay/physics/physics.h"

#include "../../support/map_ground_archive.h"

namespace pq::test {
namespace {

class Anchors : public SkillObjectTest {
protected:
    // Flat ground at y 0 from -2000 to 2000, so that characters stand still and only the pulls
    // under test move them.
    Anchors() { Stage::get().get_physics() = Physics(archives.footholds({{"1", -2000, 0, 2000, 0}})); }

    // A duration of 0 ends the owner's anchor instead of placing one; tether() below works the
    // same way.
    static testserver::Packet anchor(int32_t oid, Point<int16_t> centre, int16_t radius, int32_t duration,
                                     int32_t bubble = 0) {
        return body().i32(oid).i32(ANCHOR).point(centre.x(), centre.y()).i16(radius).i32(duration).i32(bubble)
            .i32(10);
    }
    static testserver::Packet tether(int32_t owner, int32_t target, int16_t length, int16_t max_speed,
                                     int16_t anchored_percent = 100, int32_t duration = 5000) {
        return body().i32(owner).i32(ANCHOR).i8(0).i32(target).i16(length).i16(max_speed).i16(anchored_percent)
            .i32(duration);
    }
    static testserver::Packet drag(int32_t oid, Point<int16_t> centre) {
        return body().i32(oid).i32(ANCHOR).point(centre.x(), centre.y());
    }
    // at() throws for an owner without an anchor, so a missing one fails the test instead of being
    // created at (0, 0).
    Point<int16_t> centre_of(int32_t oid) { return manager().get_anchors().at(oid).centre; }

    GeneratedArchives archives;
};

TEST_F(Anchors, APointRadiusAwayIsInsideOneMoreIsOutside) {
    // Without an anchor nothing confines the player: every point is inside and none is outside.
    EXPECT_TRUE(manager().inside_anchor({5000, 5000}));  // no anchor
    EXPECT_FALSE(manager().outside_anchor({5000, 5000}, 0));
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 50, 5000));
    EXPECT_TRUE(manager().player_anchored());
    EXPECT_TRUE(manager().inside_anchor({150, 0}));
    // A corner lies about 70 pixels from the centre and still counts as inside, so the radius is
    // measured on each axis and the area is a square.
    EXPECT_TRUE(manager().inside_anchor({50, -50}));
    EXPECT_FALSE(manager().inside_anchor({151, 0}));
    EXPECT_FALSE(manager().inside_anchor({100, 51}));
    // The margin widens the box sideways only: 100 + 50 + 120 = 270 is the last column inside,
    // while one pixel too far down is outside despite the margin.
    EXPECT_FALSE(manager().outside_anchor({270, 0}, 120));
    EXPECT_TRUE(manager().outside_anchor({271, 0}, 120));
    EXPECT_TRUE(manager().outside_anchor({100, 51}, 120));
}

TEST_F(Anchors, ClampingKeepsTwelvePixelsInsideAndANarrowAnchorGivesItsLowerBound) {
    EXPECT_EQ(manager().clamp_to_anchor(500), 500);
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 10, 5000));
    // The bounds would be 100 - 10 + 12 = 102 and 100 + 10 - 12 = 98. They have crossed, and the
    // lower bound wins for both inputs.
    EXPECT_EQ(manager().clamp_to_anchor(500), 102);
    EXPECT_EQ(manager().clamp_to_anchor(-500), 102);
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 50, 5000));
    // With radius 50 the bounds are in order: 62 to 138.
    EXPECT_EQ(manager().clamp_to_anchor(500), 138);
    EXPECT_EQ(manager().clamp_to_anchor(-500), 62);
}

TEST_F(Anchors, TheOwnAnchorMovesOnlyWhenTheServerDisagreesFar) {
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 50, 5000));
    // The client moves its own anchor itself, so a difference of up to 40 across and 20 down is
    // ignored. Both drags lie exactly on that limit; 41 or 21 takes over the server's centre.
    send(SkillObjectManager::ANCHOR_DRAG, drag(me(), {140, 20}));
    send(SkillObjectManager::ANCHOR_DRAG, drag(me(), {60, -20}));
    EXPECT_EQ(centre_of(me()), Point<int16_t>(100, 0));
    send(SkillObjectManager::ANCHOR_DRAG, drag(me(), {141, 0}));
    EXPECT_EQ(centre_of(me()), Point<int16_t>(141, 0));
    send(SkillObjectManager::ANCHOR_DRAG, drag(me(), {141, 21}));
    EXPECT_EQ(centre_of(me()), Point<int16_t>(141, 21));
    EXPECT_TRUE(manager().get_trails().empty());
    // Another character's anchor follows and scorches the floor.
    send(SkillObjectManager::ANCHOR, anchor(OTHER, {0, 0}, 50, 5000));
    send(SkillObjectManager::ANCHOR_DRAG, drag(OTHER, {10, 0}));
    EXPECT_EQ(centre_of(OTHER), Point<int16_t>(10, 0));
    ASSERT_EQ(manager().get_trails().size(), 1u);
    // The spark is shown at the new centre and the dust at the one just left.
    EXPECT_EQ(effects(), (std::vector<std::string>{"spark@10,0", "dust@0,0"}));
    EXPECT_TRUE(manager().get_effects()[0].flipped);
    // A drag of an anchor nobody has changes nothing.
    send(SkillObjectManager::ANCHOR_DRAG, drag(9, {10, 0}));
    EXPECT_EQ(manager().get_anchors().size(), 2u);
}

TEST_F(Anchors, DragsExtendOneTrailUntilAPauseOrAStep) {
    // A move from a point to itself leaves neither a trail nor an effect, even when it asks to be
    // shown.
    manager().add_trail(1, ANCHOR, {0, 0}, {0, 0}, true);
    EXPECT_TRUE(manager().get_trails().empty());
    EXPECT_TRUE(manager().get_effects().empty());
    // Ten moves of 5 pixels, each starting where the last ended and one step apart, must grow a
    // single trail from 0 to 50.
    for (int16_t x = 0; x < 50; x += 5) {
        manager().add_trail(1, ANCHOR, {x, 0}, {static_cast<int16_t>(x + 5), 0}, false);
        steps(1);
    }
    ASSERT_EQ(manager().get_trails().size(), 1u);
    EXPECT_EQ(manager().get_trails()[0].left, 0);
    EXPECT_EQ(manager().get_trails()[0].right, 50);
    // Another key keeps its own trail; the newest of the key is extended.
    manager().add_trail(2, 0, {50, 0}, {55, 0}, true);
    // The trail of key 2 is newer by now, but the key is compared first. An end 3 pixels lower
    // still extends the trail; 4 pixels start another.
    manager().add_trail(1, ANCHOR, {50, 0}, {54, 3}, false);
    ASSERT_EQ(manager().get_trails().size(), 2u);
    EXPECT_EQ(manager().get_trails()[0].right, 54);
    manager().add_trail(1, ANCHOR, {54, 3}, {58, 4}, false);  // 4 px below the trail
    EXPECT_EQ(manager().get_trails().size(), 3u);
    // The next move continues at the same height, so only the pause of 50 steps makes it a new
    // trail.
    steps(50);
    manager().add_trail(1, ANCHOR, {58, 4}, {62, 4}, false);
    EXPECT_EQ(manager().get_trails().size(), 4u);
    EXPECT_TRUE(manager().get_effects().empty());  // unshown or without a skill
    // LIFE counts steps. The newest trail needs all of them, and the older ones end earlier.
    steps(DragTrail::LIFE);
    EXPECT_TRUE(manager().get_trails().empty());
}

TEST_F(Anchors, ATetherPullsBeyondItsLength) {
    spawn_mob(MOB, 300, 0);
    place_player(0, 0);
    struct Case {
        int16_t length;
        int16_t max_speed;
        double hspeed;
    };
    // The target is 300 away. At length 300 there is no pull; one pixel beyond the length gives 66
    // px/s, or 66 * 8 / 1000 = 0.528 pixels a step. The last row caps it at 50 px/s, which is 0.4.
    for (const Case c : {Case{300, 500, 0.0}, Case{299, 500, 66 * 8 / 1000.0}, Case{299, 50, 50 * 8 / 1000.0}}) {
        // The pull is added to the speed, so the previous case must not carry over.
        player().get_physics_object().hspeed = 0.0;
        send(SkillObjectManager::TETHER, tether(me(), MOB, c.length, c.max_speed));
        ASSERT_TRUE(manager().get_tethers().at(me()).target_found);
        steps(1);
        EXPECT_DOUBLE_EQ(player().get_physics_object().hspeed, c.hspeed) << c.length << ' ' << c.max_speed;
    }
    // Removed, it pulls no more.
    send(SkillObjectManager::TETHER, tether(me(), MOB, 10, 500, 100, 0));
    EXPECT_TRUE(manager().get_tethers().empty());
}

TEST_F(Anchors, AnAnchoredPlayerDragsItsAnchorOnlyAtTheEdge) {
    spawn_mob(MOB, 1000, 0);
    send(SkillObjectManager::ANCHOR, anchor(me(), {0, 0}, 100, 60000));
    send(SkillObjectManager::TETHER, tether(me(), MOB, 100, 1000, 50));
    // The edge begins 6 pixels inside the radius of 100: at 93 the player is pulled but the anchor
    // stays, and at 94 the anchor is dragged along.
    place_player(93, 0);
    steps(1);
    EXPECT_EQ(centre_of(me()), Point<int16_t>(0, 0));
    EXPECT_GT(player().get_physics_object().hspeed, 0.0);
    place_player(94, 0);
    steps(1);
    EXPECT_EQ(centre_of(me()).x(), 4);  // 1000 px/s kept at half: 4 px a step
    ASSERT_EQ(manager().get_trails().size(), 1u);
    EXPECT_EQ(manager().get_effects().size(), 2u);  // spark and dust, then 8 steps without
    steps(1);
    EXPECT_EQ(manager().get_trails().size(), 1u);
    // The drag goes on and extends the same trail, but spark and dust wait, so the count stays at
    // two.
    EXPECT_EQ(manager().get_effects().size(), 2u);
}

TEST_F(Anchors, ABubbleBreaksOnlyWhenItHadStrength) {
    spawn_other(OTHER, 30, 0);
    send(SkillObjectManager::ANCHOR, anchor(OTHER, {0, 0}, 100, 60000, 5));
    // Strength falls from 5 to 0, so the bubble breaks where its owner stands, at (30, 0). The
    // same packet again finds 0 and shows nothing.
    send(SkillObjectManager::BUBBLE, body().i32(OTHER).i32(0).i32(10).i32(0));
    EXPECT_EQ(effects(), std::vector<std::string>{"break@30,0"});
    send(SkillObjectManager::BUBBLE, body().i32(OTHER).i32(0).i32(10).i32(0));
    EXPECT_EQ(manager().get_effects().size(), 1u);
    // The end of an anchor with a bubble breaks it at the centre.
    send(SkillObjectManager::BUBBLE, body().i32(OTHER).i32(3).i32(10).i32(0));
    send(SkillObjectManager::ANCHOR, anchor(OTHER, {0, 0}, 100, 0));
    EXPECT_EQ(effects().back(), "break@0,0");
    EXPECT_TRUE(manager().get_anchors().empty());
}

TEST_F(Anchors, TheLeashFollowsTheAnchor) {
    const PhysicsObject& body = player().get_physics_object();
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 50, 60000));
    // The leash is set by the step and not by the packet, so each check for a new or moved leash
    // needs one first.
    steps(1);
    EXPECT_TRUE(body.leash_active);
    EXPECT_EQ(body.leash_x, 100);
    EXPECT_EQ(body.leash_radius, 50);
    send(SkillObjectManager::ANCHOR_DRAG, drag(me(), {200, 0}));
    steps(1);
    EXPECT_EQ(body.leash_x, 200);
    send(SkillObjectManager::ANCHOR, anchor(me(), {0, 0}, 50, 0));
    // Release needs no step: the end of the anchor, and clear() below, let go at once.
    EXPECT_FALSE(body.leash_active);
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 50, 60000));
    steps(1);
    EXPECT_TRUE(body.leash_active);
    manager().clear();
    EXPECT_FALSE(body.leash_active);
    // An anchor that runs out lets go on the step it ends.
    send(SkillObjectManager::ANCHOR, anchor(me(), {100, 0}, 50, 16));
    steps(1);
    EXPECT_TRUE(body.leash_active);
    steps(1);
    EXPECT_FALSE(body.leash_active);
}

TEST_F(Anchors, CutBodiesChangeNothing) {
    const testserver::Packet packets[] = {anchor(me(), {0, 0}, 50, 5000), tether(me(), MOB, 10, 10),
                                          drag(OTHER, {10, 0}), body().i32(OTHER).i32(0).i32(10).i32(0)};
    // The two arrays are matched by index, so each body is sent under its own kind.
    const int8_t subs[] = {SkillObjectManager::ANCHOR, SkillObjectManager::TETHER, SkillObjectManager::ANCHOR_DRAG,
                           SkillObjectManager::BUBBLE};
    // One anchor with known values, which each packet would visibly change if its cut body were
    // applied: a second anchor, a tether, a moved centre or an empty bubble.
    send(SkillObjectManager::ANCHOR, anchor(OTHER, {0, 0}, 50, 5000, 5));
    for (size_t i = 0; i < 4; ++i) {
        for (size_t cut = 0; cut < packets[i].body().size() - 2; ++cut) {
            EXPECT_TRUE(send_cut(subs[i], packets[i], cut));
            EXPECT_EQ(manager().get_anchors().size(), 1u);
            EXPECT_EQ(manager().get_anchors().at(OTHER).bubble, 5);
            EXPECT_EQ(centre_of(OTHER), Point<int16_t>(0, 0));
            EXPECT_TRUE(manager().get_tethers().empty());
        }
    }
}

}  // namespace
}  // namespace pq::test
