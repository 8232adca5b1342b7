/*
 * Follows sound effects from start-up to close: clips are decoded into a table keyed by audio id,
 * a Sound object carries such an id, and playing it occupies a voice in the audio engine. An id of
 * 0 stands for silence throughout, so missing or broken audio never needs a separate error path.
 * The tests look at the engine's voices and volumes rather than at audible output. Tests that
 * don't call start_audio examine start-up itself, its failure, or the state before it.
 */
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <set>

#include "audio_fixture.h"
#include "audio_test_util.h"

namespace pq {
namespace {

using test::SoundArchiveTest;

using SoundTest = SoundArchiveTest;

TEST_F(SoundTest, StartUpLoadsTheNamedAndItemSoundsAndSkipsBadOnes) {
    // The reports are written while init runs, so the capture has to surround it.
    testing::internal::CaptureStderr();
    const InitError result = Sound::init();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.code, 0);
    EXPECT_STREQ(result.detail, "");
    EXPECT_TRUE(Sound::is_up());

    // Absent, header only, or bytes that do not decode: no sound.
    const std::set<Sound::Name> silent = {Sound::Tab, Sound::ScrollUp, Sound::DlgNotice};
    std::set<uint64_t> ids;
    for (int n = 0; n < Sound::LENGTH; ++n) {
        const auto name = static_cast<Sound::Name>(n);
        const Sound sound(name);
        if (silent.contains(name)) {
            EXPECT_EQ(sound.id(), 0u) << n;
        } else {
            EXPECT_NE(sound.id(), 0u) << n;
            EXPECT_NE(Sound::find_clip(sound.id()), nullptr) << n;
            // Collecting the ids in a set makes the size check below fail if two names share a
            // clip.
            ids.insert(sound.id());
        }
    }
    EXPECT_EQ(ids.size(), Sound::LENGTH - silent.size());
    EXPECT_EQ(Sound(Sound::questCount).id(), nx_sound["Game.img"]["questCount"].to_audio().id());
    // 23 named sounds and 3 item sounds.
    EXPECT_EQ(Sound::clip_count(), 26u);

    // A value that does not decode is reported, once, with where it lies.
    EXPECT_NE(log.find("[Audio] Skipped sound \"UI.img/DlgNotice\""), std::string::npos) << log;
    EXPECT_NE(log.find("[Audio] Skipped sound \"Item.img/02050000/Use\""), std::string::npos) << log;
    // Being silent and being reported are different things: ScrollUp has id 0 above, yet the log
    // does not mention it.
    EXPECT_EQ(log.find("ScrollUp"), std::string::npos) << log;
}

TEST_F(SoundTest, DecodedClipHoldsTheWholeStream) {
    start_audio();
    const Sound::Clip* clip = Sound::find_clip(Sound(Sound::Jump).id());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 2u);
    // 1 s of audio at the device's rate.
    EXPECT_NEAR(static_cast<double>(clip->frames), audio_engine().sample_rate(), 64.0);
}

TEST_F(SoundTest, SoundsMadeBeforeStartUpStaySilent) {
    // The id is settled when the object is made. These three therefore keep 0 after start-up,
    // while a Sound made from the same name afterwards gets a real id.
    const Sound early(Sound::Jump);
    const Sound early_item(2030006);
    const Sound early_node(nx_sound["Game.img"]["Jump"]);
    EXPECT_EQ(early.id(), 0u);
    EXPECT_EQ(early_item.id(), 0u);
    EXPECT_EQ(early_node.id(), 0u);
    EXPECT_EQ(Sound::clip_count(), 0u);

    start_audio();
    early.play();
    EXPECT_EQ(voices_in_use(), 0);
    EXPECT_NE(Sound(Sound::Jump).id(), 0u);
}

TEST_F(SoundTest, NodeSoundsDecodeOnceAndEmptyOnesAreZero) {
    start_audio();
    // Start-up has already decoded clips, so the test counts from here instead of from 0.
    const std::size_t before = Sound::clip_count();

    const NxNode portal = nx_sound["Game.img"]["Portal"];
    // The name and the node lead to the same audio id, so the node finds the clip that start-up
    // decoded and adds none.
    EXPECT_EQ(Sound(portal).id(), Sound(Sound::Portal).id());
    EXPECT_EQ(Sound::clip_count(), before);

    // A sound that no name refers to is decoded on its first request only.
    const NxNode title = nx_sound["BgmUI.img"]["Title"];
    const uint64_t id = Sound::load(title);
    EXPECT_EQ(id, title.to_audio().id());
    // The second request returns the same id, and the count below has grown by one, not two.
    EXPECT_EQ(Sound(title).id(), id);
    EXPECT_EQ(Sound::clip_count(), before + 1);

    for (const NxNode& node : {nx_sound["Item.img"]["02040000"], nx_sound["Nothing.img"]["here"],
                               nx_sound["BgmUI.img"]["Empty"], nx_sound["BgmUI.img"]["Blank"],
                               nx_sound["BgmUI.img"]["Broken"]}) {
        EXPECT_EQ(Sound(node).id(), 0u) << node.name();
    }
    // The nodes without usable audio must not leave entries behind in the clip table.
    EXPECT_EQ(Sound::clip_count(), before + 1);
}

TEST_F(SoundTest, PlayStartsTheClipAtFullVolume) {
    start_audio();
    const Sound jump(Sound::Jump);
    jump.play();
    // On a freshly opened device the first sound takes voice 0.
    const auto voice = audio_engine().voice(0);
    EXPECT_TRUE(voice.in_use);
    EXPECT_EQ(voice.clip, samples_of(jump.id()));
    EXPECT_FLOAT_EQ(voice.volume, 1.0f);
    EXPECT_FLOAT_EQ(voice.pan, 0.0f);

    // Three ways to have nothing to play: a default Sound, a name whose audio is absent or bad,
    // and an id unknown to the clip table. None may occupy a voice.
    Sound().play();
    Sound(Sound::Tab).play();
    Sound::play_clip(12345, 1.0f, 0.0f);  // not a decoded clip
    EXPECT_EQ(voices_in_use(), 1);
}

TEST_F(SoundTest, PlayAtIsHeardFromTheListener) {
    start_audio();
    const Sound damage(Sound::Damage);
    Sound::set_listener({100, 0});
    EXPECT_EQ(Sound::listener(), (Point<int16_t>{100, 0}));

    // The limit itself is already out of earshot, and a sound that can't be heard must not use up
    // a voice.
    damage.play_at({1300, 0});   // 1200 away
    damage.play_at({100, -1200});
    EXPECT_EQ(voices_in_use(), 0);

    // 800 to the right of the listener: (1200 - 800) / 800 gives volume 0.5, and 800 / 800 gives
    // pan 1.
    damage.play_at({900, 0});
    auto voice = audio_engine().voice(0);
    ASSERT_TRUE(voice.in_use);
    EXPECT_EQ(voice.clip, samples_of(damage.id()));
    EXPECT_FLOAT_EQ(voice.volume, 0.5f);
    EXPECT_FLOAT_EQ(voice.pan, 1.0f);

    // The listener follows the character: the far place is near now.
    Sound::set_listener({1000, 0});
    damage.play_at({1300, 0});
    // The first sound still holds voice 0, so this one lands in voice 1. It is 300 away: full
    // volume, and pan 300 / 800 = 0.375.
    voice = audio_engine().voice(1);
    ASSERT_TRUE(voice.in_use);
    EXPECT_FLOAT_EQ(voice.volume, 1.0f);
    EXPECT_FLOAT_EQ(voice.pan, 0.375f);

    // Placed right at the listener, so only the id of 0 can keep it silent, not the distance.
    Sound().play_at({1000, 0});
    EXPECT_EQ(voices_in_use(), 2);
}

TEST_F(SoundTest, ThirtyThirdSoundCutsOffTheFirstVoice) {
    start_audio();
    // Fills all 32 voices, which leaves no free one for the next sound.
    for (int i = 0; i < 32; ++i) Sound(Sound::Jump).play();
    EXPECT_EQ(voices_in_use(), 32);
    Sound(Sound::LevelUp).play();
    // A different sound is used for the 33rd, so its samples show which voice was taken over.
    // Voice 31 must still hold the old one.
    EXPECT_EQ(audio_engine().voice(0).clip, samples_of(Sound(Sound::LevelUp).id()));
    EXPECT_EQ(audio_engine().voice(31).clip, samples_of(Sound(Sound::Jump).id()));
}

struct ItemCase {
    int32_t item_id;
    const char* plays;  // the Item.img child whose "Use" sound plays; "" for none
};

// The parameter says whether the archive contains the default item sound, the last step of the
// fallback.
class ItemSoundTest : public SoundArchiveTest, public testing::WithParamInterface<bool> {};

TEST_P(ItemSoundTest, ItemUseSoundsFallBackToTheirGroupThenTheDefault) {
    const bool with_default = GetParam();
    // The archive is replaced before start-up, because that is when item sounds are decoded.
    open_archive({.default_item_sound = with_default});
    start_audio();

    const char* fallback = with_default ? "02000000" : "";
    // The group is the id with its last four digits cleared: 2030001 and 2039999 both go to
    // 2030000, written with eight digits as "02030000". Zero, negative and unknown ids go straight
    // to the fallback, which is silence when the archive has no default.
    const ItemCase cases[] = {
        {2030006, "02030006"},  // its own
        {2030001, "02030000"},  // its group's
        {2039999, "02030000"},
        {2040000, fallback},    // the group has no "Use"
        {2050000, fallback},    // the group's "Use" does not decode
        {5000000, fallback},    // nothing for the item or the group
        {0, fallback},
        {-1, fallback},
    };
    for (const ItemCase& c : cases) {
        // An empty name means that silence is expected, so it is turned into id 0 without a lookup
        // in the archive.
        const uint64_t expected =
            *c.plays == 0 ? 0 : nx_sound["Item.img"][std::string(c.plays)]["Use"].to_audio().id();
        EXPECT_EQ(Sound(c.item_id).id(), expected) << c.item_id;
        if (expected != 0) {
            EXPECT_NE(Sound::find_clip(expected), nullptr) << c.item_id;
        }
    }
}

// Runs the table twice, with false and with true, and gives the runs readable names.
INSTANTIATE_TEST_SUITE_P(DefaultSound, ItemSoundTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithDefault" : "WithoutDefault"; });

TEST_F(SoundTest, VolumesFollowTheSettings) {
    struct Case {
        const char* sfx;
        const char* bgm;
        float effects;
        float music;
    };
    const Case cases[] = {
        {"50", "50", 0.5f, 0.5f},
        {"0", "30", 0.0f, 0.3f},
        {"100", "100", 1.0f, 1.0f},
        {"150", "150", 1.0f, 1.0f},  // percentages stop at full volume
        {"loud", "", 0.0f, 0.0f},    // no number reads as 0
    };
    for (const Case& c : cases) {
        // The settings are written before start-up, which carries them to the engine. Closing at
        // the end of the pass lets the next row start afresh.
        Configuration::get<SFXVolume>().set_string(c.sfx);
        Configuration::get<BGMVolume>().set_string(c.bgm);
        start_audio();
        EXPECT_FLOAT_EQ(audio_engine().effects_volume(), c.effects) << c.sfx;
        EXPECT_FLOAT_EQ(audio_engine().music_volume(), c.music) << c.bgm;
        Sound::close();
    }
}

TEST_F(SoundTest, VolumeSettersReachSoundsAlreadyPlaying) {
    // Starting at 0 shows that a muted sound still takes a voice, which the setter can then make
    // heard.
    Configuration::get<SFXVolume>().set_string("0");
    start_audio();
    Sound(Sound::Jump).play();
    EXPECT_FLOAT_EQ(audio_engine().effects_volume(), 0.0f);

    Sound::set_sfx_volume(100);
    Music::set_bgm_volume(25);
    EXPECT_FLOAT_EQ(audio_engine().effects_volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio_engine().music_volume(), 0.25f);
    // The change of volume must reach the running voice without stopping it.
    EXPECT_TRUE(audio_engine().voice(0).playing);
}

TEST_F(SoundTest, AfterCloseNothingPlaysOrLoads) {
    start_audio();
    const Sound jump(Sound::Jump);
    jump.play();
    Music("BgmUI.img/Title").play();
    // A value other than the 10 set after closing, so that the check for 0.8 at the end proves the
    // later calls had no effect.
    Sound::set_sfx_volume(80);
    Music::set_bgm_volume(80);

    Sound::close();
    EXPECT_FALSE(Sound::is_up());
    EXPECT_FALSE(audio_engine().is_open());
    EXPECT_EQ(Sound::clip_count(), 0u);
    EXPECT_FALSE(Music::playing());
    EXPECT_EQ(Music::current_path(), "");

    // The tables keep their entries, but nothing plays any more.
    EXPECT_EQ(Sound(Sound::Jump).id(), jump.id());
    jump.play();
    jump.play_at({0, 0});
    Music("BgmUI.img/Login").play();
    EXPECT_EQ(voices_in_use(), 0);
    EXPECT_FALSE(Music::playing());
    EXPECT_EQ(Sound::load(nx_sound["BgmUI.img"]["Login"]), 0u);

    Sound::set_sfx_volume(10);
    Music::set_bgm_volume(10);
    EXPECT_FLOAT_EQ(audio_engine().effects_volume(), 0.8f);
    EXPECT_FLOAT_EQ(audio_engine().music_volume(), 0.8f);
    EXPECT_EQ(Music::init().code, init_code::AUDIO);

    Sound::close();  // a second close does nothing
}

TEST_F(SoundTest, StartingAgainBeginsFromAClosedDevice) {
    start_audio();
    Sound(Sound::Jump).play();
    start_audio();
    EXPECT_TRUE(Sound::is_up());
    EXPECT_EQ(voices_in_use(), 0);
    // The same count as after one start: the clips of the first start are replaced, not added to.
    EXPECT_EQ(Sound::clip_count(), 26u);
    Sound(Sound::Jump).play();
    EXPECT_EQ(voices_in_use(), 1);
}

TEST_F(SoundTest, AnUnopenableDeviceFailsWithCodeFifteen) {
    // SDL takes its audio driver from this variable, so it has to be set before init opens the
    // device.
    test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    const InitError result = Sound::init();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.code, init_code::AUDIO);
    EXPECT_STREQ(result.detail, "");
    EXPECT_FALSE(Sound::is_up());
    // Music depends on the device that Sound opens, so it fails with the same code.
    EXPECT_EQ(Music::init().code, init_code::AUDIO);

    // With no device the tables stay unfilled, so sounds made after the failure are silent ones.
    EXPECT_EQ(Sound(Sound::Jump).id(), 0u);
    EXPECT_EQ(Sound::load(nx_sound["Game.img"]["Jump"]), 0u);
    Music("BgmUI.img/Title").play();
    EXPECT_FALSE(Music::playing());
}

}  // namespace
}  // namespace pq
