#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace pq {

// The output device and its mixer, over SDL2_mixer: 32 voices that play
// decoded clips with their own volume and stereo pan below a shared effects
// volume, and one music track streamed from encoded bytes below the music
// volume. Everything here is called from the game thread; SDL's device
// thread mixes the voices and the music behind it.
class AudioEngine {
public:
    static constexpr std::size_t VOICE_COUNT = 32;

    // What a voice is doing, for the front end's voice choice and for tests.
    struct VoiceInfo {
        bool in_use = false;             // a clip was started on it and not released
        bool playing = false;            // the mixer is still playing it
        const Mix_Chunk* clip = nullptr; // the clip it plays (or played last)
        float volume = 0.0f;
        float pan = 0.0f;
    };

    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    // Closes a device that is still open when the program ends.
    ~AudioEngine();

    // Opens the default output device with 32 voices (32-bit float, stereo).
    // On failure nothing stays open and `error` holds SDL's reason.
    bool open(std::string& error);
    // Stops the music and every voice, then closes the device. Clips decoded
    // before stay allocated; free them with free_clip.
    void close();
    bool is_open() const { return open_; }
    int sample_rate() const { return sample_rate_; }
    int channels() const { return channels_; }

    // Decodes a complete encoded stream (WAV, MP3, FLAC, OGG...) into the
    // device's sample format and rate. Null with `error` set when the bytes
    // do not decode or the device is closed. The bytes are not kept.
    Mix_Chunk* decode(const uint8_t* data, std::size_t length, std::string& error);
    static void free_clip(Mix_Chunk* clip);
    // Sample frames of a decoded clip.
    uint64_t frames_of(const Mix_Chunk* clip) const;

    // Starts a clip on a voice: the first voice that is free or has finished,
    // else voice 0, whose sound is cut off. Returns the voice, or -1 when the
    // device is closed or the mixer refused to start it.
    int play(Mix_Chunk* clip, float volume, float pan);
    // Stops every voice and marks it free.
    void release_voices();
    VoiceInfo voice(std::size_t index) const;

    // Volume of every voice, applied while they play (1 is unchanged; above
    // 1 amplifies).
    void set_effects_volume(float volume);
    float effects_volume() const { return effects_volume_.load(); }

    // Music volume, 0 to 1 (the mixer cannot amplify music).
    void set_music_volume(float volume);
    float music_volume() const { return music_volume_; }

    // Streams a track from encoded bytes that stay valid while it plays
    // (they are read in place). Replaces nothing on its own: stop the old
    // track first. False with `error` set when the bytes do not decode.
    bool start_music(const uint8_t* data, std::size_t length, bool loop, std::string& error);
    void stop_music();
    // True while the mixer still plays the current track (a track played
    // once ends by itself).
    bool music_audible() const;
    bool music_loaded() const { return music_ != nullptr; }
    // Identity of the loaded track: a number given to each track started,
    // never reused (a freed track's address can be), 0 when none is loaded.
    uint64_t music_track() const { return music_ == nullptr ? 0 : music_serial_; }

private:
    struct Voice {
        std::atomic<float> volume{1.0f};
        std::atomic<float> pan{0.0f};
        const std::atomic<float>* effects_volume = nullptr;
        Mix_Chunk* clip = nullptr;
        bool in_use = false;
    };

    static void mix_voice(int channel, void* stream, int length, void* voice);

    bool open_ = false;
    int sample_rate_ = 0;
    int channels_ = 0;
    std::array<Voice, VOICE_COUNT> voices_;
    std::atomic<float> effects_volume_{1.0f};
    float music_volume_ = 1.0f;
    _Mix_Music* music_ = nullptr;
    uint64_t music_serial_ = 0;
};

// The process-wide engine.
AudioEngine& audio_engine();

}  // namespace pq
