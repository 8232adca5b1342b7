#pragma once

#include <cstdint>
#include <string>

#include "app/core/init_error.h"
#include "data/nx/nx_node.h"

namespace pq {

// A background music track by its path in Sound.nx, such as
// "BgmUI.img/Title". One track plays at a time, streamed from the archive
// below the music volume (BGMVolume); starting another path switches to it.
class Music {
public:
    explicit Music(std::string path) : path_(std::move(path)) {}

    // Switches to this track, looping.
    void play() const { start(true); }
    // Switches to this track, played once.
    void play_once() const { start(false); }
    // Switches to this track unless it is the one playing (then it goes on
    // unchanged). A path without audio leaves the current track playing; a
    // track that does not decode leaves silence.
    void start(bool loop) const;

    const std::string& path() const { return path_; }

    // Stops the current track.
    static void stop();
    // Music volume in percent (the mixer does not amplify above 100).
    static void set_bgm_volume(uint8_t percent);
    // Start-up step after Sound::init: applies BGMVolume; code 15 when the
    // audio is not up.
    static InitError init();

    // A track was started and not stopped.
    static bool playing();
    // Whether that track loops.
    static bool looping();
    // The path of the playing track; "" when none.
    static const std::string& current_path();

private:
    std::string path_;
};

// Path lookup for music: exact names first, then each segment matched
// without regard to ASCII case (the first such child in archive order).
NxNode resolve_nocase(NxNode root, const std::string& path);

}  // namespace pq
