// What the hit and use effects show, on which entry and where.
#include "skill_fixture.h"

#include "gameplay/combat/attack_result.h"
#include "gameplay/mapobjects/mob.h"
#include "audio/audio_engine.h"
#include "audio/sound.h"
#include "render/effect_layer.h"

#include "../../support/audio_wav.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using Node = NxWriter::Node;

// The tests fill an AttackUser as skill level, character level, two-handed weapon, facing right.
// Skill records stay cached for the whole run, so each case writes ids of its own.
class SkillEffects : public test::SkillFixture {
protected:
    static Mob make_mob() { return Mob(100, 9999999, 0, 0, 1, false, 0, {0, 0}); }

    // The depths of the effects the mob shows, one entry per effect.
    static std::vector<int8_t> depths(const Mob& mob) {
        std::vector<int8_t> out;
        // The depth is repeated for each effect, so two effects at depth 4 give {4, 4}. Tests give
        // entries different depths to see which one was taken.
        for (const auto& [z, list] : mob.get_effects().entries())
            out.insert(out.end(), list.size(), z);
        return out;
    }
};

TEST_F(SkillEffects, ByLevelEntriesTakeTheKeyBelowTheLevel) {
    Node& s = skill(9000201);
    const struct {
        const char* key;
        int z;
    } keys[] = {{"10", 1}, {"30", 2}, {"50", 3}};
    for (const auto& k : keys) {
        frames(s["CharLevel"][k.key]["hit"]["0"], 1);
        s["CharLevel"][k.key]["hit"]["0"]["z"] = k.z;
    }
    mount_skills();
    const ByLevelHitEffect effect(skill_node(9000201));
    const struct {
        int16_t level;
        int8_t z;
    } cases[] = {{1, 1}, {10, 1}, {30, 1}, {31, 2}, {50, 2}, {51, 3}, {200, 3}};
    // The key must lie below the level, not equal it: level 30 still takes key 10, level 31 takes
    // key 30. Levels 1 and 10 have no key below them and fall back to the first.
    for (const auto& c : cases) {
        Mob mob = make_mob();
        effect.apply(AttackUser{1, c.level, false, false}, mob);
        EXPECT_EQ(depths(mob), std::vector<int8_t>{c.z}) << c.level;
    }
}

TEST_F(SkillEffects, SkillLevelEntriesNeedTheExactLevel) {
    Node& s = skill(9000202);
    for (int level = 1; level <= 20; ++level)
        frames(s["level"][std::to_string(level)]["hit"]["0"], 1);
    mount_skills();
    const BySkillLevelHitEffect effect(skill_node(9000202));
    // Entries exist for 1 to 20. A level outside them shows nothing; there is no fallback to the
    // nearest entry, unlike with the character level.
    for (const int32_t level : {0, 21, 25}) {
        Mob mob = make_mob();
        effect.apply(AttackUser{level, 10, false, false}, mob);
        EXPECT_TRUE(depths(mob).empty()) << level;
    }
    Mob mob = make_mob();
    effect.apply(AttackUser{20, 10, false, false}, mob);
    EXPECT_EQ(depths(mob).size(), 1u);
}

TEST_F(SkillEffects, HitEffectPlacementAndMirror) {
    Node& feet = skill(9000203)["hit"]["0"];
    frames(feet, 1);
    // pos 1 puts the effect at the mob's feet and z -1 gives it depth -1. The second skill sets
    // neither, so its effect lands at the head with depth 0.
    feet["pos"] = 1;
    feet["z"] = -1;
    frames(skill(9000204)["hit"]["0"], 1);
    mount_skills();

    Mob mob = make_mob();
    SingleHitEffect(skill_node(9000203)).apply(AttackUser{1, 10, false, true}, mob);
    SingleHitEffect(skill_node(9000204)).apply(AttackUser{1, 10, false, false}, mob);
    const auto& entries = mob.get_effects().entries();
    // Both effects are on one mob and are told apart by depth. The counts come first because at()
    // and front() below need an entry to be there.
    ASSERT_EQ(entries.count(-1), 1u);
    ASSERT_EQ(entries.count(0), 1u);
    const DrawParams& behind = entries.at(-1).front().sprite.get_params();
    EXPECT_EQ(behind.get_position(), Point<int16_t>(0, 0));  // at the feet
    EXPECT_FLOAT_EQ(behind.get_xscale(), -1.0f);            // the attacker faces right
    const DrawParams& front = entries.at(0).front().sprite.get_params();
    EXPECT_EQ(front.get_position(), mob.head_at(Point<int16_t>()));
    EXPECT_FLOAT_EQ(front.get_xscale(), 1.0f);
}

TEST_F(SkillEffects, InactiveMobAndFullLayerShowNothingNew) {
    frames(skill(9000205)["hit"]["0"], 1);
    mount_skills();
    const SingleHitEffect effect(skill_node(9000205));
    const AttackUser user{1, 10, false, false};

    Mob inactive = make_mob();
    inactive.deactivate();
    effect.apply(user, inactive);
    EXPECT_TRUE(depths(inactive).empty());

    // The layer is filled to its limit, then one more apply must leave the count unchanged. Which
    // effects remain is not checked.
    Mob full = make_mob();
    for (std::size_t i = 0; i < EffectLayer::limit(); ++i)
        effect.apply(user, full);
    ASSERT_EQ(full.get_effects().size(), EffectLayer::limit());
    effect.apply(user, full);
    EXPECT_EQ(full.get_effects().size(), EffectLayer::limit());
}

TEST_F(SkillEffects, MultiUseEffectListStopsAtTheFirstGap) {
    // effect2 is missing, so the list takes effect, effect0 and effect1 and does not reach
    // effect3.
    for (const char* name : {"effect", "effect0", "effect1", "effect3"})
        frames(skill(9000206)[name], 1);
    // The list begins at effect, so a skill with just effect0 still gets a MultiUseEffect, but one
    // that shows nothing.
    frames(skill(9000207)["effect0"], 1);
    mount_skills();
    EXPECT_EQ(MultiUseEffect(skill_node(9000206)).size(), 3u);

    const Skill without_effect(9000207);
    const auto& use_effect = without_effect.use_effect();
    ASSERT_EQ(typeid(use_effect), typeid(MultiUseEffect));
    Player player;
    without_effect.use_effect().apply(player);
    EXPECT_EQ(player.get_effects().size(), 0u);

    MultiUseEffect(skill_node(9000206)).apply(player);
    EXPECT_EQ(player.get_effects().size(), 3u);
}

TEST_F(SkillEffects, TwoHandedEffectsTakeChildZeroForTwoHands) {
    Node& s = skill(9000208);
    frames(s["hit"]["0"], 1);
    s["hit"]["0"]["z"] = 4;
    frames(s["hit"]["1"], 1);
    s["hit"]["1"]["z"] = 5;
    mount_skills();
    const TwoHandedHitEffect effect(skill_node(9000208));
    Mob two = make_mob();
    // Two hands take child 0 and one hand child 1, the reverse of the flag read as a number.
    effect.apply(AttackUser{1, 10, true, false}, two);
    EXPECT_EQ(depths(two), std::vector<int8_t>{4});
    Mob one = make_mob();
    effect.apply(AttackUser{1, 10, false, false}, one);
    EXPECT_EQ(depths(one), std::vector<int8_t>{5});
}

TEST_F(SkillEffects, HitSoundIsHeardFromTheListenerOnly) {
    skill(9000209)["level"]["1"]["damage"] = 100;
    NxWriter sounds;
    const auto wav = test::with_audio_header(test::make_wav({}));
    sounds.root()["Skill.img"]["9000209"]["Use"] = sounds.audio(wav);
    sounds.root()["Skill.img"]["9000209"]["Hit"] = sounds.audio(wav);
    mount_skills();
    mount(sounds, "Sound.nx", nx_sound);
    // The sounds are mounted and the dummy driver is chosen before init() opens the audio; the
    // reset comes first so that init() starts from a closed state.
    Sound::reset();
    test::use_dummy_audio_driver();
    ASSERT_EQ(Sound::init().code, 0);
    const auto voices = [] {
        int n = 0;
        for (std::size_t i = 0; i < AudioEngine::VOICE_COUNT; ++i)
            n += audio_engine().voice(i).in_use ? 1 : 0;
        return n;
    };
    Sound::set_listener({0, 0});

    const Skill move(9000209);
    const Skill silent(9000210);  // no Sound.nx entry
    Mob far(100, 9999999, 0, 0, 1, false, 0, {1200, 0});
    // The cases that must stay silent come first, since a voice in use would also be counted by
    // the checks after it. With the listener at x 0, a hit at 1200 is not heard and one at 100 is.
    move.apply_hit_effects(AttackUser{1, 10, false, false}, far);
    EXPECT_EQ(voices(), 0);
    Mob near(101, 9999999, 0, 0, 1, false, 0, {100, 0});
    silent.apply_hit_effects(AttackUser{1, 10, false, false}, near);
    EXPECT_EQ(voices(), 0);
    move.apply_hit_effects(AttackUser{1, 10, false, false}, near);
    // One voice means that the hit plays a single sound, although the skill has both a Use and a
    // Hit entry.
    EXPECT_EQ(voices(), 1);
}

}  // namespace
}  // namespace pq
