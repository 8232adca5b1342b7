/*
 * Drives the one music track through short-lived Music objects and checks the result in two
 * places: what Music's static calls report and what the audio engine holds. The two views can
 * differ, since a track that has run out still counts as playing for Music while the engine no
 * longer finds it audible. Track numbers from the engine tell a restart from a track left alone.
 * The last test needs no playback and checks the path lookup against the sound archive directly.
 */
#include "audio/music.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "audio_test_util.h"

namespace pq {
namespace {

class MusicTest : public test::SoundArchiveTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the device starts on top of a fixture that is
        // ready.
        SoundArchiveTest::SetUp();
        start_audio();
    }
};

TEST_F(MusicTest, PlaySwitchesBetweenTracks) {
    EXPECT_FALSE(Music::playing());
    EXPECT_EQ(Music::current_path(), "");

    Music("BgmUI.img/Title").play();
    EXPECT_TRUE(Music::playing());
    EXPECT_TRUE(Music::looping());
    EXPECT_EQ(Music::current_path(), "BgmUI.img/Title");
    EXPECT_TRUE(audio_engine().music_audible());
    const uint64_t title = audio_engine().music_track();

    Music("BgmUI.img/Login").play_once();
    EXPECT_EQ(Music::current_path(), "BgmUI.img/Login");
    EXPECT_FALSE(Music::looping());
    EXPECT_TRUE(audio_engine().music_audible());
    // Checked apart from the next line, because 0 would also differ from title and could pass for
    // a new track.
    EXPECT_NE(audio_engine().music_track(), 0u);
    EXPECT_NE(audio_engine().music_track(), title);
}

TEST_F(MusicTest, TheSamePathLeavesTheTrackAsItIs) {
    Music("BgmUI.img/Title").play();
    const uint64_t track = audio_engine().music_track();

    Music("BgmUI.img/Title").play();
    Music("BgmUI.img/Title").play_once();  // does not turn looping off
    // An unchanged number shows that neither call restarted the track, which current_path alone
    // could not tell.
    EXPECT_EQ(audio_engine().music_track(), track);
    EXPECT_TRUE(Music::looping());

    // Another spelling finds the same entry, but being another text it
    // starts the track anew.
    Music("bgmui.img/title").play();
    EXPECT_NE(audio_engine().music_track(), track);
    EXPECT_EQ(Music::current_path(), "bgmui.img/title");
    EXPECT_TRUE(audio_engine().music_audible());
}

TEST_F(MusicTest, APathWithoutAudioLeavesTheTrackPlaying) {
    Music("BgmUI.img/Title").play();
    const uint64_t track = audio_engine().music_track();
    // These fail in different ways: in resolve_nocase the empty path even finds a node, the
    // archive root. The loop never restarts the title, so a path that disturbed it would fail the
    // later rounds too.
    for (const char* path : {"BgmUI.img/Missing", "BgmUI.img/Empty", "BgmUI.img/Blank", "BgmUI.img", ""}) {
        Music(path).play();
        EXPECT_EQ(Music::current_path(), "BgmUI.img/Title") << path;
        EXPECT_EQ(audio_engine().music_track(), track) << path;
    }
    EXPECT_TRUE(audio_engine().music_audible());
}

TEST_F(MusicTest, AnEmptyPathWithNothingPlayingDoesNothing) {
    Music("").play();
    EXPECT_FALSE(Music::playing());
    EXPECT_FALSE(audio_engine().music_loaded());
}

TEST_F(MusicTest, ATrackThatDoesNotDecodeLeavesSilenceAndIsTriedAgain) {
    Music("BgmUI.img/Title").play();
    testing::internal::CaptureStderr();
    Music("BgmUI.img/Broken").play();
    // The failed first attempt left no current path, so this is not taken as the same track again
    // and has to make a second attempt.
    Music("BgmUI.img/Broken").play();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(Music::playing());
    EXPECT_EQ(Music::current_path(), "");
    EXPECT_FALSE(audio_engine().music_loaded());
    const std::string line = "[Audio] Skipped music \"BgmUI.img/Broken\"";
    const auto first = log.find(line);
    // This must stop the test on failure: npos + 1 wraps to 0, and the next search would start
    // from the beginning instead of behind the first report.
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(line, first + 1), std::string::npos) << log;

    Music("BgmUI.img/Title").play();
    EXPECT_TRUE(audio_engine().music_audible());
}

TEST_F(MusicTest, PlayedOnceTheTrackEndsLoopedItGoesOn) {
    Music("Bgm00.img/Short").play_once();  // 50 ms
    // The track ends on the audio thread, so the test polls for silence instead of sleeping for
    // the nominal length.
    EXPECT_TRUE(test::wait_until([] { return !audio_engine().music_audible(); }));
    EXPECT_TRUE(Music::playing());  // started and not stopped

    // Without the stop this path would still be the current one, and playing the current path
    // leaves the track as it is.
    Music::stop();
    Music("Bgm00.img/Short").play();
    // Six times the length of the 50 ms track, so it can only be audible afterwards if it looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(audio_engine().music_audible());
}

TEST_F(MusicTest, StopEndsTheTrackAndForgetsItsPath) {
    Music("BgmUI.img/Title").play();
    Music::stop();
    EXPECT_FALSE(Music::playing());
    EXPECT_EQ(Music::current_path(), "");
    EXPECT_FALSE(audio_engine().music_loaded());
    // A stop with nothing playing has to be harmless.
    Music::stop();

    Music("BgmUI.img/Title").play();
    EXPECT_TRUE(audio_engine().music_audible());
}

TEST_F(MusicTest, ResolveFallsBackToCaseInsensitiveSegments) {
    struct Case {
        const char* path;
        NxNode expected;
    };
    const NxNode bgm = nx_sound["BgmUI.img"];
    // An exact match goes before a case-insensitive one: "Bgm01.img/title" finds "title" although
    // "TITLE" lies earlier. "Title" matches neither exactly and takes the earlier one. A segment
    // below a leaf, as in "Title/more", gives an empty node.
    const Case cases[] = {
        {"BgmUI.img/Title", bgm["Title"]},
        {"bgmui.img/TITLE", bgm["Title"]},
        {"/BgmUI.img//Title/", bgm["Title"]},  // empty segments are skipped
        {"Bgm01.img/title", nx_sound["Bgm01.img"]["title"]},
        {"Bgm01.img/Title", nx_sound["Bgm01.img"]["TITLE"]},  // first in archive order
        {"BgmUI.img/Titl", NxNode()},
        {"BgmUI.img/Title/more", NxNode()},
        {"Nothing.img/Title", NxNode()},
        {"", nx_sound},
    };
    for (const Case& c : cases) {
        const NxNode found = resolve_nocase(nx_sound, c.path);
        EXPECT_EQ(found.exists(), c.expected.exists()) << c.path;
        if (c.expected.exists()) {
            EXPECT_EQ(found, c.expected) << c.path;
        }
    }
    EXPECT_FALSE(resolve_nocase(NxNode(), "BgmUI.img/Title").exists());
}

}  // namespace
}  // namespace pq
