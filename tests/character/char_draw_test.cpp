/*
 * Draws a character through the recording renderer and reads the quads back as a paint order,
 * later quads lying over earlier ones. Quads are told apart by their size, which name_of_size
 * turns into names, and the rest counts as labels. The tests then compare order, position and
 * vertex colour. Time passes only through update calls, so animated values can be computed
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "char_fixture.h"

namespace pq::char_test {
namespace {

// What one drawn quad is, by its size; text glyphs and plates are "label".
std::string name_of_size(int w, int h) {
    // Both sides have to match. A picture of a new size needs a row here, or it is taken for a
    // label and upsets the label comparisons.
    struct Piece {
        int w;
        int h;
        const char* name;
    };
    static const Piece pieces[] = {{BODY_W, 30, "body"},  {HEAD_W, 16, "head"},   {HAIR_W, 5, "hair"},
                                   {FACE_W, 4, "face"},   {GHOST_W, 40, "ghost"}, {MOUNT_W, 6, "mount"},
                                   {ORB_W, ORB_H, "orb"}};
    for (const Piece& p : pieces) {
        if (p.w == w && p.h == h) return p.name;
    }
    return "label";
}

// Helpers that turn one draw into quads, names or label corners. The order of the quads is kept
// throughout, so index 0 is what was painted first.
class CharDrawTest : public CharArchives {
protected:
    std::vector<Quad> frame(const Char& c, float alpha = 1.0f) {
        // Empties the recorder first, so that an earlier draw can't add to this frame.
        quads();
        c.draw(0, 0, alpha);
        return quads();
    }

    static std::vector<std::string> names(const std::vector<Quad>& qs) {
        std::vector<std::string> result;
        for (const Quad& q : qs) result.push_back(name_of_size(width_of(q), height_of(q)));
        return result;
    }

    static size_t count(const std::vector<std::string>& all, const std::string& what) {
        return static_cast<size_t>(std::count(all.begin(), all.end(), what));
    }

    static std::vector<Quad> of(const std::vector<Quad>& qs, int width, int height) {
        std::vector<Quad> result;
        for (const Quad& q : qs) {
            // Compares by name, not by size: a size missing from the table would select all the
            // labels.
            if (name_of_size(width_of(q), height_of(q)) == name_of_size(width, height)) result.push_back(q);
        }
        return result;
    }

    // Everything but the look and the mount, as corner lists.
    static std::vector<std::array<int, 4>> labels(const std::vector<Quad>& qs) {
        std::vector<std::array<int, 4>> result;
        for (const Quad& q : qs) {
            if (name_of_size(width_of(q), height_of(q)) != "label") continue;
            // Two opposite corners fix both the place and the size of a label.
            result.push_back({q.vertices[0].x, q.vertices[0].y, q.vertices[2].x, q.vertices[2].y});
        }
        return result;
    }
};

TEST_F(CharDrawTest, DeadWithAMountShowsTheGhostAndLabelsOnly) {
    TestChar ch(look());
    // Shadow, mount and orbs are all switched on before death, so their absence below is due to
    // the dead state and not to a missing setting.
    ch.shadow = true;
    ch.set_position({300, 300});
    ch.set_mount(MOUNT_ID);
    ch.set_orbs(2);
    ch.set_status_label("freeze");
    ch.set_guild_name("Moss");
    ch.set_state(Char::DIED);
    for (int i = 0; i < 110; ++i) ch.update(physics);  // the ghost has risen

    const std::vector<std::string> all = names(frame(ch));
    EXPECT_EQ(count(all, "mount"), 0u);
    EXPECT_EQ(count(all, "orb"), 0u);
    EXPECT_EQ(count(all, "body"), 1u) << "no shadow copy";
    EXPECT_EQ(count(all, "ghost"), 1u);
    const auto body = std::find(all.begin(), all.end(), "body");
    const auto ghost = std::find(all.begin(), all.end(), "ghost");
    // Both iterators point into the same list, so the smaller one was painted earlier.
    EXPECT_LT(body, ghost) << "the ghost floats over the body";
    EXPECT_GT(count(all, "label"), 0u) << "name tag, status and guild labels";
}

TEST_F(CharDrawTest, TheShadowCopyStandsBehind) {
    // Both directions are needed, because the copy's offset changes sign with the facing.
    for (const bool right : {true, false}) {
        TestChar ch(look());
        ch.shadow = true;
        ch.set_position({300, 300});
        ch.set_direction(right);
        ch.set_state(Char::STAND);
        const std::vector<Quad> bodies = of(frame(ch), BODY_W, 30);
        ASSERT_EQ(bodies.size(), 2u);
        // The copy is painted first and so has index 0. Facing right it stands 35 px to the left,
        // facing left 35 px to the right: behind the back in both cases.
        EXPECT_EQ(bodies[0].vertices[0].x - bodies[1].vertices[0].x, right ? -35 : 35);
        EXPECT_NEAR(bodies[0].vertices[0].a, 0.75f, 1e-6f);
        EXPECT_NEAR(bodies[0].vertices[0].b, 0.1f, 1e-6f);
    }
}

TEST_F(CharDrawTest, AMountedBodySitsAtTheRiderOffsetAndLabelsStayPut) {
    TestChar rider(look());
    rider.set_position({300, 300});
    rider.set_status_label("poison");
    rider.set_mount(MOUNT_ID);
    rider.set_state(Char::STAND);
    rider.update(physics);
    EXPECT_EQ(rider.get_look().get_stance(), Stance::SIT) << "a rider always sits";

    // The reference is a character that sits without a mount. Both are in the same stance, so any
    // difference in the body's place comes from the mount.
    TestChar sitter(look());
    sitter.set_position({300, 300});
    sitter.set_status_label("poison");
    sitter.set_state(Char::SIT);
    sitter.update(physics);

    const std::vector<Quad> mounted = frame(rider);
    const std::vector<Quad> seated = frame(sitter);
    const std::vector<std::string> order = names(mounted);
    ASSERT_EQ(count(order, "mount"), 1u);
    // The mount is painted before the body, so the rider appears on top of it.
    EXPECT_LT(std::find(order.begin(), order.end(), "mount"), std::find(order.begin(), order.end(), "body"));

    const Quad a = of(mounted, BODY_W, 30).at(0);
    const Quad b = of(seated, BODY_W, 30).at(0);
    EXPECT_EQ(a.vertices[0].x, b.vertices[0].x);
    // Screen y grows downwards, so 16 less means 16 px higher.
    EXPECT_EQ(a.vertices[0].y, b.vertices[0].y - 16) << "a mount without seat data raises the rider 16 px";
    EXPECT_EQ(labels(mounted), labels(seated)) << "name tag and status label at the unmounted position";
}

TEST_F(CharDrawTest, TheHitFlashWinsOverInvisibility) {
    TestChar ch(look());
    ch.set_position({300, 300});
    ch.set_state(Char::STAND);
    ch.set_invisible(true);
    // Shows that invisibility works on its own before the flash is set against it.
    EXPECT_FLOAT_EQ(of(frame(ch), BODY_W, 30).at(0).vertices[0].a, 0.5f);

    ch.start_invincibility();
    Quad body = of(frame(ch), BODY_W, 30).at(0);
    EXPECT_FLOAT_EQ(body.vertices[0].a, 1.0f);
    EXPECT_NEAR(body.vertices[0].r, 0.9f, 1e-5f) << "the flicker starts at 0.9";
    // Invisibility stays on all the while, so an alpha of 1 has to hold during the flicker and not
    // just at its start.
    for (int i = 0; i < 10; ++i) ch.update(physics);
    body = of(frame(ch), BODY_W, 30).at(0);
    EXPECT_FLOAT_EQ(body.vertices[0].a, 1.0f);
    // After ten updates the formula gives 0.9 - 0.5 * |sin 1.2|, about 0.434.
    EXPECT_NEAR(body.vertices[0].r, 0.9f - 0.5f * std::abs(std::sin(0.04 * 30.0)), 1e-4f);
}

TEST_F(CharDrawTest, OrbsSplitBehindAndInFront) {
    TestChar ch(look());
    ch.set_position({300, 300});
    ch.set_state(Char::STAND);
    ch.set_orbs(2);  // angle 0 in front (sin 0 = 0), angle pi behind
    const std::vector<Quad> qs = frame(ch);
    const std::vector<std::string> order = names(qs);
    ASSERT_EQ(count(order, "orb"), 2u);
    const auto first_orb = std::find(order.begin(), order.end(), "orb");
    const auto body = std::find(order.begin(), order.end(), "body");
    // base() of a reverse iterator points one past the element it stands for, hence the step back
    // to the last orb itself.
    const auto last_orb = std::find(order.rbegin(), order.rend(), "orb").base() - 1;
    EXPECT_LT(first_orb, body);
    EXPECT_GT(last_orb, body);
    // The quads are in paint order, so index 1 is the orb painted over the body.
    const Quad front = of(qs, ORB_W, ORB_H).at(1);
    // The orbit reaches 34 px to the side at a height 36 px above the feet. Less the orb's origin
    // of 3, its corner lies at (331, 261).
    EXPECT_EQ(front.vertices[0].x, 300 + 34 - 3) << "right of the body, by the orb's origin";
    EXPECT_EQ(front.vertices[0].y, 300 - 36 - 3);
}

TEST_F(CharDrawTest, FlyingOrbsMoveFromTheirStartToTheirEnd) {
    TestChar ch(look());
    ch.set_position({300, 300});
    ch.set_orbs(-1);
    ch.launch_orb({300, 300}, {400, 300});
    EXPECT_TRUE(of(frame(ch), ORB_W, ORB_H).empty()) << "no orb art looked up yet";
    // Passes through 0 so that the count really changes, after which the orb art is there. Neither
    // -1 nor 0 makes orbs circle the body, so the single orb found below is the launched one.
    ch.set_orbs(-1);
    ch.set_orbs(0);
    ch.set_orbs(-1);
    for (int i = 0; i < 25; ++i) ch.update(physics);
    const std::vector<Quad> orbs = of(frame(ch), ORB_W, ORB_H);
    ASSERT_EQ(orbs.size(), 1u);
    // 25 updates cover 0.4 of the 100 px flight: 300 + 40 - 3 = 337, with one pixel allowed for
    // rounding.
    EXPECT_NEAR(orbs[0].vertices[0].x, 300 + 40 - 3, 1) << "0.4 of the way";
}

}  // namespace
}  // namespace pq::char_test
