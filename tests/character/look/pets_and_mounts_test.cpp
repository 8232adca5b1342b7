/*
 * Checks how a mount picks its animation and seat, and how a pet follows its owner, loots, jumps,
 * hangs on ropes and plays reactions. Pictures get distinct widths, so a drawn width tells which
 * animation and frame was shown, and a negative width means it was mirrored. Pet movement runs
 * step by step through update() against a real Physics with one flat floor, with the owner's
 * position passed in each time. Pet tests that look at pictures or reactions need mount_pet()
 * before the pet is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/look/mount_look.h"
#include "character/look/pet_look.h"
#include "gameplay/physics/physics.h"
#include "look_fixture.h"

#include "../../support/map_ground_archive.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;

constexpr int32_t PET = 5000000;
// Screen y grows downwards, so a smaller y is higher than the floor.
constexpr int16_t FLOOR = 500;

// An animation of solid frames whose widths tell them apart.
void frames(NxWriter::Node& node, const std::vector<uint16_t>& widths, int32_t delay = 16) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto& frame = node[std::to_string(i)];
        sprite(frame, widths[i], 6, {0, 6});
        frame["delay"] = delay;
    }
}

class PetsAndMounts : public LookArchives {
protected:
    // These nodes are globals that outlive the fixture, so an archive mounted by one test would
    // otherwise still be visible in the next.
    void TearDown() override {
        nx_item = NxNode();
        nx_effect = NxNode();
        nx_ui = NxNode();
        LookArchives::TearDown();
    }

    // A pet whose stances are 10 (move), 11 (stand0), 12 (jump)... wide, with
    // a fail act for interaction 2, a food act and one act without art.
    void mount_pet() {
        NxWriter item;
        auto& pet = item.root()["Pet"][std::to_string(PET) + ".img"];
        const char* stances[] = {"move", "stand0", "jump", "alert", "prone", "fly", "hang"};
        for (uint16_t i = 0; i < 7; ++i) {
            // Widths run from 10 for "move" to 16 for "hang"; the reaction animations use 40 and
            // 41 to stay clear of them.
            frames(pet[stances[i]], {static_cast<uint16_t>(10 + i)});
        }
        frames(pet["angry"], {40});
        frames(pet["chew"], {41});
        pet["interact"]["2"]["fail"]["0"]["act"] = "angry";
        // The act names an animation the pet does not have, so that react() can be seen to refuse
        // it.
        pet["interact"]["3"]["success"]["0"]["act"] = "missing";
        pet["food"]["0"]["success"]["0"]["act"] = "chew";
        nx_item = mount(item, "Item.nx");
    }

    // The widths drawn since the last call.
    std::vector<int> widths() {
        std::vector<int> result;
        for (const Box& box : drawn()) {
            result.push_back(box.width);
        }
        return result;
    }

    // A pet standing on the floor at x (settled by a few steps with the owner on it).
    PetLook pet_at(int16_t x) {
        // The last argument is a stance byte: 2 means standing and facing left, the state the
        // movement tests start from.
        PetLook pet(PET, "Rusty", 7, {x, FLOOR}, 2);
        for (int i = 0; i < 5; ++i) {
            pet.update(physics, {x, FLOOR});
        }
        return pet;
    }

    // Must be declared before physics, whose initialiser uses it; members are built in declaration
    // order.
    test::GeneratedArchives archives;
    // One long floor, and a rope-height nothing above it.
    Physics physics{archives.footholds({{"1", -2000, FLOOR, 4000, FLOOR}})};
};

TEST_F(PetsAndMounts, MountNodesAndFallbacks) {
    NxWriter character;
    auto& mount = character.root()["TamingMob"]["01902000.img"];
    frames(mount["stand1"], {30, 31});
    frames(mount["walk"], {32});  // no "walk1": "walk" stands in
    frames(mount["jump"], {33});
    auto& old = character.root()["TamingMob"]["01902001.img"];
    frames(old["stand"], {34});  // no "stand1": "stand" stands in
    mount_character(character);

    MountLook look;
    // Drawing does not advance the animation, so it can be repeated between updates without
    // changing the frame.
    const auto draw = [&](MountSlot slot, bool right = false) {
        look.draw({200, 300}, slot, right, 1.0f);
        return widths();
    };
    look.set_id(1902000);
    EXPECT_EQ(look.get_id(), 1902000);
    EXPECT_EQ(draw(MountSlot::WALK), std::vector<int>{32});
    EXPECT_EQ(draw(MountSlot::JUMP), std::vector<int>{33});
    // Slots without art show the stand animation; facing right mirrors it.
    EXPECT_EQ(draw(MountSlot::ROPE), std::vector<int>{30});
    EXPECT_EQ(draw(MountSlot::FLY, true), std::vector<int>{-30});

    // A slot without art steps the stand animation; the same id reloads nothing.
    look.update(MountSlot::LADDER);
    look.update(MountSlot::LADDER);
    EXPECT_EQ(draw(MountSlot::STAND), std::vector<int>{31});
    // Loading again would restart the animation at width 30; the expected 31 shows that the frame
    // was kept.
    look.set_id(1902000);
    EXPECT_EQ(draw(MountSlot::STAND), std::vector<int>{31});

    look.set_id(1902001);
    EXPECT_EQ(draw(MountSlot::STAND), std::vector<int>{34});
    EXPECT_EQ(draw(MountSlot::WALK), std::vector<int>{34});

    // Id 0 takes the mount away: no slot draws anything and the seat returns to its default.
    look.set_id(0);
    EXPECT_EQ(look.get_id(), 0);
    for (std::size_t slot = 0; slot < MOUNT_SLOT_COUNT; ++slot) {
        EXPECT_TRUE(draw(static_cast<MountSlot>(slot)).empty()) << slot;
    }
    EXPECT_EQ(look.get_seat(MountSlot::STAND), P(0, -16));
}

// The seat is the current frame's navel moved down by 14, so (2, -40) gives (2, -26). The navel
// may sit on the frame or on its first picture, and without one the seat is (0, -16).
TEST_F(PetsAndMounts, SeatFollowsTheFrameNavel) {
    NxWriter character;
    auto& mount = character.root()["TamingMob"]["01902000.img"];
    frames(mount["stand1"], {30, 31, 32});
    mount["stand1"]["0"]["0"]["map"]["navel"] = NxVector{2, -40};  // on the frame's first picture
    mount["stand1"]["1"]["map"]["navel"] = NxVector{5, -20};        // on the frame itself
    // Frame 2 has no navel.
    frames(mount["jump"], {33});
    mount["jump"]["0"]["map"]["navel"] = NxVector{-3, -50};
    mount_character(character);

    MountLook look;
    EXPECT_EQ(look.get_seat(MountSlot::STAND), P(0, -16));
    look.set_id(1902000);
    EXPECT_EQ(look.get_seat(MountSlot::STAND), P(2, -26));
    EXPECT_EQ(look.get_seat(MountSlot::JUMP), P(-3, -36));
    EXPECT_EQ(look.get_seat(MountSlot::PRONE), P(2, -26));  // no prone art: the stand seats
    // Two updates per frame: the first pair reaches frame 1 with navel (5, -20), the second
    // reaches frame 2, which has none.
    look.update(MountSlot::STAND);
    look.update(MountSlot::STAND);
    EXPECT_EQ(look.get_seat(MountSlot::STAND), P(5, -6));
    look.update(MountSlot::STAND);
    look.update(MountSlot::STAND);
    EXPECT_EQ(look.get_seat(MountSlot::STAND), P(0, -16));
}

TEST_F(PetsAndMounts, StateAndStanceBytes) {
    struct MountCase { uint8_t state; MountSlot slot; };
    // Dead (18), sitting (20) and unknown states fall back to STAND, whereas stance_by_state gives
    // WALK1 for unknown ones.
    const MountCase mounts[] = {
        {2, MountSlot::WALK},   {3, MountSlot::WALK},    {4, MountSlot::STAND}, {6, MountSlot::JUMP},
        {10, MountSlot::PRONE}, {12, MountSlot::FLY},    {14, MountSlot::LADDER}, {17, MountSlot::ROPE},
        {18, MountSlot::STAND}, {20, MountSlot::STAND},  {0, MountSlot::STAND}, {255, MountSlot::STAND},
    };
    for (const auto& c : mounts) {
        EXPECT_EQ(mount_slot_by_state(c.state), c.slot) << int{c.state};
    }

    struct PetCase { uint8_t byte; PetStance stance; bool right; };
    // The lowest bit is the direction, set for right, and the rest is the stance number: 7 is
    // stance 3 (ALERT) facing right. 16 gives number 8, one past WARP, and becomes STAND, but the
    // direction bit still counts, as 255 shows.
    const PetCase pets[] = {
        {7, PetStance::ALERT, true}, {20, PetStance::STAND, false}, {21, PetStance::STAND, true},
        {0, PetStance::MOVE, false}, {2, PetStance::STAND, false},  {15, PetStance::WARP, true},
        {16, PetStance::STAND, false}, {255, PetStance::STAND, true},
    };
    for (const auto& c : pets) {
        EXPECT_EQ(pet_stance_by_byte(c.byte), c.stance) << int{c.byte};
        EXPECT_EQ(pet_faces_right(c.byte), c.right) << int{c.byte};
        PetLook pet;
        pet.set_stance_byte(c.byte);
        EXPECT_EQ(pet.get_stance(), c.stance) << int{c.byte};
        EXPECT_EQ(pet.is_facing_right(), c.right) << int{c.byte};
    }

    struct OwnerCase { uint8_t state; PetStance before; PetStance after; };
    // A flying owner makes the pet fly and a climbing one makes it hang, whatever it did before.
    // Any other owner state ends just those two stances with STAND and leaves the rest alone.
    const OwnerCase owners[] = {
        {12, PetStance::STAND, PetStance::FLY},  {13, PetStance::MOVE, PetStance::FLY},
        {14, PetStance::STAND, PetStance::HANG}, {16, PetStance::JUMP, PetStance::HANG},
        {4, PetStance::HANG, PetStance::STAND},  {2, PetStance::FLY, PetStance::STAND},
        {4, PetStance::ALERT, PetStance::ALERT}, {6, PetStance::JUMP, PetStance::JUMP},
    };
    for (const auto& c : owners) {
        EXPECT_EQ(pet_stance_for_owner(c.state, c.before), c.after) << int{c.state};
    }

    const PetLook empty;
    EXPECT_EQ(empty.get_item_id(), 0);
    EXPECT_EQ(empty.get_name(), "");
    EXPECT_EQ(empty.get_stance(), PetStance::STAND);
}

// A following pet stays put up to 50 pixels from its owner, while a looting pet goes on until it
// is within 8 of the drop. Inside that zone it does not turn either: with the owner 40 to the
// right it still faces left.
TEST_F(PetsAndMounts, DeadZoneAndWalking) {
    mount_pet();
    struct Case { int16_t owner_dx; bool looting; PetStance stance; bool right; int direction; };
    const Case cases[] = {
        {40, false, PetStance::STAND, false, 0},  {-50, false, PetStance::STAND, false, 0},
        {60, false, PetStance::MOVE, true, 1},    {-60, false, PetStance::MOVE, false, -1},
        {10, true, PetStance::MOVE, true, 1},     {-9, true, PetStance::MOVE, false, -1},
        {8, true, PetStance::STAND, false, 0},
    };
    for (const auto& c : cases) {
        PetLook pet = pet_at(100);
        const P owner(static_cast<int16_t>(100 + c.owner_dx), FLOOR);
        if (c.looting) {
            pet.set_loot_target(owner);
        }
        // When looting, the owner stands right on the pet, so any movement can come from the loot
        // target alone.
        pet.update(physics, c.looting ? P(100, FLOOR) : owner);
        EXPECT_EQ(pet.get_stance(), c.stance) << c.owner_dx;
        EXPECT_EQ(pet.is_facing_right(), c.right) << c.owner_dx;
        const double moved = pet.get_body().x - 100.0;
        // Reduces the distance moved to its sign, -1, 0 or 1, so the check does not depend on the
        // exact speed.
        EXPECT_EQ((moved > 0) - (moved < 0), c.direction) << c.owner_dx;
        EXPECT_TRUE(pet.get_body().on_ground) << c.owner_dx;
    }
    // The force is 0.35 a step: the walk speed grows step by step up to the physics' limit.
    PetLook walker = pet_at(100);
    walker.update(physics, {200, FLOOR});
    const double first = walker.get_body().hspeed;
    walker.update(physics, {200, FLOOR});
    EXPECT_GT(first, 0.0);
    EXPECT_GT(walker.get_body().hspeed, first);
}

TEST_F(PetsAndMounts, TeleportPastTheLeash) {
    mount_pet();
    PetLook near = pet_at(100);
    near.update(physics, {250, FLOOR});  // 150 away: it walks
    // One walking step covers far less than 10 pixels, whereas a teleport would have put the pet
    // at 250.
    EXPECT_LT(near.get_body().x, 110.0);

    PetLook far = pet_at(100);
    // 160 pixels is past the leash of 150, so the pet lands exactly on its owner within a single
    // update.
    far.update(physics, {260, FLOOR});
    EXPECT_EQ(far.get_body().get_position(), P(260, FLOOR));

    // While looting it keeps walking to the drop until the owner is 500 away.
    PetLook looter = pet_at(100);
    looter.set_loot_target({300, FLOOR});
    looter.update(physics, {600, FLOOR});
    EXPECT_TRUE(looter.is_looting());
    EXPECT_EQ(looter.get_stance(), PetStance::MOVE);
    EXPECT_LT(looter.get_body().x, 110.0);
    // The pet has walked a little past 100, so the owner is now more than 510 away. The pet gives
    // up the drop and teleports in the same update.
    looter.update(physics, {-410, FLOOR});
    EXPECT_FALSE(looter.is_looting());
    EXPECT_EQ(looter.get_body().get_position(), P(-410, FLOOR));
}

// A jump needs the owner more than 40 pixels higher and less than 70 to the side: 41 up at 69
// jumps, but 40 up or 70 aside does not.
TEST_F(PetsAndMounts, JumpsUpToAHigherOwner) {
    mount_pet();
    struct Case { int16_t dx; int16_t up; bool jumps; };
    const Case cases[] = {{69, 41, true}, {-30, 41, true}, {0, 60, true},
                          {10, 40, false}, {70, 41, false}, {-70, 45, false}};
    for (const auto& c : cases) {
        PetLook pet = pet_at(100);
        pet.update(physics, {static_cast<int16_t>(100 + c.dx), static_cast<int16_t>(FLOOR - c.up)});
        // One update must lift the pet more than 4 pixels, which keeps small settling movements
        // from counting as a jump.
        const bool jumped = pet.get_body().y < FLOOR - 4.0;
        EXPECT_EQ(jumped, c.jumps) << c.dx << ", " << c.up;
        if (c.jumps) {
            // Once the physics has seen it leave the floor, the pet shows the jump.
            pet.update(physics, {static_cast<int16_t>(100 + c.dx), static_cast<int16_t>(FLOOR - c.up)});
            pet.update(physics, {static_cast<int16_t>(100 + c.dx), static_cast<int16_t>(FLOOR - c.up)});
            EXPECT_FALSE(pet.get_body().on_ground);
            EXPECT_EQ(pet.get_stance(), PetStance::JUMP);
        }
    }
}

TEST_F(PetsAndMounts, HangsOnTheOwnersRope) {
    mount_pet();
    PetLook pet = pet_at(100);
    uint8_t owner_state = 16;  // on a rope
    for (int16_t y = 400; y > 380; y -= 5) {
        // The owner's state has to be turned into a stance before update(), because a hanging pet
        // is then put on the owner's exact position instead of walking.
        pet.set_stance(pet_stance_for_owner(owner_state, pet.get_stance()));
        pet.update(physics, {130, y});
        EXPECT_EQ(pet.get_stance(), PetStance::HANG);
        EXPECT_EQ(pet.get_body().get_position(), P(130, y));
        EXPECT_TRUE(pet.get_body().is_flag_set(PhysicsObject::NO_GRAVITY));
    }
    owner_state = 6;  // jumped off
    pet.set_stance(pet_stance_for_owner(owner_state, pet.get_stance()));
    EXPECT_EQ(pet.get_stance(), PetStance::STAND);
    // The first update after hanging must switch gravity back on, or the pet would float at 385
    // and never land.
    pet.update(physics, {130, 385});
    EXPECT_FALSE(pet.get_body().is_flag_set(PhysicsObject::NO_GRAVITY));
    // The limit of 200 steps ends the loop if the pet never lands; the height check below then
    // fails.
    for (int i = 0; i < 200 && !pet.get_body().on_ground; ++i) {
        pet.update(physics, {130, FLOOR});
    }
    EXPECT_EQ(pet.get_body().get_position().y(), FLOOR);
}

// react() returns false and changes nothing when no playable act is found. If the wanted outcome
// is missing it tries the other one, so success can play a fail act and the reverse.
TEST_F(PetsAndMounts, ReactionsAndTheHold) {
    mount_pet();
    PetLook pet = pet_at(100);
    EXPECT_FALSE(pet.react(false, 3, true));   // the act names no animation
    EXPECT_FALSE(pet.react(false, 9, false));  // no such interaction
    EXPECT_FALSE(pet.is_reacting());
    EXPECT_EQ(pet.get_hold(), 0);

    // Interaction 2 has only a fail act; success plays it.
    ASSERT_TRUE(pet.react(false, 2, true));
    EXPECT_TRUE(pet.is_reacting());
    pet.draw(0, 0, 1.0f);
    EXPECT_EQ(widths().front(), 40);

    // 100 pixels away: it waits for the whole hold, then follows.
    for (int step = 1; step < PetLook::HOLD_STEPS; ++step) {
        // 100 pixels is outside the standing zone but within the leash, so nothing except the hold
        // keeps the pet in place.
        pet.update(physics, {200, FLOOR});
        ASSERT_TRUE(pet.is_reacting()) << step;
    }
    EXPECT_NEAR(pet.get_body().x, 100.0, 0.5);
    // The update numbered HOLD_STEPS ends the reaction and leaves the pet standing; walking starts
    // one update later.
    pet.update(physics, {200, FLOOR});
    EXPECT_FALSE(pet.is_reacting());
    EXPECT_EQ(pet.get_stance(), PetStance::STAND);
    pet.update(physics, {200, FLOOR});
    EXPECT_EQ(pet.get_stance(), PetStance::MOVE);

    // Food falls back from the missing fail to success; an owner 151 away ends the hold at once.
    PetLook eater = pet_at(100);
    ASSERT_TRUE(eater.react(true, 0, false));
    eater.draw(0, 0, 1.0f);
    EXPECT_EQ(widths().front(), 41);
    // At 151 pixels the leash of 150 is exceeded, which outranks the hold.
    eater.update(physics, {251, FLOOR});
    EXPECT_FALSE(eater.is_reacting());
    EXPECT_EQ(eater.get_hold(), 0);

    // A shown stance holds too.
    PetLook shown = pet_at(100);
    shown.show_stance(PetStance::ALERT);
    EXPECT_EQ(shown.get_hold(), PetLook::HOLD_STEPS);
    // Without the hold, this owner 100 pixels away would have turned the stance into MOVE.
    shown.update(physics, {200, FLOOR});
    EXPECT_EQ(shown.get_stance(), PetStance::ALERT);
}

TEST_F(PetsAndMounts, DrawsMirroredAtTheInterpolatedPlace) {
    mount_pet();
    PetLook pet(PET, "Rusty", 7, {100, FLOOR}, 2);  // standing, facing left
    // Must reset the previous position as well as the current one. Otherwise drawing at 0.5 would
    // show the pet halfway from (100, 500), at (200, 350).
    pet.set_position(300, 200);
    pet.draw(-50, 10, 0.5f);
    const std::vector<Box> boxes = drawn();
    // Stops the test here if nothing was drawn, since front() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    // The view offset is added and the origin height taken off: 300 - 50 = 250 and 200 + 10 - 6 =
    // 204.
    EXPECT_EQ(boxes.front(), (Box{250, 204, 11, 6}));
    pet.set_stance_byte(3);  // stand, facing right
    pet.draw(0, 0, 1.0f);
    EXPECT_EQ(widths().front(), -11);
}

}  // namespace
}  // namespace pq::look_test
