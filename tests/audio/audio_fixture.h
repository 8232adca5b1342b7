#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../support/audio_archive.h"
#include "../support/audio_wav.h"
#include "../support/nx_temp_dir.h"
#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/audio_engine.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"

namespace pq::test {

// A fresh working folder with a generated Sound.nx opened as nx_sound, the
// dummy audio device and the default volumes. The audio starts as in a fresh
// process (the sound tables that Sound::close keeps are emptied); it is
// closed and the archive root cleared afterwards.
class SoundArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sound::reset();
        use_dummy_audio_driver();
        Configuration::get<SFXVolume>().set_string("50");
        Configuration::get<BGMVolume>().set_string("50");
        open_archive({});
    }

    void TearDown() override {
        Sound::reset();
        nx_sound = NxNode();
        file_.reset();
    }

    void open_archive(const SoundArchiveOptions& options) {
        if (file_) {
            nx_sound = NxNode();
            file_.reset();
        }
        write_sound_archive("Sound.nx", options);
        file_ = std::make_unique<NxFile>("Sound.nx");
        nx_sound = file_->root();
    }

    static void start_audio() {
        const InitError sound = Sound::init();
        ASSERT_EQ(sound.code, 0);
        ASSERT_EQ(Music::init().code, 0);
    }

    static int voices_in_use() {
        int n = 0;
        for (std::size_t i = 0; i < AudioEngine::VOICE_COUNT; ++i) n += audio_engine().voice(i).in_use ? 1 : 0;
        return n;
    }

    // The samples a sound id plays from, to compare with a voice's clip.
    static const Mix_Chunk* samples_of(uint64_t id) {
        const Sound::Clip* clip = Sound::find_clip(id);
        return clip == nullptr ? nullptr : clip->samples;
    }

    NxTempDir dir_;
    std::unique_ptr<NxFile> file_;
};

}  // namespace pq::test
