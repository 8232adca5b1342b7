// Skills, hits, faces, chairs, visible buffs and guild tags of the
// characters around the player.
#include "players_fixture.h"

#include "character/look/expression.h"
#include "character/stats/stat_tables.h"
#include "data/nx/nx_files.h"
#include "gameplay/map/map_info.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "net/handlers/players/throw_grenade_handler.h"
#include "nxwrite/nx_writer.h"

namespace pq::test {
namespace {

using testserver::Packet;

// Matches the node written by the fixture: 10001 / 10000 is 1, hence image 001.img, and the id
// itself is padded to seven digits, 0010001.
constexpr int32_t FAR_SKILL = 10001;

// Puts a small skill file in place of the global nx_skill for the length of each test, so that
// exactly one known skill is marked "far".
class ForeignEffectHandlers : public PlayersHandlerTest {
protected:
    ForeignEffectHandlers() {
        NxWriter writer;
        writer.root()["001.img"]["skill"]["0010001"]["quillAim"] = "far";
        writer.save("Skill.nx");
        // Has to be kept before the next line overwrites the global, or the destructor would have
        // nothing to restore.
        saved_skill_ = nx_skill;
        nx_skill = nx_add_file("Skill.nx");
        // Comes after the swap, here and in the destructor, so that skill kinds found in the
        // previous file do not carry over.
        reset_skill_kinds();
    }
    ~ForeignEffectHandlers() override {
        nx_skill = saved_skill_;
        reset_skill_kinds();
    }

    // The nine bytes that most hits share: oid, kind and damage. Callers append the 32-bit field
    // and the direction byte. Kind 253 has an extra 32-bit field before the damage, so its cases
    // build the packet themselves, with -3 as the signed form of 253.
    static Packet hit(int32_t oid, uint8_t kind, int32_t damage) {
        return std::move(Packet(192).i32(oid).i8(static_cast<int8_t>(kind)).i32(damage));
    }
    // An oid and two 64-bit masks make 4 + 8 + 8 = 20 bytes, the fixed part that the short-body
    // checks below count on. Opcode 199 puts values after it, while 200 needs none.
    static Packet buffs(uint16_t opcode, int32_t oid, uint64_t a, uint64_t b) {
        return std::move(Packet(opcode).i32(oid).i64(static_cast<int64_t>(a)).i64(static_cast<int64_t>(b)));
    }
    // The mount bit belongs in the first mask and the three below in the second, so they must be
    // passed to buffs() in that order.
    static uint64_t mount_bit() { return first_word_mask(buff_stat(65)); }
    static uint64_t orbs_bit() { return second_word_mask(buff_stat(44)); }
    static uint64_t stun_bit() { return second_word_mask(buff_stat(40)); }
    static uint64_t invisible_bit() { return second_word_mask(buff_stat(33)); }

private:
    NxNode saved_skill_;
};

TEST_F(ForeignEffectHandlers, SkillEffectsAimFarCustomSkills) {
    const std::string before = world();
    // An empty body is ignored without an error, unlike the longer cuts tested below.
    EXPECT_EQ(dispatch(Packet(190)), "");
    EXPECT_EQ(world(), before);

    spawn(2);
    Combat& combat = Stage::get().get_combat();
    // The far skill is not shown yet: it waits in combat as an aim that remembers its caster.
    EXPECT_EQ(dispatch(std::move(Packet(190).i32(2).i32(FAR_SKILL).i8(1).i8(0).i8(5).i8(1))), "");
    ASSERT_EQ(combat.get_aims().size(), 1u);
    EXPECT_EQ(combat.get_aims().front().caster, 2);
    // Any other skill is shown at once, with its speed.
    EXPECT_EQ(dispatch(std::move(Packet(190).i32(2).i32(1001004).i8(1).i8(0).i8(5).i8(1))), "");
    // Still the one aim from the far skill, so the ordinary skill added none.
    EXPECT_EQ(combat.get_aims().size(), 1u);
    EXPECT_EQ(other(2)->get_attack_speed(), 5);
    // The list names the lengths that are ignored quietly, here just the empty body; the other
    // cuts have to fail.
    expect_cuts_change_nothing(std::move(Packet(190).i32(2).i32(1001004).i8(1).i8(0).i8(7).i8(1)), {0});
    expect_cuts_change_nothing(std::move(Packet(191).i32(2).i32(1001004)));
}

TEST_F(ForeignEffectHandlers, HitsShowTheirNumberAndPush) {
    OtherChar& bryn = spawn(2);
    const struct {
        const char* name;
        Packet packet;
        size_t numbers;
        size_t shields;
        // The expected push: 1.5 for direction byte 1 and -1.5 for 0. It stays 0.0 where the kind
        // takes no direction, the byte is missing or the damage is zero.
        double hspeed;
    } cases[] = {
        {"252 reads no direction and never pushes", std::move(hit(2, 252, 10).i32(0).i8(1)), 1, 0, 0.0},
        {"254 shows only the shield", std::move(hit(2, 254, 10).i32(0).i8(1)), 0, 1, 0.0},
        {"253 with its direction", std::move(Packet(192).i32(2).i8(-3).i32(0).i32(10).i32(0).i8(1)), 1, 0, 1.5},
        {"253 without its direction", std::move(Packet(192).i32(2).i8(-3).i32(0).i32(10)), 1, 0, 0.0},
        {"a plain hit pushed left", std::move(hit(2, 0, 10).i32(0).i8(0)), 1, 0, -1.5},
        {"no damage, no push", std::move(hit(2, 0, 0).i32(0).i8(1)), 1, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case on a new map with a new target, so numbers, shields and speed cannot
        // add up from case to case.
        fresh_player();
        OtherChar& target = spawn(2);
        EXPECT_EQ(dispatch(c.packet), "");
        EXPECT_EQ(target.get_damage_numbers().size(), c.numbers);
        EXPECT_EQ(target.get_floating_texts().size(), c.shields);
        EXPECT_EQ(target.get_physics_object().hspeed, c.hspeed);
    }
    (void)bryn;

    // The player takes its number and the push. On a ladder it is not pushed
    // along: the hit throws it off, away from the blow, unless its stance
    // holds it on.
    fresh_player();
    EXPECT_EQ(dispatch(std::move(hit(player().get_oid(), 0, 12).i32(0).i8(1))), "");
    EXPECT_EQ(player().get_damage_numbers().size(), 1u);
    EXPECT_EQ(player().get_physics_object().hspeed, 1.5);
    const Ladder ladder(0, -200, 200, true);
    // A chance of 0 never holds and a chance of 1 always does, so both outcomes are certain
    // although the stance is a matter of chance.
    for (const float stance : {0.0f, 1.0f}) {
        SCOPED_TRACE(stance);
        fresh_player();
        player().set_ladder(&ladder);
        player().set_state(Char::LADDER);
        player().get_stats().set_stance_chance(stance);
        EXPECT_EQ(dispatch(std::move(hit(player().get_oid(), 0, 12).i32(0).i8(1))), "");
        const bool thrown = stance == 0.0f;
        // Held on, the player keeps its ladder and gets no speed at all; thrown off, it loses the
        // ladder and gets both the sideways push and a vertical speed of -2.0.
        EXPECT_EQ(player().get_ladder(), thrown ? nullptr : &ladder);
        EXPECT_EQ(player().get_physics_object().hspeed, thrown ? 1.5 : 0.0);
        EXPECT_EQ(player().get_physics_object().vspeed, thrown ? -2.0 : 0.0);
        // The player holds the address of a local ladder, so it must let go before that ladder
        // goes out of scope.
        player().set_ladder(nullptr);
    }

    // Under nine bytes nothing is read.
    expect_short_bodies_ignored(std::move(hit(2, 0, 10)), 9);
}

TEST_F(ForeignEffectHandlers, FacesItemEffectsAndChairs) {
    OtherChar& bryn = spawn(2);
    const struct {
        // 24 falls back to expression 0, but 100 gives expression 2, so large values are not all
        // treated alike.
        int32_t value;
        Expression expected;
    } faces[] = {
        {5, static_cast<Expression>(5)},
        {0, static_cast<Expression>(0)},
        {24, static_cast<Expression>(0)},
        {100, static_cast<Expression>(2)},
    };
    for (const auto& f : faces) {
        SCOPED_TRACE(f.value);
        fresh_player();
        OtherChar& face = spawn(2);
        EXPECT_EQ(dispatch(std::move(Packet(193).i32(2).i32(f.value))), "");
        EXPECT_EQ(face.get_look().get_expression(), f.expected);
    }
    (void)bryn;
    expect_short_bodies_ignored(std::move(Packet(193).i32(2).i32(3)), 8);

    // Looked up again, because the loop above spawned character 2 anew on each pass.
    OtherChar& sitter = *other(2);
    EXPECT_EQ(dispatch(std::move(Packet(194).i32(2).i32(5010000))), "");
    EXPECT_EQ(sitter.get_equip_effects().get_item_effect_id(), 5010000);
    expect_short_bodies_ignored(std::move(Packet(194).i32(2).i32(0)), 8);

    EXPECT_EQ(dispatch(std::move(Packet(196).i32(2).i32(3010000))), "");
    EXPECT_TRUE(sitter.is_sitting());
    EXPECT_EQ(dispatch(std::move(Packet(205).i32(2))), "");
    EXPECT_EQ(sitter.get_state(), Char::STAND);
    // Sits the character down once more. Without this it would already be standing, and the chair
    // id 0 on the next line would prove nothing.
    EXPECT_EQ(dispatch(std::move(Packet(196).i32(2).i32(3010000))), "");
    EXPECT_EQ(dispatch(std::move(Packet(196).i32(2).i32(0))), "");
    EXPECT_EQ(sitter.get_state(), Char::STAND);

    // The player's own oid: nothing.
    const uint8_t own_state = player().get_state();
    EXPECT_EQ(dispatch(std::move(Packet(196).i32(player().get_oid()).i32(3010000))), "");
    EXPECT_EQ(dispatch(std::move(Packet(205).i32(player().get_oid()))), "");
    EXPECT_EQ(player().get_state(), own_state);
    expect_cuts_change_nothing(std::move(Packet(196).i32(2).i32(3010000)));
    expect_short_bodies_ignored(std::move(Packet(205).i32(2)), 4);
}

TEST_F(ForeignEffectHandlers, LevelUpsAndSkillEffects) {
    OtherChar& bryn = spawn(2);
    const uint16_t level = bryn.get_level();
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(2).i8(0))), "");
    // Kind 0 carries no level, so the handler adds one to the level that the character already
    // has.
    EXPECT_EQ(bryn.get_level(), level + 1);
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(player().get_oid()).i8(0))), "");

    // A skill effect drops whatever follows; a short one reads nothing.
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(2).i8(1).i32(1001004).i8(1).i8(7).i8(7))), "");
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(2).i8(2).i32(1001004))), "");
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(2).i8(7).i8(1))), "");
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(2).i8(7))), "");
    // A kind with nothing after it is accepted too, whether or not a shorter body was expected.
    EXPECT_EQ(dispatch(std::move(Packet(198).i32(2).i8(30))), "");
    // Still only one level up: none of the other kinds sent since has touched the level.
    EXPECT_EQ(bryn.get_level(), level + 1);
    expect_cuts_change_nothing(std::move(Packet(198).i32(2).i8(0)));
}

TEST_F(ForeignEffectHandlers, VisibleBuffsComeAndGo) {
    OtherChar& bryn = spawn(2);
    // The mount reads nothing after its id; the orb bit stays unread.
    EXPECT_EQ(dispatch(std::move(buffs(199, 2, mount_bit(), orbs_bit()).i16(0).i32(1902000).i16(3))), "");
    EXPECT_EQ(bryn.get_mount_id(), 1902000);
    // -1 stands for no orb count. The trailing 3 was in the body, but reading ended with the mount
    // id.
    EXPECT_EQ(bryn.get_raw_orb_count(), -1);

    // The same orb bit without the mount: now the 3 right after the masks is its value.
    EXPECT_EQ(dispatch(std::move(buffs(199, 2, 0, orbs_bit()).i16(3))), "");
    EXPECT_EQ(bryn.get_raw_orb_count(), 3);
    // The ending packet names the buffs by their bits alone and puts both fields back to their
    // empty values.
    EXPECT_EQ(dispatch(std::move(buffs(200, 2, mount_bit(), orbs_bit()))), "");
    EXPECT_EQ(bryn.get_raw_orb_count(), -1);
    EXPECT_EQ(bryn.get_mount_id(), 0);

    // Each set bit takes one 16-bit value. The first, 0, goes to invisibility, which takes effect
    // by its bit alone; the second goes to the stun and picks the text, "freeze" for 7 and "stun"
    // for 1.
    for (int16_t value : {7, 1}) {
        EXPECT_EQ(dispatch(std::move(buffs(199, 2, 0, stun_bit() | invisible_bit()).i16(0).i16(value))), "");
        EXPECT_EQ(bryn.get_status_text(), value == 7 ? "freeze" : "stun");
        EXPECT_TRUE(bryn.is_invisible());
    }
    EXPECT_EQ(dispatch(std::move(buffs(200, 2, 0, stun_bit() | invisible_bit()))), "");
    EXPECT_EQ(bryn.get_status_text(), "");
    EXPECT_FALSE(bryn.is_invisible());

    // Every bit of both masks: values run out before the bits do.
    EXPECT_EQ(dispatch(std::move(buffs(199, 2, ~mount_bit(), ~uint64_t{0}).i16(1).i16(2))), "");
    // The player's own oid matches nothing.
    EXPECT_EQ(dispatch(std::move(buffs(199, player().get_oid(), 0, orbs_bit()).i16(3))), "");
    EXPECT_EQ(player().get_raw_orb_count(), -1);
    expect_short_bodies_ignored(std::move(buffs(199, 2, 0, orbs_bit()).i16(4)), 20);
    expect_short_bodies_ignored(buffs(200, 2, 0, orbs_bit()), 20);
    // From the fixed fields on, a cut mount throws.
    std::vector<size_t> short_bodies(20);
    // Lists lengths 0 to 19, which are ignored quietly because the fixed 20 bytes are incomplete.
    for (size_t i = 0; i < short_bodies.size(); ++i)
        short_bodies[i] = i;
    // Unlike the plain 16-bit values above, which may run out without an error, a mount id cut
    // short has to fail.
    expect_cuts_change_nothing(std::move(buffs(199, 2, mount_bit(), 0).i16(0).i32(1902001)), short_bodies);
}

TEST_F(ForeignEffectHandlers, PartyHpGuildTagsAndGrenades) {
    // Three 32-bit fields make the 12 bytes; anything shorter is ignored.
    expect_short_bodies_ignored(std::move(Packet(201).i32(7).i32(10).i32(20)), 12);

    OtherChar& bryn = spawn(2);
    EXPECT_EQ(dispatch(std::move(Packet(202).i32(2).str("Oaks"))), "");
    EXPECT_TRUE(bryn.get_guild_tag().has_guild());
    // Without a name the line goes.
    EXPECT_EQ(dispatch(std::move(Packet(202).i32(2))), "");
    EXPECT_FALSE(bryn.get_guild_tag().has_guild());
    expect_short_bodies_ignored(std::move(Packet(202).i32(2)), 4);

    EXPECT_EQ(dispatch(std::move(Packet(203).i32(2).i16(1).i8(2).i16(3).i8(4))), "");
    EXPECT_EQ(bryn.get_guild_tag().get_mark(), (GuildTag::Mark{1, 2, 3, 4}));
    // The last byte is missing, so the mark is not changed in part: all four old values stay, and
    // there is no error.
    EXPECT_EQ(dispatch(std::move(Packet(203).i32(2).i16(9).i8(9).i16(9))), "");
    EXPECT_EQ(bryn.get_guild_tag().get_mark(), (GuildTag::Mark{1, 2, 3, 4}));
    expect_short_bodies_ignored(std::move(Packet(203).i32(2)), 4);

    // The image is the skill id divided by 10000 and padded to three digits: 1001004 gives 100,
    // and 20001 gives 2, written as 002.
    EXPECT_EQ(ThrowGrenadeHandler::skill_image(1001004), "100.img");
    EXPECT_EQ(ThrowGrenadeHandler::skill_image(20001), "002.img");
    EXPECT_EQ(dispatch(std::move(Packet(204).i32(2).i32(10).i32(-20).i32(0).i32(1001004).i32(1))), "");
    expect_cuts_change_nothing(std::move(Packet(204).i32(2).i32(10).i32(-20).i32(0).i32(1001004).i32(1)));
}

}  // namespace
}  // namespace pq::test
