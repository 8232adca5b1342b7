/*
 * Checks the frame timings and anchor points that BodyDrawInfo derives from a body archive, with a
 * small archive written for each test. A test fills the character tree in memory, calls load() to
 * save it to a temporary directory and read it back, then queries the object that load() returns.
 * Nodes have to be in place before load(), because later changes to the tree are not in the saved
 * file. The last test also calls init twice on an object of its own, to see that nothing survives
 * from the first archive.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/look/body_draw_info.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"

#include "../../support/nx_temp_dir.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;

// Builds a Character.nx and reads the anchors of a fresh instance from it.
class BodyDrawInfo : public ::testing::Test {
protected:
    // GoogleTest constructs a new fixture for each test, so the tree starts out empty and no test
    // sees nodes that another one added.
    NxWriter character;
    NxWriter::Node& body() { return character.root()["00002000.img"]; }
    NxWriter::Node& head() { return character.root()["00012000.img"]; }

    // A body frame part: its z text and the vectors of its map.
    static void part(NxWriter::Node& node, const char* z, std::initializer_list<std::pair<const char*, NxVector>> map) {
        node = NxPixels::solid(2, 2, 1, 2, 3);
        // Head sprites pass null here and get no z text; their vectors must still be found.
        if (z != nullptr) node["z"] = z;
        for (const auto& [name, vector] : map) node["map"][name] = vector;
    }

    // The delay is 64 bits wide so that values such as 40000 or -70000 reach the archive
    // unshortened and any narrowing is left to the code under test.
    static void action_frame(NxWriter::Node& node, const char* stance, int frame, int64_t delay) {
        node["action"] = stance;
        node["frame"] = frame;
        node["delay"] = delay;
    }

    // Returns a reference to the fixture's own member, so it stays valid for the whole test body,
    // but another load() would change what it shows.
    const pq::BodyDrawInfo& load() {
        character.save(dir_.file("Character.nx"));
        info_.init(nx_add_file(dir_.file("Character.nx")));
        return info_;
    }

private:
    test::NxTempDir dir_;
    pq::BodyDrawInfo info_;
};

TEST_F(BodyDrawInfo, ActionDelaysAttackFramesAndAttackDelays) {
    auto& handgun = body()["handgun"];
    action_frame(handgun["0"], "shoot1", 0, 120);
    // The sign of an action delay is a flag: a negative one marks a frame that does not hit, and
    // its magnitude is still the time shown. Here -60 becomes 60 ms with attack_frame false.
    action_frame(handgun["1"], "shoot1", 1, -60);
    action_frame(handgun["2"], "stand1", 2, 90);
    handgun["2"]["move"] = NxVector{-4, 3};
    const auto& info = load();

    struct Case { uint8_t frame; Stance stance; uint8_t shown; int16_t delay; bool attack; };
    const Case cases[] = {
        {0, Stance::SHOOT1, 0, 120, true},
        {1, Stance::SHOOT1, 1, 60, false},
        {2, Stance::STAND1, 2, 90, true},
    };
    for (const auto& c : cases) {
        const BodyAction* action = info.get_action("handgun", c.frame);
        ASSERT_NE(action, nullptr) << int{c.frame};
        EXPECT_EQ(action->stance, c.stance);
        EXPECT_EQ(action->frame, c.shown);
        EXPECT_EQ(action->delay, c.delay);
        EXPECT_EQ(action->attack_frame, c.attack);
    }
    EXPECT_EQ(info.get_action("handgun", 2)->move, P(-4, 3));
    EXPECT_EQ(info.get_action("handgun", 0)->move, P(0, 0));
    EXPECT_EQ(info.get_attack_delay("handgun", 0), 0);
    // The second argument counts attack frames, not action frames. Attack 1 is frame 2, since
    // frame 1 does not hit, but the time of frame 1 still counts: 120 + 60 = 180.
    EXPECT_EQ(info.get_attack_delay("handgun", 1), 180);
    EXPECT_EQ(info.get_attack_delay("handgun", 2), 0);  // past the end
    EXPECT_EQ(info.next_action_frame("handgun", 0), 1);
    // Frame 2 is the last one, so the next frame wraps to 0. An unknown action gives 0 as well, so
    // this result alone does not tell the two apart.
    EXPECT_EQ(info.next_action_frame("handgun", 2), 0);
    EXPECT_EQ(info.next_action_frame("absent", 0), 0);
    EXPECT_EQ(info.get_action("handgun", 3), nullptr);
    EXPECT_EQ(info.get_action("absent", 0), nullptr);
    EXPECT_EQ(info.get_attack_delay("absent", 0), 0);
    // Action frames are no stance frames.
    EXPECT_EQ(info.get_delay(Stance::SHOOT1, 0), 100);
}

TEST_F(BodyDrawInfo, ActionDelayEdges) {
    struct Case { const char* action; int64_t delay; int16_t stored; bool attack; };
    // Sign and size must be judged before the value is narrowed to 16 bits. Cut down first, 40000
    // would turn into -25536 and lose its attack flag, and -70000 would end up with a magnitude of
    // 4464 instead of the 32767 limit. Zero becomes the default of 100 and counts as an attack.
    const Case cases[] = {
        {"zero", 0, 100, true},
        {"lowest", -32768, 32767, false},  // the magnitude does not overflow
        {"wide", -70000, 32767, false},
        {"long", 40000, 32767, true},
        {"highest", 32767, 32767, true},
    };
    for (const auto& c : cases) action_frame(body()[c.action]["0"], "alert", 0, c.delay);
    body()["missing"]["0"]["action"] = "alert";  // no delay at all
    const auto& info = load();
    for (const auto& c : cases) {
        const BodyAction* action = info.get_action(c.action, 0);
        ASSERT_NE(action, nullptr) << c.action;
        EXPECT_EQ(action->delay, c.stored) << c.action;
        EXPECT_EQ(action->attack_frame, c.attack) << c.action;
    }
    ASSERT_NE(info.get_action("missing", 0), nullptr);
    EXPECT_EQ(info.get_action("missing", 0)->delay, 100);
    EXPECT_TRUE(info.get_action("missing", 0)->attack_frame);
}

TEST_F(BodyDrawInfo, AttackDelayTotalSaturates) {
    // Three frames of 30000 ms: the third starts at 60000, a fourth after 90000
    // would wrap in 16 bits and stays at 65535 instead.
    for (int f = 0; f < 4; ++f) action_frame(body()["slow"][std::to_string(f)], "stabO1", 0, 30000);
    const auto& info = load();
    EXPECT_EQ(info.get_attack_delay("slow", 0), 0);
    EXPECT_EQ(info.get_attack_delay("slow", 1), 30000);
    EXPECT_EQ(info.get_attack_delay("slow", 2), 60000);
    // The sum before the fourth attack is 3 * 30000 = 90000. Wrapped, it would read 24464, which
    // would place this hit before the second one at 30000.
    EXPECT_EQ(info.get_attack_delay("slow", 3), 65535);
}

TEST_F(BodyDrawInfo, StanceDelaysAndNextFrame) {
    auto& stand = body()["stand1"];
    stand["0"]["delay"] = 500;
    stand["1"]["delay"] = 0;
    stand["2"]["delay"] = -40;
    stand["3"]["delay"] = "250";   // number text
    stand["4"]["delay"] = "slow";  // text that is no number
    stand["5"]["delay"] = 40000;   // beyond 16 signed bits: long, not negative
    stand["7"]["delay"] = 900;     // after a gap: never read
    const auto& info = load();

    struct Case { uint8_t frame; uint16_t delay; uint8_t next; };
    // Zero, negative and non-numeric delays all fall back to 100, yet their frames still exist and
    // lead on to the next. Frame 5 returns to 0 because frame 6 is absent, and that gap also hides
    // frame 7, whose 900 reads as 100.
    const Case cases[] = {
        {0, 500, 1}, {1, 100, 2}, {2, 100, 3}, {3, 250, 4}, {4, 100, 5}, {5, 40000, 0}, {6, 100, 0}, {7, 100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(info.get_delay(Stance::STAND1, c.frame), c.delay) << int{c.frame};
        EXPECT_EQ(info.next_frame(Stance::STAND1, c.frame), c.next) << int{c.frame};
    }
    EXPECT_EQ(info.get_delay(Stance::WALK1, 0), 100);
    EXPECT_EQ(info.next_frame(Stance::WALK1, 0), 0);
    EXPECT_EQ(info.get_delay(static_cast<Stance>(200), 0), 100);
}

TEST_F(BodyDrawInfo, Anchors) {
    // Frame 0: arm from "arm"; frame 1: only "armOverHair"; frame 2: neither
    // and no head; frame 3: both arms, "arm" wins.
    auto& walk = body()["walk1"];
    for (const char* f : {"0", "1", "2", "3"}) {
        part(walk[f]["body"], "body", {{"navel", {-8, -20}}, {"neck", {-4, -32}}});
        part(walk[f]["lHand"], "handBelowWeapon", {{"handMove", {-12, -24}}});
    }
    part(walk["0"]["arm"], "arm", {{"navel", {-2, -6}}, {"hand", {10, 4}}});
    part(walk["1"]["arm"], "armOverHair", {{"navel", {-3, -5}}, {"hand", {7, 2}}});
    part(walk["3"]["arm"], "arm", {{"navel", {0, 0}}, {"hand", {1, 1}}});
    part(walk["3"]["arm2"], "armOverHair", {{"navel", {0, 0}}, {"hand", {9, 9}}});
    for (const char* f : {"0", "1", "3"}) {
        part(head()["walk1"][f]["head"], nullptr, {{"neck", {0, 10}}, {"brow", {-5, -12}}});
    }
    const auto& info = load();

    struct Case { uint8_t frame; P arm; P head; P brow; };
    // The arm point is the hand minus the arm's navel plus the body's navel; for frame 0, (10, 4)
    // - (-2, -6) + (-8, -20) = (4, -10). The head is the body's neck minus the head's own neck,
    // (-4, -32) - (0, 10) = (-4, -42), and adding the brow (-5, -12) gives (-9, -54). Without an
    // arm, frame 2 falls back to the body's navel.
    const Case cases[] = {
        {0, P(4, -10), P(-4, -42), P(-9, -54)},
        {1, P(2, -13), P(-4, -42), P(-9, -54)},
        {2, P(-8, -20), P(-4, -32), P(-4, -32)},  // no head: everything at the neck
        {3, P(-7, -19), P(-4, -42), P(-9, -54)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.frame});
        EXPECT_EQ(info.get_body_position(Stance::WALK1, c.frame), P(-8, -20));
        EXPECT_EQ(info.get_neck_position(Stance::WALK1, c.frame), P(-4, -32));
        EXPECT_EQ(info.get_hand_position(Stance::WALK1, c.frame), P(-12, -24));
        EXPECT_EQ(info.get_arm_position(Stance::WALK1, c.frame), c.arm);
        EXPECT_EQ(info.get_head_position(Stance::WALK1, c.frame), c.head);
        EXPECT_EQ(info.get_hair_position(Stance::WALK1, c.frame), c.brow);
        EXPECT_EQ(info.get_face_position(Stance::WALK1, c.frame), c.brow);
    }
    // A frame past the end and a stance with no frames both yield the origin, so callers get a
    // usable point instead of an error.
    EXPECT_EQ(info.get_body_position(Stance::WALK1, 4), P(0, 0));
    EXPECT_EQ(info.get_face_position(Stance::JUMP, 0), P(0, 0));
}

TEST_F(BodyDrawInfo, FirstVectorOfALayerWins) {
    auto& frame = body()["alert"]["0"];
    part(frame["a"], "body", {{"navel", {1, 1}}, {"neck", {0, -30}}});
    part(frame["b"], "backBody", {{"navel", {9, 9}}, {"neck", {9, 9}}});
    // A body part on the head layer comes before the head sprite's vectors.
    part(frame["c"], "head", {{"neck", {0, 5}}});
    part(head()["alert"]["0"]["head"], nullptr, {{"neck", {0, 20}}, {"brow", {2, -3}}});
    // "delay" and "face" children are never parts.
    part(frame["delay"], "body", {{"navel", {7, 7}}});
    part(frame["face"], "arm", {{"navel", {0, 0}}, {"hand", {50, 50}}});
    const auto& info = load();
    EXPECT_EQ(info.get_body_position(Stance::ALERT, 0), P(1, 1));
    // The neck comes from part "c": (0, -30) - (0, 5) = (0, -35). The head sprite's neck (0, 20)
    // would have given (0, -50). Its brow is still used, because "c" supplies none: the first one
    // wins per vector, not per part.
    EXPECT_EQ(info.get_head_position(Stance::ALERT, 0), P(0, -35));
    EXPECT_EQ(info.get_face_position(Stance::ALERT, 0), P(2, -38));
    // With no arm part the arm sits at the body's navel. Had the "face" child been read as an arm,
    // this would be (51, 51).
    EXPECT_EQ(info.get_arm_position(Stance::ALERT, 0), P(1, 1));
    EXPECT_EQ(info.get_delay(Stance::ALERT, 0), 100);
}

TEST_F(BodyDrawInfo, UnknownChildrenFileUnderNone) {
    part(body()["fly2"]["0"]["body"], "body", {{"navel", {3, 4}}});
    body()["fly2"]["0"]["delay"] = 77;
    part(body()["info"]["0"]["body"], "body", {{"navel", {5, 6}}});  // later in name order: overwrites
    const auto& info = load();
    EXPECT_EQ(info.get_body_position(Stance::NONE, 0), P(5, 6));
    // The later child replaces the whole frame, not just its anchors: the 77 from "fly2" is gone
    // and the default applies, since "info" sets no delay.
    EXPECT_EQ(info.get_delay(Stance::NONE, 0), 100);
    EXPECT_EQ(info.get_body_position(Stance::FLY, 0), P(0, 0));
}

TEST_F(BodyDrawInfo, MissingBodyLeavesEverythingEmptyAndInitReplaces) {
    const auto& info = load();
    EXPECT_EQ(info.get_delay(Stance::STAND1, 0), 100);
    EXPECT_EQ(info.get_body_position(Stance::STAND1, 0), P(0, 0));

    pq::BodyDrawInfo twice;
    NxWriter first;
    part(first.root()["00002000.img"]["stand1"]["0"]["body"], "body", {{"navel", {1, 2}}});
    first.root()["00002000.img"]["stand1"]["1"]["delay"] = 50;
    test::NxTempDir dir;
    first.save(dir.file("a.nx"));
    twice.init(nx_add_file(dir.file("a.nx")));
    EXPECT_EQ(twice.get_body_position(Stance::STAND1, 0), P(1, 2));
    NxWriter second;
    part(second.root()["00002000.img"]["stand1"]["0"]["body"], "body", {{"navel", {3, 4}}});
    second.save(dir.file("b.nx"));
    twice.init(nx_add_file(dir.file("b.nx")));
    EXPECT_EQ(twice.get_body_position(Stance::STAND1, 0), P(3, 4));
    // The second archive has only frame 0, which therefore follows itself. A leftover frame 1
    // would make this 1.
    EXPECT_EQ(twice.next_frame(Stance::STAND1, 0), 0);  // frame 1 of the first archive is gone
}

}  // namespace
}  // namespace pq::look_test
