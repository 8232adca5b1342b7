/*
 * Opens the sound device through SDL2_mixer and plays decoded clips on a fixed set of voices
 * beside one streamed music track. decode makes a clip from encoded bytes; play picks a voice,
 * registers mix_voice on its channel and starts it. From then on SDL's device thread calls
 * mix_voice for each buffer, which reads the voice's atomic volume and pan. Voice index and mixer
 * channel are the same number. Until open succeeds, decode, play and start_music refuse to work.
 */
#include "audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pq {

namespace {

// Asked of the device; the rate may change to the device's own.
constexpr int WANTED_RATE = 48000;
constexpr int WANTED_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

// SDL takes the length as an int, hence the INT_MAX limit. The reader points at the caller's bytes
// without copying them, so they must outlive it.
SDL_RWops* read_in_place(const uint8_t* data, std::size_t length, std::string& error) {
    if (data == nullptr || length == 0) {
        error = "no audio bytes";
        return nullptr;
    }
    if (length > static_cast<std::size_t>(INT_MAX)) {
        error = "audio value too large";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (rw == nullptr) error = SDL_GetError();
    return rw;
}

}  // namespace

AudioEngine::~AudioEngine() {
    if (open_) close();
}

bool AudioEngine::open(std::string& error) {
    if (open_) close();

    // Audio starts SDL's event subsystem with it, which would otherwise take
    // the terminal's and the console's interrupt and termination signals and
    // turn them into quit events nothing reads: the process would go on.
    // Those ends belong to the platform layer (install_console_end_handler).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Loads the optional decoders; a missing one only limits what decodes.
    Mix_Init(MIX_INIT_FLAC | MIX_INIT_MP3 | MIX_INIT_OGG);

    if (Mix_OpenAudioDevice(WANTED_RATE, AUDIO_F32SYS, WANTED_CHANNELS, BUFFER_FRAMES, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The voice mixing below works on interleaved stereo floats.
    if (format != AUDIO_F32SYS || channels != WANTED_CHANNELS ||
        Mix_AllocateChannels(static_cast<int>(VOICE_COUNT)) != static_cast<int>(VOICE_COUNT)) {
        error = "the audio device does not offer 32 stereo float voices";
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    sample_rate_ = rate;
    channels_ = channels;
    for (Voice& v : voices_) {
        v.clip = nullptr;
        v.in_use = false;
        v.volume = 1.0f;
        v.pan = 0.0f;
        // mix_voice is static and is handed just the Voice, so each voice carries a pointer to the
        // shared volume.
        v.effects_volume = &effects_volume_;
    }
    Mix_Volume(-1, MIX_MAX_VOLUME);
    open_ = true;
    // A volume set while the device was closed was only stored; with open_ true it now reaches the
    // mixer.
    set_music_volume(music_volume_);
    return true;
}

// release_voices halts channels only while open_ is true, so the flag falls after it. Both volumes
// stay stored for the next open.
void AudioEngine::close() {
    if (!open_) return;
    stop_music();
    release_voices();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    sample_rate_ = 0;
    channels_ = 0;
}

Mix_Chunk* AudioEngine::decode(const uint8_t* data, std::size_t length, std::string& error) {
    if (!open_) {
        error = "audio is not started";
        return nullptr;
    }
    SDL_RWops* rw = read_in_place(data, length, error);
    if (rw == nullptr) return nullptr;
    // The 1 hands the reader to the loader, which frees it even when decoding fails.
    Mix_Chunk* clip = Mix_LoadWAV_RW(rw, 1);
    if (clip == nullptr) error = Mix_GetError();
    return clip;
}

void AudioEngine::free_clip(Mix_Chunk* clip) {
    if (clip != nullptr) Mix_FreeChunk(clip);
}

uint64_t AudioEngine::frames_of(const Mix_Chunk* clip) const {
    if (clip == nullptr || channels_ == 0) return 0;
    // A stereo frame takes 2 * 4 = 8 bytes, so 384000 bytes are 48000 frames, one second at 48000
    // Hz. channels_ is 0 while closed, which the check above keeps out of the division.
    return clip->alen / (sizeof(float) * static_cast<uint64_t>(channels_));
}

void AudioEngine::mix_voice(int, void* stream, int length, void* user) {
    const auto* voice = static_cast<const Voice*>(user);
    // Runs on the device thread. Relaxed loads are enough because each value stands alone and
    // orders no other data.
    const float gain = voice->volume.load(std::memory_order_relaxed) *
                       voice->effects_volume->load(std::memory_order_relaxed);
    const float pan = std::clamp(voice->pan.load(std::memory_order_relaxed), -1.0f, 1.0f);
    // Balance panning: the far side is turned down, the near side stays.
    const float left = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    // Gain 0.8 with pan 0.25 gives left 0.8 * 0.75 = 0.6 and right 0.8; pan -1 silences the right
    // side.
    const float right = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);

    auto* samples = static_cast<float*>(stream);
    const std::size_t frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    for (std::size_t f = 0; f < frames; ++f) {
        samples[2 * f] *= left;
        samples[2 * f + 1] *= right;
    }
}

int AudioEngine::play(Mix_Chunk* clip, float volume, float pan) {
    if (!open_ || clip == nullptr) return -1;

    std::size_t chosen = 0;
    for (std::size_t i = 0; i < VOICE_COUNT; ++i) {
        // in_use stays true after a clip runs out, so the mixer is asked as well. Without a match
        // chosen stays 0.
        if (!voices_[i].in_use || !Mix_Playing(static_cast<int>(i))) {
            chosen = i;
            break;
        }
    }

    Voice& voice = voices_[chosen];
    const int channel = static_cast<int>(chosen);
    if (voice.in_use) {
        Mix_HaltChannel(channel);
        voice.in_use = false;
    }
    // A finished or halted channel has dropped its effects already; this
    // makes sure no stale one stays on the new sound.
    Mix_UnregisterAllEffects(channel);

    // No effect is registered on the channel at this point, so the device thread does not read the
    // voice while it is refilled.
    voice.clip = clip;
    voice.volume = volume;
    voice.pan = std::clamp(pan, -1.0f, 1.0f);
    // Registered before the start so that the first buffer already has volume and pan applied. It
    // returns 0 on failure, and in_use is then still false, leaving the voice free.
    if (Mix_RegisterEffect(channel, &AudioEngine::mix_voice, nullptr, &voice) == 0) return -1;
    if (Mix_PlayChannel(channel, clip, 0) < 0) {
        Mix_UnregisterAllEffects(channel);
        return -1;
    }
    voice.in_use = true;
    return channel;
}

void AudioEngine::release_voices() {
    for (std::size_t i = 0; i < VOICE_COUNT; ++i) {
        Voice& voice = voices_[i];
        if (voice.in_use && open_) Mix_HaltChannel(static_cast<int>(i));
        voice.in_use = false;
        voice.clip = nullptr;
    }
}

AudioEngine::VoiceInfo AudioEngine::voice(std::size_t index) const {
    VoiceInfo info;
    if (index >= VOICE_COUNT) return info;
    const Voice& v = voices_[index];
    info.in_use = v.in_use;
    info.playing = open_ && v.in_use && Mix_Playing(static_cast<int>(index)) != 0;
    info.clip = v.clip;
    info.volume = v.volume.load();
    info.pan = v.pan.load();
    return info;
}

void AudioEngine::set_effects_volume(float volume) {
    effects_volume_.store(volume);
}

void AudioEngine::set_music_volume(float volume) {
    music_volume_ = std::clamp(volume, 0.0f, 1.0f);
    // The mixer counts from 0 to 128: 0.3 * 128 = 38.4 is rounded to 38.
    if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(music_volume_ * MIX_MAX_VOLUME)));
}

bool AudioEngine::start_music(const uint8_t* data, std::size_t length, bool loop, std::string& error) {
    if (!open_) {
        error = "audio is not started";
        return false;
    }
    // The old track goes before the new bytes are looked at, so a failure below leaves silence.
    stop_music();
    SDL_RWops* rw = read_in_place(data, length, error);
    if (rw == nullptr) return false;
    // The track owns the reader, which reads the bytes where they lie.
    Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
    if (music == nullptr) {
        error = Mix_GetError();
        return false;
    }
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        error = Mix_GetError();
        Mix_FreeMusic(music);
        return false;
    }
    // Recorded only after the start succeeded. The first track gets number 1, which keeps 0 free
    // for no track.
    music_ = music;
    ++music_serial_;
    return true;
}

void AudioEngine::stop_music() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool AudioEngine::music_audible() const {
    return open_ && music_ != nullptr && Mix_PlayingMusic() != 0;
}

AudioEngine& audio_engine() {
    static AudioEngine engine;
    return engine;
}

}  // namespace pq
