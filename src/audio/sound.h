#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/init_error.h"
#include "app/core/point.h"
#include "data/nx/nx_node.h"

struct Mix_Chunk;

namespace pq {

// A sound effect: the identity of one decoded clip (the address of its audio
// bytes in the archive mapping). 0 is no sound, and playing it does nothing.
// Clips are decoded once, in full, and then play any number of times on a
// pool of 32 voices below the effects volume (SFXVolume).
class Sound {
public:
    // The interface and game sounds of Sound.nx, named after their nodes in
    // "UI.img" (BtMouseClick to WorldmapClose) and "Game.img" (GameIn to
    // Tombstone).
    enum Name : uint8_t {
        BtMouseClick,
        BtMouseOver,
        CharSelect,
        DlgNotice,
        MenuDown,
        MenuUp,
        RaceSelect,
        ScrollUp,
        SelectMap,
        Tab,
        WorldSelect,
        DragStart,
        DragEnd,
        WorldmapOpen,
        WorldmapClose,
        GameIn,
        Jump,
        DropItem,
        PickUpItem,
        Portal,
        LevelUp,
        Damage,
        QuestClear,
        QuestAlert,
        questCount,
        Tombstone,
        LENGTH
    };

    // One decoded clip: interleaved 32-bit float samples at the device rate.
    struct Clip {
        Mix_Chunk* samples = nullptr;
        uint64_t frames = 0;
        uint32_t channels = 0;
    };

    Sound() = default;
    // The named sound as loaded by init; a sound made before init is silent.
    Sound(Name name);
    // The audio of an archive node, decoded on first use.
    explicit Sound(NxNode node);
    // The use sound of an item: its own, else its group's (id / 10000 *
    // 10000), else that of "02000000", else none.
    explicit Sound(int32_t item_id);

    // Plays at full volume, centred.
    void play() const;
    // Plays as heard from the listener: quieter and panned with distance,
    // nothing at 1200 pixels or more.
    void play_at(Point<int16_t> position) const;

    uint64_t id() const { return id_; }

    // Decodes and caches a node's audio (skipping the archive's 82-byte
    // header) and returns its clip id, or 0 when there is none, the bytes do
    // not decode or the audio is not started.
    static uint64_t load(NxNode node);
    // Starts a decoded clip on a voice, stealing voice 0 when all 32 play.
    static void play_clip(uint64_t id, float volume, float pan);
    // The listening position for play_at (the player's character).
    static void set_listener(Point<int16_t> position);
    static Point<int16_t> listener();
    // Effects volume in percent (above 100 amplifies).
    static void set_sfx_volume(uint8_t percent);

    // Start-up step: opens the audio device, loads the named and item sounds
    // and applies SFXVolume. Code 15 when the device does not open.
    static InitError init();
    // Stops the music and every voice, frees every clip and closes the
    // device. After it, nothing plays and loads give 0.
    static void close();
    // Closes, then forgets what close keeps (the named and item sound tables,
    // the listener): the state of a fresh process, for tests.
    static void reset();

    // Whether the audio was started and not closed.
    static bool is_up();
    // The decoded clip of an id, or null.
    static const Clip* find_clip(uint64_t id);
    static std::size_t clip_count();

private:
    // load, naming the value as `what` when it does not decode.
    static uint64_t load_named(NxNode node, const std::string& what);

    uint64_t id_ = 0;
};

}  // namespace pq
