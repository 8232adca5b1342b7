#include "audio/audio_engine.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "../support/audio_wav.h"
#include "audio_test_util.h"

namespace pq {
namespace {

using test::make_wav;
using test::WavSpec;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::use_dummy_audio_driver();
        std::string error;
        ASSERT_TRUE(engine().open(error)) << error;
    }
    void TearDown() override {
        engine().close();
        for (Mix_Chunk* c : clips_) AudioEngine::free_clip(c);
    }

    static AudioEngine& engine() { return audio_engine(); }

    Mix_Chunk* decode(const WavSpec& spec) {
        const auto bytes = make_wav(spec);
        std::string error;
        Mix_Chunk* clip = engine().decode(bytes.data(), bytes.size(), error);
        EXPECT_NE(clip, nullptr) << error;
        if (clip != nullptr) clips_.push_back(clip);
        return clip;
    }

    // Long enough to outlast any test: voices holding it keep playing.
    Mix_Chunk* long_clip() { return decode({.rate = 8000, .channels = 1, .frames = 8000 * 30}); }
    Mix_Chunk* short_clip() { return decode({.rate = 8000, .channels = 1, .frames = 80}); }

    std::vector<Mix_Chunk*> clips_;
};

TEST_F(AudioEngineTest, OpensStereoFloatDeviceWithThirtyTwoIdleVoices) {
    EXPECT_TRUE(engine().is_open());
    EXPECT_GT(engine().sample_rate(), 0);
    EXPECT_EQ(engine().channels(), 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), 32);
    for (std::size_t i = 0; i < AudioEngine::VOICE_COUNT; ++i) EXPECT_FALSE(engine().voice(i).in_use);
}

TEST_F(AudioEngineTest, DecodesWavToTheDeviceRate) {
    // Mono and stereo, at rates below and at the device's: the clip lasts as
    // long as the stream, in device frames.
    struct Case {
        int32_t rate;
        int16_t channels;
        uint32_t frames;
    };
    for (const Case& c : {Case{22050, 1, 22050}, Case{44100, 2, 4410}, Case{8000, 1, 800}}) {
        Mix_Chunk* clip = decode({.rate = c.rate, .channels = c.channels, .frames = c.frames});
        ASSERT_NE(clip, nullptr);
        const double seconds = static_cast<double>(c.frames) / c.rate;
        const double expected = seconds * engine().sample_rate();
        EXPECT_NEAR(static_cast<double>(engine().frames_of(clip)), expected, expected * 0.02 + 64)
            << c.rate << " Hz, " << c.channels << " channels";
    }
}

TEST_F(AudioEngineTest, BytesThatDoNotDecodeGiveNoClip) {
    auto truncated = make_wav({});
    truncated.resize(30);
    std::vector<uint8_t> garbage(500, 0xAB);
    for (const auto* bytes : {&truncated, &garbage}) {
        std::string error;
        EXPECT_EQ(engine().decode(bytes->data(), bytes->size(), error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(engine().decode(nullptr, 0, error), nullptr);
}

TEST_F(AudioEngineTest, VoicesAreTakenInPoolOrderAndKeepVolumeAndPan) {
    Mix_Chunk* clip = long_clip();
    EXPECT_EQ(engine().play(clip, 1.0f, 0.0f), 0);
    EXPECT_EQ(engine().play(clip, 0.25f, -0.5f), 1);
    EXPECT_EQ(engine().play(clip, 0.5f, 3.0f), 2);

    const auto second = engine().voice(1);
    EXPECT_TRUE(second.in_use);
    EXPECT_TRUE(second.playing);
    EXPECT_EQ(second.clip, clip);
    EXPECT_FLOAT_EQ(second.volume, 0.25f);
    EXPECT_FLOAT_EQ(second.pan, -0.5f);
    EXPECT_FLOAT_EQ(engine().voice(2).pan, 1.0f);  // clamped
    EXPECT_FALSE(engine().voice(3).in_use);
}

TEST_F(AudioEngineTest, ThirtyThirdSoundCutsOffVoiceZero) {
    Mix_Chunk* first = long_clip();
    Mix_Chunk* last = long_clip();
    for (int i = 0; i < 32; ++i) ASSERT_EQ(engine().play(first, 1.0f, 0.0f), i);

    EXPECT_EQ(engine().play(last, 0.75f, 0.0f), 0);
    const auto zero = engine().voice(0);
    EXPECT_EQ(zero.clip, last);
    EXPECT_TRUE(zero.playing);
    EXPECT_FLOAT_EQ(zero.volume, 0.75f);
    for (std::size_t i = 1; i < 32; ++i) {
        EXPECT_EQ(engine().voice(i).clip, first);
        EXPECT_TRUE(engine().voice(i).playing);
    }
}

TEST_F(AudioEngineTest, FinishedVoiceIsReusedBeforeLaterFreeOnes) {
    Mix_Chunk* brief = short_clip();
    Mix_Chunk* lasting = long_clip();
    ASSERT_EQ(engine().play(brief, 1.0f, 0.0f), 0);
    ASSERT_EQ(engine().play(lasting, 1.0f, 0.0f), 1);
    ASSERT_TRUE(test::wait_until([] { return !audio_engine().voice(0).playing; }));

    EXPECT_EQ(engine().play(lasting, 1.0f, 0.0f), 0);
    EXPECT_EQ(engine().play(lasting, 1.0f, 0.0f), 2);
}

TEST_F(AudioEngineTest, ReleaseAndCloseStopEveryVoice) {
    Mix_Chunk* clip = long_clip();
    engine().play(clip, 1.0f, 0.0f);
    engine().play(clip, 1.0f, 0.0f);
    engine().release_voices();
    EXPECT_FALSE(engine().voice(0).in_use);
    EXPECT_EQ(Mix_Playing(-1), 0);

    engine().play(clip, 1.0f, 0.0f);
    engine().close();
    EXPECT_FALSE(engine().voice(0).in_use);
    EXPECT_EQ(engine().play(clip, 1.0f, 0.0f), -1);
    std::string error;
    const auto bytes = make_wav({});
    EXPECT_EQ(engine().decode(bytes.data(), bytes.size(), error), nullptr);
}

TEST_F(AudioEngineTest, MusicLoopsOrEndsAndStops) {
    const auto brief = make_wav({.rate = 8000, .channels = 1, .frames = 400});  // 50 ms
    std::string error;

    ASSERT_TRUE(engine().start_music(brief.data(), brief.size(), false, error)) << error;
    EXPECT_TRUE(test::wait_until([] { return !audio_engine().music_audible(); }));

    ASSERT_TRUE(engine().start_music(brief.data(), brief.size(), true, error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // several rounds
    EXPECT_TRUE(engine().music_audible());

    engine().stop_music();
    EXPECT_FALSE(engine().music_loaded());
    EXPECT_FALSE(engine().music_audible());
}

TEST_F(AudioEngineTest, MusicThatDoesNotDecodeIsRefused) {
    const std::vector<uint8_t> garbage(4000, 0x11);
    std::string error;
    EXPECT_FALSE(engine().start_music(garbage.data(), garbage.size(), true, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine().music_loaded());
}

TEST_F(AudioEngineTest, MusicVolumeIsBoundedToTheMixerRange) {
    struct Case {
        float set;
        float kept;
        int mixer;
    };
    for (const Case& c : {Case{0.5f, 0.5f, 64}, Case{0.0f, 0.0f, 0}, Case{1.5f, 1.0f, 128}}) {
        engine().set_music_volume(c.set);
        EXPECT_FLOAT_EQ(engine().music_volume(), c.kept);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
    }
}

TEST(AudioEngineDeviceTest, UnknownDriverFailsToOpen) {
    test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioEngine engine;
    std::string error;
    EXPECT_FALSE(engine.open(error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine.is_open());
}

}  // namespace
}  // namespace pq
