/*
 * Turns archive audio into decoded clips and plays them by id. init opens the engine and fills the
 * named and item tables through load_named, which caches each decoded clip; a Sound then holds
 * just an id, and play or play_at looks the clip up and passes it to the engine. All of this
 * shares one static SoundState. An id of 0, or one whose clip is no longer cached, is silent, so
 * Sound objects may outlive close.
 */
#include "audio/sound.h"

#include <array>
#include <iostream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/audio_engine.h"
#include "audio/music.h"
#include "audio/sound_placement.h"
#include "data/nx/nx_audio.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

// Every audio value of the archives starts with a header that is not part
// of the encoded stream.
constexpr uint32_t AUDIO_HEADER_SIZE = 82;

struct NamedSoundNode {
    const char* image;
    const char* name;
};

// Indexed by Sound::Name, so the entries must keep the order of the enum: BtMouseClick is 0,
// GameIn is 15.
constexpr std::array<NamedSoundNode, Sound::LENGTH> NAMED_SOUND_NODES = {{
    {"UI.img", "BtMouseClick"},  {"UI.img", "BtMouseOver"},   {"UI.img", "CharSelect"},
    {"UI.img", "DlgNotice"},     {"UI.img", "MenuDown"},      {"UI.img", "MenuUp"},
    {"UI.img", "RaceSelect"},    {"UI.img", "ScrollUp"},      {"UI.img", "SelectMap"},
    {"UI.img", "Tab"},           {"UI.img", "WorldSelect"},   {"UI.img", "DragStart"},
    {"UI.img", "DragEnd"},       {"UI.img", "WorldmapOpen"},  {"UI.img", "WorldmapClose"},
    {"Game.img", "GameIn"},      {"Game.img", "Jump"},        {"Game.img", "DropItem"},
    {"Game.img", "PickUpItem"},  {"Game.img", "Portal"},      {"Game.img", "LevelUp"},
    {"Game.img", "Damage"},      {"Game.img", "QuestClear"},  {"Game.img", "QuestAlert"},
    {"Game.img", "questCount"},  {"Game.img", "Tombstone"},
}};

// The process-wide sound state; used on the game thread only.
struct SoundState {
    SoundState() = default;
    // A copy would free the same clips a second time.
    SoundState(const SoundState&) = delete;
    SoundState& operator=(const SoundState&) = delete;
    // At exit without Sound::close the clips still go back.
    ~SoundState() {
        for (Sound::Clip& clip : clips) AudioEngine::free_clip(clip.samples);
    }

    bool engine_up = false;
    std::vector<Sound::Clip> clips;
    std::unordered_map<uint64_t, std::size_t> clip_index;
    std::unordered_map<std::string, uint64_t> item_sounds;
    std::array<uint64_t, Sound::LENGTH> named_sounds{};
    Point<int16_t> listener;
    // Audio values that failed to decode, reported once each.
    std::unordered_set<uint64_t> reported_failures;
};

SoundState& state() {
    static SoundState s;
    return s;
}

// The item id as an 8-digit text ("02030006"); longer texts stay as they are.
std::string item_key(int32_t id) {
    std::string text = std::to_string(id);
    if (text.size() < 8) text.insert(0, 8 - text.size(), '0');
    return text;
}

}  // namespace

Sound::Sound(Name name) {
    // LENGTH is no sound and would read past the table, so id_ stays 0.
    if (name < LENGTH) id_ = state().named_sounds[name];
}

Sound::Sound(NxNode node) : id_(load(node)) {}

Sound::Sound(int32_t item_id) {
    // 2030006 looks for "02030006", then for its group 2030006 / 10000 * 10000 = 2030000 as
    // "02030000", then for "02000000". This only reads the table that init filled and decodes
    // nothing.
    const auto& items = state().item_sounds;
    if (auto it = items.find(item_key(item_id)); it != items.end()) {
        id_ = it->second;
    } else if (auto group = items.find(item_key(item_id / 10000 * 10000)); group != items.end()) {
        id_ = group->second;
    } else if (auto fallback = items.find("02000000"); fallback != items.end()) {
        id_ = fallback->second;
    }
}

void Sound::play() const {
    if (id_ != 0) play_clip(id_, 1.0f, 0.0f);
}

void Sound::play_at(Point<int16_t> position) const {
    if (id_ == 0) return;
    const SoundPlacement placement = place_sound(state().listener, position);
    // An inaudible sound is dropped here, so it cannot take a voice from one that is heard.
    if (placement.audible) play_clip(id_, placement.volume, placement.pan);
}

uint64_t Sound::load(NxNode node) {
    return load_named(node, node.name());
}

uint64_t Sound::load_named(NxNode node, const std::string& what) {
    const NxAudio audio = node.to_audio();
    const uint8_t* data = audio.data();
    const uint32_t length = audio.length();
    SoundState& s = state();
    // With 82 bytes or fewer nothing follows the header; the check also keeps the unsigned
    // subtraction below from wrapping around.
    if (data == nullptr || !s.engine_up || length <= AUDIO_HEADER_SIZE) return 0;

    const uint64_t id = audio.id();
    // Nodes that share their audio bytes have the same id and so share one clip.
    if (s.clip_index.contains(id)) return id;

    std::string error;
    Mix_Chunk* samples =
        audio_engine().decode(data + AUDIO_HEADER_SIZE, length - AUDIO_HEADER_SIZE, error);
    if (samples == nullptr) {
        // Not cached, so a later request tries again; said once per value.
        if (s.reported_failures.insert(id).second) {
            std::cerr << "[Audio] Skipped sound \"" << what << "\": " << error << std::endl;
        }
        return 0;
    }
    s.clips.push_back({samples, audio_engine().frames_of(samples),
                       static_cast<uint32_t>(audio_engine().channels())});
    // Clips are appended and only cleared all together, so a stored index stays right while the
    // vector grows.
    s.clip_index[id] = s.clips.size() - 1;
    return id;
}

void Sound::play_clip(uint64_t id, float volume, float pan) {
    const SoundState& s = state();
    if (!s.engine_up) return;
    const auto it = s.clip_index.find(id);
    if (it == s.clip_index.end()) return;
    audio_engine().play(s.clips[it->second].samples, volume, pan);
}

void Sound::set_listener(Point<int16_t> position) {
    state().listener = position;
}

Point<int16_t> Sound::listener() {
    return state().listener;
}

void Sound::set_sfx_volume(uint8_t percent) {
    if (state().engine_up) audio_engine().set_effects_volume(static_cast<float>(percent) / 100.0f);
}

InitError Sound::init() {
    SoundState& s = state();
    // A second start (a retried start-up) begins from a closed device.
    close();

    std::string error;
    if (!audio_engine().open(error)) {
        std::cerr << "[Audio] " << error << std::endl;
        return {init_code::AUDIO, ""};
    }
    // Set before the loads, because load_named returns 0 while it is false.
    s.engine_up = true;

    for (std::size_t name = 0; name < LENGTH; ++name) {
        const NamedSoundNode& where = NAMED_SOUND_NODES[name];
        const uint64_t id =
            load_named(nx_sound[where.image][where.name], std::string(where.image) + "/" + where.name);
        // A failed load leaves an id kept from an earlier start in place; close dropped its clip,
        // so it plays nothing.
        if (id != 0) s.named_sounds[name] = id;
    }

    for (NxNode item : nx_sound["Item.img"]) {
        const uint64_t id = load_named(item["Use"], "Item.img/" + item.name() + "/Use");
        // Items without a use sound get no entry, which lets the item constructor go on to the
        // group.
        if (id != 0) s.item_sounds[item.name()] = id;
    }

    set_sfx_volume(Configuration::get<SFXVolume>().get_percent());
    return {init_code::SUCCESS, ""};
}

// The voices are halted before the clips are freed, because the device thread reads their samples.
// The named and item tables keep their ids, and init fills them again.
void Sound::close() {
    SoundState& s = state();
    if (!s.engine_up) return;
    Music::stop();
    audio_engine().release_voices();
    for (Clip& clip : s.clips) AudioEngine::free_clip(clip.samples);
    s.clips.clear();
    s.clip_index.clear();
    s.reported_failures.clear();
    audio_engine().close();
    s.engine_up = false;
}

void Sound::reset() {
    close();
    SoundState& s = state();
    s.item_sounds.clear();
    s.named_sounds.fill(0);
    s.listener = {};
}

bool Sound::is_up() {
    return state().engine_up;
}

const Sound::Clip* Sound::find_clip(uint64_t id) {
    const SoundState& s = state();
    const auto it = s.clip_index.find(id);
    // The pointer leads into the vector, so it holds only until the next new clip is loaded or
    // close runs.
    return it == s.clip_index.end() ? nullptr : &s.clips[it->second];
}

std::size_t Sound::clip_count() {
    return state().clips.size();
}

}  // namespace pq
