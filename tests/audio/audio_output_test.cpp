// What really reaches the device: SDL's disk driver writes the mixed output
// (interleaved stereo floats) to a file that the tests read back.
#include "audio/audio_engine.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../support/audio_wav.h"
#include "audio_test_util.h"

namespace pq {
namespace {

namespace fs = std::filesystem;

struct Output {
    float left_peak = 0.0f;
    float right_peak = 0.0f;
    std::size_t frames = 0;
};

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("pq_audio_out_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Opens the disk device, lets `play` start sounds on it, waits until they
    // have played out, and returns the peaks of what was written.
    Output record(const std::function<void(AudioEngine&, Mix_Chunk*)>& play) {
        const fs::path file = dir_ / "out.raw";
        test::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        test::ScopedEnv target("SDL_DISKAUDIOFILE", file.string());

        AudioEngine& engine = audio_engine();
        std::string error;
        EXPECT_TRUE(engine.open(error)) << error;
        // A loud 0.1 s tone.
        const auto wav = test::make_wav({.rate = 22050, .channels = 1, .frames = 2205,
                                         .frequency = 440.0, .amplitude = 0.8});
        Mix_Chunk* clip = engine.decode(wav.data(), wav.size(), error);
        EXPECT_NE(clip, nullptr) << error;
        play(engine, clip);
        EXPECT_TRUE(test::wait_until([&] { return Mix_Playing(-1) == 0 && !engine.music_audible(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine.close();
        engine.set_effects_volume(1.0f);
        engine.set_music_volume(1.0f);
        AudioEngine::free_clip(clip);

        Output out;
        std::ifstream in(file, std::ios::binary);
        float frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            out.left_peak = std::max(out.left_peak, std::fabs(frame[0]));
            out.right_peak = std::max(out.right_peak, std::fabs(frame[1]));
            ++out.frames;
        }
        return out;
    }

    fs::path dir_;
};

TEST_F(AudioOutputTest, PlayedSoundReachesTheDevice) {
    const Output out = record([](AudioEngine& e, Mix_Chunk* clip) { e.play(clip, 1.0f, 0.0f); });
    EXPECT_GT(out.frames, 4000u);
    EXPECT_GT(out.left_peak, 0.6f);
    EXPECT_GT(out.right_peak, 0.6f);
}

TEST_F(AudioOutputTest, VoiceVolumeAndEffectsVolumeScaleTheOutput) {
    const Output half = record([](AudioEngine& e, Mix_Chunk* clip) {
        e.set_effects_volume(0.5f);
        e.play(clip, 0.5f, 0.0f);
    });
    EXPECT_NEAR(half.left_peak, 0.2f, 0.03f);

    const Output muted = record([](AudioEngine& e, Mix_Chunk* clip) {
        e.set_effects_volume(0.0f);
        e.play(clip, 1.0f, 0.0f);
    });
    EXPECT_EQ(muted.left_peak, 0.0f);
    EXPECT_EQ(muted.right_peak, 0.0f);
}

TEST_F(AudioOutputTest, PanTurnsDownTheFarSide) {
    const Output right = record([](AudioEngine& e, Mix_Chunk* clip) { e.play(clip, 1.0f, 1.0f); });
    EXPECT_EQ(right.left_peak, 0.0f);
    EXPECT_GT(right.right_peak, 0.6f);

    const Output leftish = record([](AudioEngine& e, Mix_Chunk* clip) { e.play(clip, 1.0f, -0.5f); });
    EXPECT_GT(leftish.left_peak, 0.6f);
    EXPECT_NEAR(leftish.right_peak, 0.4f, 0.05f);
}

TEST_F(AudioOutputTest, MusicPlaysAtTheMusicVolume) {
    const auto track = test::make_wav({.rate = 22050, .channels = 2, .frames = 2205,
                                       .frequency = 440.0, .amplitude = 0.8});
    const Output out = record([&](AudioEngine& e, Mix_Chunk*) {
        e.set_music_volume(0.5f);
        std::string error;
        EXPECT_TRUE(e.start_music(track.data(), track.size(), false, error)) << error;
    });
    EXPECT_NEAR(out.left_peak, 0.4f, 0.05f);
    EXPECT_NEAR(out.right_peak, 0.4f, 0.05f);
}

}  // namespace
}  // namespace pq
