/*
 * Plays one background track at a time, chosen by its archive path. start finds the node in
 * nx_sound, skips the header and hands the encoded bytes to the audio engine, which streams them
 * in place. What is playing is kept in one static state shared by all Music objects. Sound::init
 * has to come first, since nothing starts or changes volume while the audio is down.
 */
#include "audio/music.h"

#include <cctype>
#include <iostream>

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/audio_engine.h"
#include "audio/sound.h"
#include "data/nx/nx_audio.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr uint32_t AUDIO_HEADER_SIZE = 82;

struct MusicState {
    bool playing = false;
    bool looping = false;
    std::string current_path;
};

MusicState& state() {
    static MusicState s;
    return s;
}

bool same_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold;
        // hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Music::start(bool loop) const {
    if (!Sound::is_up()) return;
    MusicState& s = state();
    // current_path is empty after stop, so the same path can then start again.
    if (path_ == s.current_path) return;

    const NxAudio audio = resolve_nocase(nx_sound, path_).to_audio();
    const auto* data = audio.data();
    if (data == nullptr || audio.length() <= AUDIO_HEADER_SIZE) return;

    // Stopped only once the new bytes are known to exist; the cleared state also stays right when
    // the new track fails to decode.
    stop();
    std::string error;
    if (!audio_engine().start_music(data + AUDIO_HEADER_SIZE, audio.length() - AUDIO_HEADER_SIZE, loop,
                                    error)) {
        std::cerr << "[Audio] Skipped music \"" << path_ << "\": " << error << std::endl;
        return;
    }
    s.playing = true;
    s.looping = loop;
    s.current_path = path_;
}

void Music::stop() {
    MusicState& s = state();
    if (!s.playing) return;
    audio_engine().stop_music();
    s.playing = false;
    s.looping = false;
    s.current_path.clear();
}

void Music::set_bgm_volume(uint8_t percent) {
    // 50 becomes 0.5; the engine clamps 150 (1.5) to 1.
    if (Sound::is_up()) audio_engine().set_music_volume(static_cast<float>(percent) / 100.0f);
}

InitError Music::init() {
    const uint8_t volume = Configuration::get<BGMVolume>().get_percent();
    if (!Sound::is_up()) return {init_code::AUDIO, ""};
    set_bgm_volume(volume);
    return {init_code::SUCCESS, ""};
}

bool Music::playing() {
    return state().playing;
}

bool Music::looping() {
    return state().looping;
}

const std::string& Music::current_path() {
    return state().current_path;
}

NxNode resolve_nocase(NxNode root, const std::string& path) {
    if (NxNode exact = root.resolve(path)) return exact;

    NxNode node = root;
    std::size_t begin = 0;
    // For "a/b" begin goes 0, 2, 4 and the loop ends past size 3; the empty segment after a
    // trailing slash is skipped.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(begin, end - begin);
        begin = end + 1;
        if (segment.empty()) continue;

        // At each level an exact name wins over one that differs in case.
        NxNode next = node.child_string(segment);
        if (!next) {
            for (NxNode child : node) {
                if (same_ignoring_case(child.name(), segment)) {
                    next = child;
                    break;
                }
            }
        }
        if (!next) return NxNode();
        node = next;
    }
    return node;
}

}  // namespace pq
