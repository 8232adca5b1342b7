/*
 * Drives Reactor directly and through MapReactors, watching its state, transition, sound and hit
 * box. A state change picks the "hit" animation stored under the new state minus one; updates then
 * step it until is_animation_ended() holds. In the container a spawn waits for the next update,
 * while a removal acts at once on a reactor that exists and hides it when its break has run. The
 * global nodes and the sound system are shared by the tests, so each test sets them up and
 * releases them.
 */
#include "gameplay/mapobjects/map_reactors.h"
#include "gameplay/mapobjects/reactor.h"

#include "audio/audio_engine.h"
#include "audio/sound.h"
#include "data/nx/nx_files.h"

#include "../../support/audio_wav.h"
#include "../../support/map_ground_archive.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;

constexpr int32_t BOX = 2000000;    // hittable: state 0 has "event"
constexpr int32_t PLANT = 2000001;  // not hittable

// Reactor.nx: the box has states 0 (two 40 x 30 frames), 1 (two 20 x 20
// frames) and 2 (one 12 x 12 frame), each state with a three-frame "hit"
// of 100 ms a frame; the plant has one state without "event". Sound.nx has
// the box's hit and break sounds, one second long. The dummy audio device
// plays them; a sound counts as played while a voice holds its clip.
class Reactors : public ::testing::Test {
protected:
    void SetUp() override {
        NxWriter reactor;
        auto& box = reactor.root()["2000000.img"];
        // Fills one state node with its resting frames and its "hit" frames. The differing sizes
        // let a test tell from the hit box which state's art is in use.
        auto frames = [](NxWriter::Node& state, uint16_t w, uint16_t h, int count) {
            for (int i = 0; i < count; ++i) {
                state[std::to_string(i)] = NxPixels::solid(w, h, 10, 20, 30);
                state[std::to_string(i)]["delay"] = 100;
            }
            for (int i = 0; i < 3; ++i) {
                state["hit"][std::to_string(i)] = NxPixels::solid(8, 8, 1, 2, 3);
                state["hit"][std::to_string(i)]["delay"] = 100;
            }
        };
        frames(box["0"], 40, 30, 2);
        box["0"]["event"]["0"]["type"] = 0;
        frames(box["1"], 20, 20, 2);
        frames(box["2"], 12, 12, 1);
        box["info"]["info"] = "box";
        // The plant gets "hit" frames as well, so its lack of a transition cannot come from
        // missing art.
        frames(reactor.root()["2000001.img"]["0"], 40, 30, 1);
        nx_reactor = archives.open(reactor, "Reactor.nx");

        NxWriter sound;
        test::WavSpec second;
        second.frames = 22050;
        const auto clip = test::with_audio_header(test::make_wav(second));
        sound.root()["Reactor.img"]["2000000"]["hit"] = sound.audio(clip);
        second.frequency = 660.0;
        sound.root()["Reactor.img"]["2000000"]["break"] = sound.audio(test::with_audio_header(test::make_wav(second)));
        nx_sound = archives.open(sound, "Sound.nx");

        Sound::reset();
        // The driver has to be chosen before init opens a device, so that the tests need no sound
        // hardware.
        test::use_dummy_audio_driver();
        ASSERT_EQ(Sound::init().code, 0);
        physics = Physics(archives.footholds({{"1", -1000, 300, 1000, 300}}));
    }
    void TearDown() override {
        Sound::reset();
        nx_reactor = NxNode();
        nx_sound = NxNode();
    }

    static bool playing(const Sound& sound) {
        // The lookup goes by id, so a second Sound made from the same node finds the same clip. A
        // sound without a clip counts as not playing.
        const Sound::Clip* clip = Sound::find_clip(sound.id());
        if (clip == nullptr) return false;
        for (size_t i = 0; i < AudioEngine::VOICE_COUNT; ++i) {
            const auto voice = audio_engine().voice(i);
            if (voice.in_use && voice.clip == clip->samples) return true;
        }
        return false;
    }
    // Steps until the transition ends; the number of steps, or -1.
    int run_transition(Reactor& reactor) {
        // The update comes before the check, so the smallest result is 1. Callers compare with a
        // positive bound, which makes -1 fail.
        for (int steps = 1; steps < 1000; ++steps) {
            reactor.update(physics);
            if (reactor.is_animation_ended()) return steps;
        }
        return -1;
    }
    // The horizontal reach of the box for an attack box on its row: the
    // resting art's width shows in it.
    static int16_t reach_right(const Reactor& reactor) {
        // Moves a probe of zero width to the right, one pixel at a time, while the next pixel
        // still hits. With the box ending at 130 the probe at 131 misses and 130 is returned; if
        // nothing hits, the reactor's own x is.
        int16_t right = reactor.get_position().x();
        while (reactor.inrange(Rectangle<int16_t>(static_cast<int16_t>(right + 1), static_cast<int16_t>(right + 1),
                                                   static_cast<int16_t>(reactor.get_position().y() - 1),
                                                   reactor.get_position().y())))
            ++right;
        return right;
    }

    test::GeneratedArchives archives;
    Physics physics;
};

TEST_F(Reactors, StateTwoShowsStateZerosArt) {
    Reactor reactor(1, BOX, 2, P(100, 300));
    EXPECT_TRUE(reactor.is_hittable());
    // State 2's own 12 px frame would reach only 100 + 12 - 10 = 102, and state 1's 20 px frame
    // 110.
    EXPECT_EQ(reach_right(reactor), 130) << "x + 40 - 10: the 40 px frame of state 0";
    reactor.set_state(3);
    EXPECT_NE(reactor.get_transition(), nullptr) << "state 2's hit plays";
    ASSERT_GT(run_transition(reactor), 0);
    EXPECT_EQ(reach_right(reactor), 130);
}

TEST_F(Reactors, AHitReactorPlaysItsSoundAndTransitionOnce) {
    Reactor reactor(1, BOX, 0, P(100, 300));
    EXPECT_FALSE(playing(reactor.get_hit_sound()));
    reactor.set_state(1);
    EXPECT_TRUE(playing(reactor.get_hit_sound()));
    EXPECT_FALSE(playing(reactor.get_break_sound()));
    EXPECT_EQ(reactor.get_state(), 1);
    EXPECT_FALSE(reactor.is_animation_ended());
    const int steps = run_transition(reactor);
    // At 8 ms a step the 300 ms last 37.5 steps, so about 38 are expected; the range leaves room
    // for how the last frame ends.
    EXPECT_GE(steps, 36) << "three frames of 100 ms";
    EXPECT_LE(steps, 40);
    // 200 steps are more than five times the length of the transition, so a looping animation
    // would show up.
    for (int i = 0; i < 200; ++i) {
        reactor.update(physics);
        EXPECT_TRUE(reactor.is_animation_ended()) << "not again";
    }
    EXPECT_TRUE(reactor.is_active());
}

TEST_F(Reactors, ANotHittableReactorOnlyPlaysTheSound) {
    Reactor reactor(1, PLANT, 0, P(100, 300));
    EXPECT_FALSE(reactor.is_hittable());
    reactor.set_state(1);
    // Without a transition the state number still moves on, and the animation counts as ended
    // without an update.
    EXPECT_EQ(reactor.get_transition(), nullptr);
    EXPECT_TRUE(reactor.is_animation_ended());
    EXPECT_EQ(reactor.get_state(), 1);
}

TEST_F(Reactors, DestroyBreaksThenHidesAndKeepsTheOid) {
    MapReactors reactors;
    reactors.send_spawn({5, BOX, 0, P(100, 250)});
    // The record is only queued until this update, so the reactor cannot be looked up earlier.
    reactors.update(physics);
    auto* reactor = static_cast<Reactor*>(reactors.get_reactors().get(5));
    ASSERT_NE(reactor, nullptr);
    reactors.remove(5, 0, P(0, 0));
    EXPECT_TRUE(playing(reactor->get_break_sound()));
    EXPECT_TRUE(reactor->is_dead());
    // State 1 makes state 0's "hit" the animation that plays as the break.
    EXPECT_EQ(reactor->get_state(), 1);
    EXPECT_NE(reactor->get_transition(), nullptr);
    reactors.update(physics);
    EXPECT_TRUE(reactor->is_active()) << "while the break runs";
    // 50 steps are 400 ms, enough for the 300 ms break to finish and the reactor to be hidden.
    for (int i = 0; i < 50; ++i) reactors.update(physics);
    EXPECT_FALSE(reactor->is_active());
    // Hiding keeps the object in the container, which is why the pointer taken earlier may still
    // be used.
    EXPECT_EQ(reactors.get_reactors().get(5), reactor);
    EXPECT_FALSE(reactor->inrange(Rectangle<int16_t>(0, 200, 0, 400))) << "hidden: never in range";
    // A new record with its oid builds nothing new: the broken reactor shows
    // again where it was, in the state it had, no longer dead, and stays
    // shown and in reach through its next steps.
    reactors.send_spawn({5, BOX, 0, P(900, 0)});
    // The first step shows the reactor again; the others would hide it once more if it were still
    // marked dead or its old break still counted.
    for (int i = 0; i < 3; ++i) reactors.update(physics);
    EXPECT_EQ(reactors.get_reactors().get(5), reactor);
    EXPECT_TRUE(reactor->is_active());
    EXPECT_FALSE(reactor->is_dead());
    EXPECT_EQ(reactor->get_state(), 1);
    EXPECT_EQ(reactor->get_position().x(), 100);
    EXPECT_TRUE(reactor->inrange(Rectangle<int16_t>(0, 200, 0, 400)));
}

TEST_F(Reactors, AJumpOverStatesFindsNoTransition) {
    Reactor reactor(1, BOX, 0, P(100, 300));
    reactor.set_state(3);
    EXPECT_EQ(reactor.get_transition(), nullptr) << "stored under 0, looked for under 2";
    // For a hittable reactor the ended flag is cleared by the state change and set by an update,
    // so even a missing transition takes one step to end.
    EXPECT_FALSE(reactor.is_animation_ended());
    reactor.update(physics);
    EXPECT_TRUE(reactor.is_animation_ended());
}

TEST_F(Reactors, TheHitBoxSpansFrom30LeftTo10ShortOfTheWidth) {
    Reactor reactor(1, BOX, 0, P(100, 300));
    struct Case {
        int16_t left;
        int16_t right;
        int16_t top;
        int16_t bottom;
        bool reaches;
    };
    // With the 40 x 30 frame at (100, 300) the box covers x 70 to 130 and y 270 to 300. Touching
    // an edge counts, so 70, 130, 270 and 300 hit while 69, 131, 269 and 301 miss. The 0 to 500
    // case encloses the whole box without touching an edge.
    for (const Case c : {Case{50, 70, 280, 290, true}, Case{0, 69, 280, 290, false}, Case{130, 200, 280, 290, true},
                         Case{131, 200, 280, 290, false}, Case{0, 500, 0, 500, true}, Case{80, 90, 300, 320, true},
                         Case{80, 90, 301, 320, false}, Case{80, 90, 200, 270, true}, Case{80, 90, 200, 269, false}}) {
        EXPECT_EQ(reactor.inrange(Rectangle<int16_t>(c.left, c.right, c.top, c.bottom)), c.reaches)
            << c.left << ".." << c.right << " x " << c.top << ".." << c.bottom;
    }
}

TEST_F(Reactors, TriggerAndRemoveOfAnAbsentOidDoNothing) {
    MapReactors reactors;
    reactors.trigger(9, 1);
    reactors.remove(9, 1, P(0, 0));
    reactors.update(physics);
    EXPECT_EQ(reactors.get_reactors().size(), 0u);
    // There is no reactor to ask for its sound, so a Sound made from the same node stands in for
    // it.
    EXPECT_FALSE(playing(Sound(nx_sound["Reactor.img"]["2000000"]["hit"])));
}

}  // namespace
}  // namespace pq
